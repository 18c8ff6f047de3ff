#pragma once

#include "core/codec/backlog.h"
#include "core/codec/packet_frame.h"
#include "core/registry/markers.h"
#include "engine/base/object.h"

namespace tarn {

// Turns chunks of a byte stream into whole frames, and delivers each before it looks at the next. When a
// delivery throws, the exception reaches the caller and the frames behind it follow through the dispatcher.
class FramingSystem : public Object, public ISystem {
public:
    // Takes the bytes of `data` from `offset` on as the next of the stream.
    void StickPackage(ByteView data, size_t offset);
    // Forgets what is pending.
    void InitPackageData();
    size_t PendingSize() const { return saveData.PendingSize(); }

protected:
    // Where it tells how many bytes it keeps unframed, after each change; it must outlive the system.
    void KeepCountIn(Backlog& backlog) { backlog_ = &backlog; }
    // For the frames whose length has not come yet.
    void SetFrameLimit(int limit) { saveData.SetLimit(limit); }

    virtual void Deliver(PacketFrame frame) = 0;
    // After a length that no frame can have. What was pending has been dropped.
    virtual void OnOutOfStep() {}

    // Delivers the frames that an exception has held up, logging further ones, and forgets the rest.
    void EndStream();

private:
    void DeliverWholeFrames();
    std::optional<PacketFrame> NextFrame();
    void Count() const;

    FrameSplitter saveData;
    Backlog* backlog_ = nullptr;
    bool heldUp_ = false;
};

}  // namespace tarn
