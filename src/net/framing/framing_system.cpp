#include "net/framing/framing_system.h"

#include "core/events/main_thread_component.h"
#include "core/log/logger.h"
#include "core/registry/game_main.h"
#include "net/game_config.h"

namespace tarn {

void FramingSystem::StickPackage(ByteView data, size_t offset) {
    if (offset > data.size()) throw Error("Offset {} lies beyond {} bytes", offset, data.size());
    saveData.SetLimit(GameConfig::Current().MaxFrameLength);
    saveData.Append(data.subspan(offset));
    DeliverWholeFrames();
}

void FramingSystem::InitPackageData() {
    saveData.Clear();
    heldUp_ = false;
}

void FramingSystem::EndStream() {
    while (heldUp_) Guarded([this] { DeliverWholeFrames(); });
    InitPackageData();
}

void FramingSystem::DeliverWholeFrames() {
    heldUp_ = false;
    while (auto frame = NextFrame()) {
        try {
            Deliver(std::move(*frame));
        } catch (...) {
            // No further chunk may ever come to carry the rest along.
            heldUp_ = true;
            RequireTFWComponent<MainThreadComponent>().quere->Enqueue(Action(this, [this] {
                if (heldUp_) DeliverWholeFrames();
            }));
            throw;
        }
    }
    if (PendingSize() > 0) Logger::Log("等待数据");
}

std::optional<PacketFrame> FramingSystem::NextFrame() {
    try {
        return saveData.Next();
    } catch (const FrameError& failure) {
        Log::Error(failure.what());
    }
    OnOutOfStep();
    return std::nullopt;
}

}  // namespace tarn
