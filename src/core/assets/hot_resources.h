#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarn {

// What the core asks of the hot update.
class HotResources {
public:
    virtual ~HotResources() = default;

    // Whether the resource path table marks this key as coming from a package.
    virtual bool IsNeedUpdate(const std::string& key) const = 0;
    // Whether there is a hot-update component and its switch is on.
    virtual bool IsHotMode() const = 0;
    // That component, to run tasks on; empty when there is none.
    virtual Ref<Component> Host() const = 0;
};

}  // namespace tarn
