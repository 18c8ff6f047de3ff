#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/object.h"

namespace tarn {

namespace Protobuf {
class CodedInputStream;
class CodedOutputStream;
}  // namespace Protobuf

// A Protocol Buffers message that reads and writes its own fields.
class IMessage {
public:
    virtual ~IMessage() = default;

    // Reads fields until ReadTag gives 0.
    virtual void MergeFrom(Protobuf::CodedInputStream& input) = 0;
    virtual void WriteTo(Protobuf::CodedOutputStream& output) = 0;
    // The number of bytes that WriteTo writes.
    virtual int CalculateSize() = 0;
};

// The protobuf runtime's coded streams, as objects that the script can hold.
namespace Protobuf {

enum class WireType { Varint = 0, Fixed64 = 1, LengthDelimited = 2, Fixed32 = 5 };

// An error when the message writes another number of bytes than it calculated.
Bytes ToByteArray(IMessage& message);
void MergeFrom(IMessage& message, Bytes bytes);

// Malformed or truncated input throws.
class CodedInputStream final : public Object {
public:
    explicit CodedInputStream(Bytes bytes);
    ~CodedInputStream() override;

    // The field number times 8 plus the wire type; 0 at the end of the message.
    int ReadTag();
    void SkipLastField();

    std::int64_t ReadInt64();
    int ReadInt32() { return static_cast<int>(ReadInt64()); }
    bool ReadBool() { return ReadInt64() != 0; }
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    Bytes ReadBytes() { return ToBytes(ReadString()); }
    void ReadMessage(IMessage& message);

private:
    struct State;
    int ReadLength();

    std::unique_ptr<State> state_;
    int lastTag_ = 0;
};

class CodedOutputStream final : public Object {
public:
    CodedOutputStream();
    ~CodedOutputStream() override;

    void WriteTag(int field, WireType type);
    void WriteInt64(std::int64_t value);
    void WriteInt32(int value) { WriteInt64(value); }
    void WriteBool(bool value) { WriteInt64(value); }
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view value) { WriteBytes(AsBytes(value)); }
    void WriteBytes(ByteView value);
    void WriteMessage(IMessage& message) { WriteBytes(ToByteArray(message)); }

    // What has been written so far.
    Bytes Written();

    static int ComputeTagSize(int field) { return ComputeInt64Size(std::int64_t(field) * 8); }
    static int ComputeInt64Size(std::int64_t value);
    static int ComputeInt32Size(int value) { return ComputeInt64Size(value); }
    static int ComputeStringSize(std::string_view value) { return WithLength(value.size()); }
    static int ComputeBytesSize(ByteView value) { return WithLength(value.size()); }
    static int ComputeMessageSize(IMessage& message) { return WithLength(message.CalculateSize()); }

private:
    struct State;
    static int WithLength(std::int64_t length) { return static_cast<int>(ComputeInt64Size(length) + length); }

    std::unique_ptr<State> state_;
};

}  // namespace Protobuf
}  // namespace tarn
