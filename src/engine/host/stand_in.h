#pragma once

#include "engine/base/services.h"

namespace tarn {

// What a device has provided, else the run's desktop stand-in for it.
template <class Interface, class StandIn>
Interface& ProvidedOr() {
    Interface* provided = Provided<Interface>();
    return provided ? *provided : Service<StandIn>();
}

}  // namespace tarn
