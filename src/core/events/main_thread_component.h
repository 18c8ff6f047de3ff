#pragma once

#include <functional>
#include <memory>

#include "core/events/concurrent_queue.h"
#include "core/registry/markers.h"
#include "engine/base/bytes.h"
#include "engine/scene/component.h"

namespace tarn {

// The way from other threads to the main one. Each frame it runs every queued action and then sends every
// queued buffer. An action that throws leaves the rest for the next frame.
class MainThreadComponent final : public Component, public TFW::IComponent {
public:
    // Shared, so that a thread that outlives the registry can keep hold of its queue.
    const std::shared_ptr<ConcurrentQueue<std::function<void()>>> quere =
        std::make_shared<ConcurrentQueue<std::function<void()>>>();
    std::shared_ptr<ConcurrentQueue<Bytes>> SendMsgQueue = std::make_shared<ConcurrentQueue<Bytes>>();

private:
    void OnFrame() override;
};

}  // namespace tarn
