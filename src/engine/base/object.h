#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

namespace tarn {

class Object;

// One entry of the handle table. Its generation goes up when its object goes, which empties every Ref.
struct HandleSlot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

// The base of whatever has an identity that a Ref, a scene file or the script can name. The scene owns
// scene objects and components; every other Object that the script holds is owned by a shared pointer.
// An Object is used by one thread at a time.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    // A copy is another object: it shares neither handles nor the instance id.
    Object(const Object&) : std::enable_shared_from_this<Object>() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Retire(); }

    // Never 0, and unique in the process.
    int GetInstanceId() const;
    // False once it has been destroyed, even though its memory lasts until the end of the frame.
    bool IsAlive() const { return !retired_; }

    virtual std::string ToString() const;
    // The type whose description applies to this object.
    virtual const std::type_info& NativeType() const { return typeid(*this); }

    // Around the copying of stored fields: before they are read from this object for an instance, and
    // after they have all been written to it from a file or an original (a component has not woken yet).
    virtual void OnFieldsCopying() {}
    virtual void OnFieldsLoaded() {}
    // Whether an instance shares this object with its original instead of getting a copy.
    virtual bool IsSharedByCopies() const { return false; }

    // A shared pointer to this object, which must be owned by one.
    template <class T>
    std::shared_ptr<T> Shared() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

protected:
    // Empties every Ref to this object.
    void Retire();
    // Makes every Ref to `previous` point here, and retires it.
    void TakeIdentityOf(Object& previous);

private:
    friend class RefBase;
    HandleSlot* Slot() const;

    mutable HandleSlot* slot_ = nullptr;
    mutable int instanceId_ = 0;
    bool retired_ = false;
};

// A C++ type's name as written, without "tarn::".
std::string ReadableName(const std::type_info& type);

}  // namespace tarn
