/*
 * Answers activity calls on a desktop with fixed replies, chosen by the first argument. Call
 * queues its reply for the main thread, where Deliver passes it to the scene object SDK_CALLBACK,
 * while CallForText returns its answer directly. Where an Activity has been provided,
 * CurrentActivity gives that one instead.
 */
#include "engine/host/activity.h"

#include <map>

#include "engine/base/log.h"
#include "engine/base/worker_pool.h"
#include "engine/host/device.h"
#include "engine/host/stand_in.h"
#include "engine/reflect/value.h"
#include "engine/scene/scene_object.h"

namespace tarn {
namespace {

// An activity whose SDK lets everybody in and sells nothing.
class DesktopActivity final : public Activity {
public:
    void Call(std::string_view method, const Arguments& arguments) override {
        static const std::map<std::string, std::string> kReplies = {
            {"SDK_INIT", "SDK_INIT_RET~1"},
            {"SDK_LOGIN", "SDK_LOGIN_RET~1"},
            {"SDK_LOGOUT", "SDK_LOGOUT_RET~1"},
            {"SDK_EXIT", "SDK_SHOW_LOCAL_EXIT~{}"},
        };
        const auto reply = kReplies.find(KeyOf("SDKCall", method, arguments));
        // A known method with an unlisted key is accepted and gets no reply.
        if (reply == kReplies.end()) return;
        // Queued even though the caller is on the main thread, so that the reply comes after the
        // call has returned.
        Service<WorkerPool>().PostToMainThread([text = reply->second] { Deliver(text); });
    }

    std::optional<std::string> CallForText(std::string_view method, const Arguments& arguments) override {
        const std::string& key = KeyOf("SDKCallWithRet", method, arguments);
        if (key == "channelName") return "desktop";
        if (key == "phoneData") return Device().Summary();
        return "";
    }

private:
    // The result refers into the arguments, so it lasts only as long as they do.
    static const std::string& KeyOf(std::string_view known, std::string_view method,
                                    const Arguments& arguments) {
        if (method != known || arguments.size() != 2) throw Error("The activity has no method {}", method);
        return arguments[0];
    }

    static void Deliver(const std::string& reply) {
        const Ref<SceneObject> receiver = SceneObject::Find("SDK_CALLBACK");
        // The receiver is looked up at delivery, so it may be created after the call. A missing
        // object and a refused message both end in the warning.
        if (receiver && receiver->CallByName("SDKCallMessage", reply)) return;
        Log::Warning("There is no object SDK_CALLBACK to take the reply {}", reply);
    }
};

}  // namespace

Activity& CurrentActivity() {
    return ProvidedOr<Activity, DesktopActivity>();
}

}  // namespace tarn
