#include "platform/sdk/inter_op.h"

#include <mutex>

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/host/native_library.h"

namespace tarn::InterOp {
namespace {

// Not in the service, because the host may still speak once the run has ended.
std::mutex handlerMutex;
Handler OnReceivedMessage;

void SetHandler(Handler handler) {
    const std::lock_guard lock(handlerMutex);
    OnReceivedMessage = std::move(handler);
}

Handler CurrentHandler() {
    const std::lock_guard lock(handlerMutex);
    return OnReceivedMessage;
}

void WarnOfMissingHost() {
    Log::Warning("The native entry point InitForHost was not found");
}

struct HostLink {
    HostLink() {
        using Entry = MessageOpData (*)(MessageOpData);
        const auto initForHost = reinterpret_cast<Entry>(FindNativeEntry("InterOp", "InitForHost"));
        if (initForHost) {
            NativeDelegate = initForHost(Fun_CallBack);
        } else {
            WarnOfMissingHost();
        }
    }
    ~HostLink() { SetHandler(nullptr); }

    MessageOpData NativeDelegate = nullptr;
};

}  // namespace

void Init(Handler handler) {
    Service<HostLink>();
    SetHandler(std::move(handler));
}

std::optional<std::string> SendMessageToNative(int messageID, const std::string& message) {
    const MessageOpData send = Service<HostLink>().NativeDelegate;
    if (!send) WarnOfMissingHost();
    const char* answer = send ? send(messageID, message.c_str()) : nullptr;
    return answer ? std::optional<std::string>(answer) : std::nullopt;
}

const char* Fun_CallBack(int messageID, const char* message) {
    thread_local std::optional<std::string> lastAnswer;
    std::optional<std::string> answer;
    // No exception may unwind into the host.
    Guarded([&] {
        if (const Handler handler = CurrentHandler()) answer = handler(messageID, message ? message : "");
    });
    lastAnswer = std::move(answer);
    return lastAnswer ? lastAnswer->c_str() : nullptr;
}

}  // namespace tarn::InterOp
