/*
 * Empties both queues each frame, actions first, so that a buffer which an action queues is still
 * sent in the same frame.
 */
#include "core/events/main_thread_component.h"

#include "core/registry/game_main.h"
#include "core/registry/network_component.h"
#include "engine/base/busy_mark.h"

namespace tarn {

void MainThreadComponent::OnFrame() {
    const MainThread::Busy busy("the network drain (what other threads queued for the main one)");
    while (const auto action = quere->TryDequeue()) {
        // Calling an empty function would throw and put off the rest.
        if (*action) (*action)();
    }
    while (auto buffer = SendMsgQueue->TryDequeue()) {
        RequireTFWComponent<INetworkComponent>().SendMsg(std::move(*buffer));
    }
}

}  // namespace tarn
