/*
 * Puts described members into a TypeInfo for the typed builder, whose templates have by then
 * reduced each one to a FieldInfo or MethodInfo. Both Add overloads fill in the name and flags
 * that those descriptions leave blank. Constructors take the type's own name and are bound for the
 * script.
 */
#include "engine/reflect/describe.h"

namespace tarn {

void detail::ThrowWrongSelf(const Object* self, const std::type_info& expected) {
    // A failed cast brings both cases here, and a null self is taken to mean that the object is
    // gone.
    if (!self) throw Error("A {} was used that has been destroyed", ReadableName(expected));
    throw Error("A {} is not a {}", ReadableName(self->NativeType()), ReadableName(expected));
}

void TypeBuilderBase::Add(std::string_view name, FieldInfo field, MemberFlags flags) {
    field.name = name;
    field.flags = flags;
    type_.fields.push_back(std::move(field));
}

void TypeBuilderBase::Add(std::string_view name, MethodInfo method, MemberFlags flags) {
    method.name = name;
    method.flags = flags;
    type_.methods.push_back(std::move(method));
}

// A property is stored as a field whose thunks call functions. With an empty setter it is
// read-only, and FieldInfo::Set throws.
void TypeBuilderBase::AddProperty(std::string_view name, const MethodInfo& getter, Thunk setter,
                                  MemberFlags flags) {
    Add(name, FieldInfo{{}, 0, getter.isStatic, getter.result, getter.thunk, setter}, flags);
}

void TypeBuilderBase::AddConstructor(MethodInfo constructor) {
    constructor.name = type_.name;
    constructor.flags = kBound;
    type_.constructors.push_back(std::move(constructor));
}

}  // namespace tarn
