#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/reflect/value.h"
#include "engine/scene/component.h"

namespace tarn {

struct ReferenceCollectorData {
    std::string key;
    Value data;  // an asset, a scene object or a component
};

// Named references that a template carries. Neither of the two collections is derived from the other.
class ReferenceUI final : public Component {
public:
    std::map<std::string, Value> referenceComponentsDic;
    std::vector<ReferenceCollectorData> data;
};

}  // namespace tarn
