/*
 * Registers the list, protobuf and task functions in a TypeRegistry by name. ToByteArray and
 * MergeFrom make a coded stream and pass it to the message, which handles its own fields through
 * the stream's methods. On the task side, StartTask turns an iterator into a running task and
 * gives back a handle that can stop it.
 */
#include "script_host/adaptors/adaptor_types.h"

#include "engine/reflect/describe.h"
#include "engine/scene/component.h"
#include "script_host/adaptors/coded_streams.h"
#include "script_host/adaptors/comparer_adaptor.h"
#include "script_host/adaptors/task_adaptor.h"

namespace tarn {
namespace {

void DescribeCodedStreams(TypeRegistry& types) {
    using namespace Protobuf;
    // These numbers end up in the low three bits of a tag, so they have to keep the values of the
    // protobuf wire format.
    types.DescribeEnum<WireType>("Protobuf.WireType", {{"Varint", WireType::Varint},
                                                       {"Fixed64", WireType::Fixed64},
                                                       {"LengthDelimited", WireType::LengthDelimited},
                                                       {"Fixed32", WireType::Fixed32}});
    types.DescribeStatic("Protobuf.Messages")
        .StaticMethod("ToByteArray", &ToByteArray, kBound)
        .StaticMethod("MergeFrom", &MergeFrom, kBound);
    // Neither stream gets a constructor here; a message receives its stream as the argument of
    // MergeFrom or WriteTo. For each field ReadTag comes first, then one read that fits the tag,
    // or SkipLastField for a field that the message does not know.
    types.Describe<CodedInputStream>("Protobuf.CodedInputStream")
        .Method("ReadTag", &CodedInputStream::ReadTag, kBound)
        .Method("SkipLastField", &CodedInputStream::SkipLastField, kBound)
        .Method("ReadInt32", &CodedInputStream::ReadInt32, kBound)
        .Method("ReadInt64", &CodedInputStream::ReadInt64, kBound)
        .Method("ReadBool", &CodedInputStream::ReadBool, kBound)
        .Method("ReadFloat", &CodedInputStream::ReadFloat, kBound)
        .Method("ReadDouble", &CodedInputStream::ReadDouble, kBound)
        .Method("ReadString", &CodedInputStream::ReadString, kBound)
        .Method("ReadBytes", &CodedInputStream::ReadBytes, kBound)
        .Method("ReadMessage", &CodedInputStream::ReadMessage, kBound);
    // Each Compute method has to count the same bytes as its Write method, or ToByteArray throws.
    // Bools, floats and doubles have no Compute entry, as they take a fixed 1, 4 and 8 bytes.
    types.Describe<CodedOutputStream>("Protobuf.CodedOutputStream")
        .Method("WriteTag", &CodedOutputStream::WriteTag, kBound)
        .Method("WriteInt32", &CodedOutputStream::WriteInt32, kBound)
        .Method("WriteInt64", &CodedOutputStream::WriteInt64, kBound)
        .Method("WriteBool", &CodedOutputStream::WriteBool, kBound)
        .Method("WriteFloat", &CodedOutputStream::WriteFloat, kBound)
        .Method("WriteDouble", &CodedOutputStream::WriteDouble, kBound)
        .Method("WriteString", &CodedOutputStream::WriteString, kBound)
        .Method("WriteBytes", &CodedOutputStream::WriteBytes, kBound)
        .Method("WriteMessage", &CodedOutputStream::WriteMessage, kBound)
        .StaticMethod("ComputeTagSize", &CodedOutputStream::ComputeTagSize, kBound)
        .StaticMethod("ComputeInt32Size", &CodedOutputStream::ComputeInt32Size, kBound)
        .StaticMethod("ComputeInt64Size", &CodedOutputStream::ComputeInt64Size, kBound)
        .StaticMethod("ComputeStringSize", &CodedOutputStream::ComputeStringSize, kBound)
        .StaticMethod("ComputeBytesSize", &CodedOutputStream::ComputeBytesSize, kBound)
        .StaticMethod("ComputeMessageSize", &CodedOutputStream::ComputeMessageSize, kBound);
}

// The owner is the first parameter so that this free function can be registered as a method of
// Component. RunIterator wraps the iterator in the form that the owner's StartTask takes.
TaskHandle StartIterator(Component& owner, std::shared_ptr<IEnumerator> iterator) {
    return owner.StartTask(RunIterator(std::move(iterator)));
}

void DescribeTasks(TypeRegistry& types) {
    // Until goes through a lambda that fixes its parameter as a delegate returning bool.
    types.Describe<Wait>("Wait")
        .StaticMethod("NextFrame", &NextFrame, kBound)
        .StaticMethod("EndOfFrame", &EndOfFrame, kBound)
        .StaticMethod("Seconds", &Seconds, kBound)
        .StaticMethod("UnscaledSeconds", &UnscaledSeconds, kBound)
        .StaticMethod(
            "Until", [](Delegate<bool()> condition) { return Until(std::move(condition)); }, kBound);
    types.Describe<TaskHandle>("TaskHandle")
        .Property("isRunning", &TaskHandle::IsRunning, kBound)
        .Method("Stop", &TaskHandle::Stop, kBound);
    types.Describe<Component>("Component").Method("StartTask", &StartIterator, kBound);
}

}  // namespace

void DescribeAdaptorTypes(TypeRegistry& types) {
    types.DescribeStatic("Lists").StaticMethod("Sort", &SortList, kBound);
    DescribeCodedStreams(types);
    DescribeTasks(types);
}

}  // namespace tarn
