/*
 * Wraps the protobuf library's coded streams so that an IMessage can read and write its own
 * fields. A nested message is read from the same input stream under a limit, but written by way of
 * a separate byte array. The library reports a failed read by its return value, and Check turns
 * that into an exception.
 */
#include "script_host/adaptors/coded_streams.h"

#include <bit>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>

#include "engine/base/error.h"

namespace tarn::Protobuf {
namespace {

namespace io = google::protobuf::io;

void Check(bool wasRead) {
    if (!wasRead) throw Error("The message is malformed or truncated");
}

}  // namespace

Bytes ToByteArray(IMessage& message) {
    const int size = message.CalculateSize();
    const auto output = std::make_shared<CodedOutputStream>();
    message.WriteTo(*output);
    Bytes bytes = output->Written();
    if (std::ssize(bytes) != size)
        throw Error("The message wrote {} bytes but calculated {}", bytes.size(), size);
    return bytes;
}

void MergeFrom(IMessage& message, Bytes bytes) {
    message.MergeFrom(*std::make_shared<CodedInputStream>(std::move(bytes)));
}

struct CodedInputStream::State {
    // This must stay declared before stream, which is initialised from its pointer and size and
    // keeps pointing into it.
    Bytes bytes;
    io::CodedInputStream stream{bytes.data(), static_cast<int>(bytes.size())};
};

CodedInputStream::CodedInputStream(Bytes bytes) : state_(new State{std::move(bytes)}) {}

CodedInputStream::~CodedInputStream() = default;

int CodedInputStream::ReadTag() {
    // The end is a limit reached, that of the whole input or of the nested message being read. A
    // zero field number before it counts as malformed. Tag 26 is field 3 with wire type 2, since 3
    // * 8 + 2 = 26.
    if (state_->stream.BytesUntilLimit() == 0) return lastTag_ = 0;
    const std::uint32_t tag = state_->stream.ReadTag();
    Check(tag >> 3 != 0);
    return lastTag_ = static_cast<int>(tag);
}

void CodedInputStream::SkipLastField() {
    // Call this right after ReadTag: lastTag_ tells how to skip the value, and reading a nested
    // message overwrites it.
    Check(google::protobuf::internal::WireFormatLite::SkipField(&state_->stream, lastTag_));
}

std::int64_t CodedInputStream::ReadInt64() {
    std::uint64_t value = 0;
    Check(state_->stream.ReadVarint64(&value));
    return static_cast<std::int64_t>(value);
}

float CodedInputStream::ReadFloat() {
    std::uint32_t bits = 0;
    Check(state_->stream.ReadLittleEndian32(&bits));
    return std::bit_cast<float>(bits);
}

double CodedInputStream::ReadDouble() {
    std::uint64_t bits = 0;
    Check(state_->stream.ReadLittleEndian64(&bits));
    return std::bit_cast<double>(bits);
}

std::string CodedInputStream::ReadString() {
    std::string text;
    Check(state_->stream.ReadString(&text, ReadLength()));
    return text;
}

void CodedInputStream::ReadMessage(IMessage& message) {
    io::CodedInputStream& stream = state_->stream;
    // The pushed limit makes ReadTag give 0 where the nested message ends, and popping it lets the
    // outer fields go on. Bytes left before the limit throw, or they would be read as outer
    // fields.
    const auto [outerLimit, depthLeft] = stream.IncrementRecursionDepthAndPushLimit(ReadLength());
    if (depthLeft < 0) throw Error("The message is nested too deeply");
    message.MergeFrom(*this);
    Check(stream.BytesUntilLimit() == 0);
    stream.DecrementRecursionDepthAndPopLimit(outerLimit);
}

int CodedInputStream::ReadLength() {
    const std::int64_t length = ReadInt64();
    // A length beyond the remaining bytes is refused before anything is read, which also makes the
    // cast to int fit.
    Check(length >= 0 && length <= state_->stream.BytesUntilLimit());
    return static_cast<int>(length);
}

struct CodedOutputStream::State {
    // Each member points to the one before it, so this order matters in construction and,
    // reversed, in destruction.
    std::string bytes;
    io::StringOutputStream sink{&bytes};
    io::CodedOutputStream stream{&sink};
};

CodedOutputStream::CodedOutputStream() : state_(std::make_unique<State>()) {}

CodedOutputStream::~CodedOutputStream() = default;

void CodedOutputStream::WriteTag(int field, WireType type) {
    // The type takes 3 of the tag's 32 bits, which leaves 29 for the field.
    constexpr int kLastField = (1 << 29) - 1;
    if (field < 1 || field > kLastField) throw Error("{} is not a field number", field);
    state_->stream.WriteTag(static_cast<std::uint32_t>(field) << 3 | static_cast<std::uint32_t>(type));
}

void CodedOutputStream::WriteInt64(std::int64_t value) {
    state_->stream.WriteVarint64(value);
}

void CodedOutputStream::WriteFloat(float value) {
    state_->stream.WriteLittleEndian32(std::bit_cast<std::uint32_t>(value));
}

void CodedOutputStream::WriteDouble(double value) {
    state_->stream.WriteLittleEndian64(std::bit_cast<std::uint64_t>(value));
}

void CodedOutputStream::WriteBytes(ByteView value) {
    WriteInt64(std::ssize(value));
    if (!value.empty()) state_->stream.WriteRaw(value.data(), static_cast<int>(value.size()));
}

Bytes CodedOutputStream::Written() {
    // The sink grows its string ahead of what is written. Trim gives the unused end back; without
    // it spare bytes would be copied along.
    state_->stream.Trim();
    return ToBytes(state_->bytes);
}

// Each byte carries seven bits, so 300 takes 2 bytes. A negative value takes 10, even from an
// int32, since it is widened first.
int CodedOutputStream::ComputeInt64Size(std::int64_t value) {
    return static_cast<int>(io::CodedOutputStream::VarintSize64(value));
}

}  // namespace tarn::Protobuf
