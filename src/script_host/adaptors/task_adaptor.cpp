#include "script_host/adaptors/task_adaptor.h"

#include "engine/reflect/value_traits.h"

namespace tarn {

// A compiler's iterator implements its interfaces explicitly, so these cannot be found by their plain names.
bool EnumeratorWrapper::MoveNext() {
    return FromValue<bool>(instance_->CallHelper("IteratorMoveNext"));
}

Value EnumeratorWrapper::Current() {
    if (const Value inner = instance_->CallHelper("IteratorInner"); !inner.IsNone()) return inner;
    return instance_->CallHelper("IteratorCurrent");
}

void EnumeratorWrapper::Dispose() {
    instance_->CallHelper("IteratorDispose");
}

Task RunIterator(std::shared_ptr<IEnumerator> iterator) {
    while (Required(iterator, "The iterator").MoveNext()) {
        const Value awaited = iterator->Current();
        if (auto inner = awaited.GetShared<IEnumerator>()) {
            Task task = RunIterator(std::move(inner));
            co_await std::move(task);
        } else if (const std::shared_ptr<const Operation> operation = awaited.GetShared<Operation>()) {
            co_await operation;
        } else {
            const auto* given = awaited.GetObject<RecordValue<Wait>>();
            const Wait wait = given ? given->record : NextFrame();
            co_await wait;
        }
    }
    iterator->Dispose();
}

}  // namespace tarn
