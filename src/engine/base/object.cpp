/*
 * Gives objects their identity: a handle slot and an instance id, both assigned only when first
 * asked for. Retiring an object returns its slot to a shared table with a higher generation, which
 * is how older handles are told from those of the slot's next owner. An identity can also move to
 * a replacement object.
 */
#include "engine/base/object.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include <cxxabi.h>

#include "engine/base/error.h"
#include "engine/base/ref.h"
#include "engine/base/strings.h"

namespace tarn {
namespace {

// Slots never move and are never freed, so a Ref of any age can be read.
class HandleTable {
public:
    HandleSlot* Acquire(Object* object) {
        const std::lock_guard lock(mutex_);
        // A new slot is made only when none is free; a deque growing at its end leaves the
        // existing ones where they are.
        if (free_.empty()) free_.push_back(&slots_.emplace_back());
        HandleSlot* slot = free_.back();
        free_.pop_back();
        slot->object = object;
        return slot;
    }

    void Release(HandleSlot* slot) {
        const std::lock_guard lock(mutex_);
        *slot = {nullptr, slot->generation + 1};
        free_.push_back(slot);
    }

private:
    std::mutex mutex_;
    std::deque<HandleSlot> slots_;
    std::vector<HandleSlot*> free_;
};

// Never destroyed: statics may hold objects.
HandleTable& Handles() {
    static auto* table = new HandleTable;
    return *table;
}

}  // namespace

int Object::GetInstanceId() const {
    static std::atomic<int> last = 0;
    // Counting starts at 1, which leaves 0 to mean that no id has been assigned.
    if (instanceId_ == 0) instanceId_ = ++last;
    return instanceId_;
}

std::string Object::ToString() const {
    return ReadableName(NativeType());
}

// The flag stops Slot from acquiring a new slot later. A second call, as from the destructor,
// releases nothing.
void Object::Retire() {
    retired_ = true;
    if (slot_) Handles().Release(std::exchange(slot_, nullptr));
}

void Object::TakeIdentityOf(Object& previous) {
    // The slot keeps its generation, so handles to `previous` stay valid and now lead here.
    // Whatever slot this object had goes to `previous`, and Retire releases it.
    std::swap(slot_, previous.slot_);
    std::swap(instanceId_, previous.instanceId_);
    if (slot_) slot_->object = this;
    previous.Retire();
}

HandleSlot* Object::Slot() const {
    if (!slot_ && !retired_) slot_ = Handles().Acquire(const_cast<Object*>(this));
    return slot_;
}

void RefBase::ThrowEmpty(const std::type_info& type) const {
    throw Error("A {} was used that {}", ReadableName(type), slot_ ? "has been destroyed" : "is not set");
}

std::string ReadableName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. When demangling fails the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return ReplaceAll(name ? name.get() : type.name(), "tarn::", "");
}

}  // namespace tarn
