#pragma once

#include "core/registry/markers.h"
#include "engine/base/object.h"

namespace tarn {

// The SDK's place in the registry. It does nothing: calls go through SDK::SDKInterface::Instance().
class SDKComponent final : public Object, public ISDKComponent {};

}  // namespace tarn
