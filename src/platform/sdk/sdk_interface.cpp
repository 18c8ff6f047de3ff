#include "platform/sdk/sdk_interface.h"

#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/services.h"
#include "platform/launch_settings.h"
#include "platform/sdk/sdk_variants.h"

namespace tarn::SDK {
namespace {

struct Chosen {
    std::shared_ptr<SDKInterface> _instance;
};

}  // namespace

SDKInterface& SDKInterface::Instance() {
    std::shared_ptr<SDKInterface>& instance = Service<Chosen>()._instance;
    if (!instance && LaunchSettings::Current().IsSdkOn()) instance = std::make_shared<SDKInterfaceAndroid>();
    if (!instance) instance = std::make_shared<SDKInterfaceDefault>();
    return *instance;
}

void SDKInterface::Install(std::shared_ptr<SDKInterface> variant) {
    std::shared_ptr<SDKInterface>& instance = Service<Chosen>()._instance;
    if (instance) throw Error("The SDK variant has been chosen already");
    instance = std::move(variant);
}

std::string SDKInterface::GetAPPVersion() {
    return App().version;
}

}  // namespace tarn::SDK
