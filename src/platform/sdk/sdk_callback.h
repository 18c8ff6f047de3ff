#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace tarn {
class ScriptEvent;
}

namespace tarn::SDK {

// Hands the SDK's replies to the script. Its object survives scene loads, so that the platform can address it
// by name. A reply may come on any thread: on the main thread it arrives at once, otherwise in the next
// frame. One that comes before the framework has started is logged and dropped.
class SDKCallback final : public Component {
public:
    static constexpr std::string_view CALLBACK_NAME = "SDK_CALLBACK";

    // Found or made. Main thread only, as the scene is; other threads use Deliver.
    static SDKCallback& Instance();
    // Instance().SDKCallMessage(text), from any thread.
    static void Deliver(const std::string& text);
    // The way into the script; null before the framework has started. Main thread only.
    static tarn::ScriptEvent* ScriptEvent();

    // A key, "~" and the data.
    void SDKCallMessage(const std::string& text);
    void SDKCallResult(const std::string& key, const std::string& data) { CallbackFunc(key, data); }
    void CallbackFunc(const std::string& key, const std::string& data);

private:
    static inline Ref<SDKCallback> _instance;
};

}  // namespace tarn::SDK
