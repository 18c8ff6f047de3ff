/*
 * Gathers the chunks of a stream in saveData and delivers each whole frame in order, while a
 * partial one waits for more data. If Deliver throws, heldUp_ marks that frames may remain, and a
 * queued action, the next chunk or EndStream goes on with them.
 */
#include "net/framing/framing_system.h"

#include "core/events/main_thread_component.h"
#include "core/log/logger.h"
#include "core/registry/game_main.h"

namespace tarn {

void FramingSystem::StickPackage(ByteView data, size_t offset) {
    if (offset > data.size()) throw Error("Offset {} lies beyond {} bytes", offset, data.size());
    saveData.Append(data.subspan(offset));
    Count();
    DeliverWholeFrames();
}

void FramingSystem::InitPackageData() {
    saveData.Clear();
    heldUp_ = false;
    Count();
}

void FramingSystem::Count() const {
    if (backlog_) backlog_->Keep(static_cast<std::int64_t>(saveData.PendingSize()));
}

// Each failing turn has already taken a frame out of saveData, so the loop comes to an end.
void FramingSystem::EndStream() {
    while (heldUp_) Guarded([this] { DeliverWholeFrames(); });
    InitPackageData();
}

void FramingSystem::DeliverWholeFrames() {
    heldUp_ = false;
    while (auto frame = NextFrame()) {
        // Told before Deliver, so that the backlog is right even if that throws.
        Count();
        try {
            Deliver(std::move(*frame));
        } catch (...) {
            // No further chunk may ever come to carry the rest along.
            heldUp_ = true;
            RequireTFWComponent<MainThreadComponent>().quere->Enqueue(Action(this, [this] {
                // A later chunk or InitPackageData may have cleared the flag by then.
                if (heldUp_) DeliverWholeFrames();
            }));
            throw;
        }
    }
    Count();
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
