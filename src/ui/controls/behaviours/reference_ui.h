#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarn {

struct ReferenceCollectorData {
    std::string key;
    Ref<Object> data;  // an asset, a scene object or a component
};

// Named references that a template carries. Neither of the two collections is derived from the other.
class ReferenceUI final : public Component {
public:
    std::map<std::string, Ref<Object>> referenceComponentsDic;
    std::vector<ReferenceCollectorData> data;
};

}  // namespace tarn
