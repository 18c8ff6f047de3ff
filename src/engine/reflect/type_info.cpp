/*
 * Answers questions about a described type at run time: its members by name, its bases, its stored
 * fields and how to make one. Lookups go through SearchUpward, which asks the type itself and then
 * follows the native type infos of its bases through the registry. The two entry points for use,
 * FieldInfo::Set and MethodInfo::Invoke, make their checks before handing over to the thunks.
 */
#include "engine/reflect/type_info.h"

#include "engine/reflect/type_registry.h"
#include "engine/reflect/value_traits.h"

namespace tarn {
namespace {

// The first member that `find` gives, searching the type and then its described bases.
template <class Find>
auto SearchUpward(const TypeInfo& type, Find find) -> decltype(find(type)) {
    // The type comes before its bases, so a member described again in a derived type hides the
    // base's.
    if (const auto* member = find(type)) return member;
    for (const std::type_info* native : type.bases) {
        const TypeInfo* base = Types().Find(*native);
        // A base that was not described is skipped, along with whatever lies above it.
        if (const auto* member = base ? SearchUpward(*base, find) : nullptr) return member;
    }
    return nullptr;
}

}  // namespace

// The value is taken by copy because the thunk wants a span of changeable Values, here a span of
// one.
void FieldInfo::Set(Object* self, Value value) const {
    if (!setter) throw Error("{} cannot be assigned", name);
    setter(self, {&value, 1});
}

Value MethodInfo::Invoke(Object* self, std::span<Value> arguments) const {
    // Thunks index their arguments unchecked, so a wrong count has to stop here.
    detail::CheckArgumentCount(arguments.size(), parameters.size());
    return thunk(self, arguments);
}

std::unique_ptr<Object> TypeInfo::Create() const {
    if (!create) throw Error("A {} cannot be made by name", name);
    return std::unique_ptr<Object>(create());
}

// True for the type itself as well. Since the list of bases is compared too, a base that was named
// but not described is still found.
bool TypeInfo::DerivesFrom(const std::type_info& base) const {
    return SearchUpward(*this, [&](const TypeInfo& type) {
        const bool named =
            std::ranges::any_of(type.bases, [&](const std::type_info* b) { return *b == base; });
        return named || (type.native && *type.native == base) ? &type : nullptr;
    });
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return SearchUpward(*this, [&](const TypeInfo& type) {
        const auto found = std::ranges::find(type.fields, fieldName, &FieldInfo::name);
        return found == type.fields.end() ? nullptr : &*found;
    });
}

// Overloads are told apart by the number of parameters alone; of two with the same name and count
// in one type, the one described first is found.
const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, size_t parameterCount) const {
    return SearchUpward(*this, [&](const TypeInfo& type) {
        const auto found = std::ranges::find_if(type.methods, [&](const MethodInfo& method) {
            return method.name == methodName && method.parameters.size() == parameterCount;
        });
        return found == type.methods.end() ? nullptr : &*found;
    });
}

// Built on the first call and then kept as pointers into `fields`. That call must come after this
// type and its bases are fully described, because a field added later would be missed and could
// move the ones pointed to.
const std::vector<const FieldInfo*>& TypeInfo::StoredFields() const {
    // Empty also means not built yet, so a type without stored fields goes through its bases again
    // on each call.
    if (!storedFields_.empty()) return storedFields_;
    // Fields of the bases come first, in the order the bases were named, and the type's own
    // follow.
    for (const std::type_info* base : bases) {
        if (const TypeInfo* described = Types().Find(*base)) {
            for (const FieldInfo* field : described->StoredFields()) storedFields_.push_back(field);
        }
    }
    for (const FieldInfo& field : fields) {
        if (field.flags & kStored) storedFields_.push_back(&field);
    }
    return storedFields_;
}

}  // namespace tarn
