#pragma once

#include <string>

#include "core/codec/packet_frame.h"
#include "engine/base/task.h"
#include "engine/scene/component.h"

namespace tarn {

// Asks the check address whether it knows this version of the application, and then starts the hot update.
class CheckVersion final : public Component {
public:
    // Empty before it has woken.
    static Ref<CheckVersion> Instance() { return _instance; }

    // Checks, unless the SDK is off or the server is the pre-release one.
    void StartCheck();
    // Checks, on any platform. A failure shows a notice, and confirming it checks again.
    void CheckIOSVersion();
    Task SendHttpPost(std::string url, Bytes bytes);

    // The reply's way in, as it comes. These throw at a length that no frame may have and at a body that
    // cannot be read; a frame that has not fully come waits in saveData.
    void Http_Post_Receive_Handler(ByteView bytes);
    void StickPackage(ByteView bytes, size_t offset);
    void OnHttpReceive(int id, ByteView body);

    // The frame of a protocol buffers message; of none, the header alone.
    template <class T>
    static Bytes ToBuffer(const T* message, int id) {
        return PacketFrame{id, message ? ToBytes(message->SerializeAsString()) : Bytes()}.Encode();
    }

    template <class T>
    static T ToProto(ByteView bytes) {
        T message;
        if (!message.ParseFromString(std::string(AsText(bytes))))
            throw Error("Not a {}", message.GetTypeName());
        return message;
    }

    // A version that is not known makes this start a check run, which updates without a progress bar.
    bool isExist = true;

protected:
    void OnWake() override { _instance = this; }

private:
    static inline Ref<CheckVersion> _instance;
    FrameSplitter saveData;
    int heard_ = 0;  // frames of the reply under way
};

}  // namespace tarn
