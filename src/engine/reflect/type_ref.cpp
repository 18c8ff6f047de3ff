/*
 * Builds the readable name of a type, such as "Map<string, int>", from its kind and, recursively,
 * its arguments.
 */
#include "engine/reflect/type_ref.h"

#include "engine/base/object.h"
#include "engine/base/strings.h"

namespace tarn {

std::string TypeRef::ToString() const {
    // Indexed by TypeKind, so the names must stay in the order of that enum.
    static constexpr const char* kNames[] = {
        "void",   "object",    "bool",    "int",     "long",    "float",      "double", "string",
        "byte[]", "string[,]", "Vector2", "Vector3", "Vector4", "Quaternion", "Color",  "Rect",
        "enum",   "Object",    "record",  "List",    "Map",     "Delegate",   "Event"};
    if (native) return ReadableName(*native);

    std::vector<std::string> names;
    for (const TypeRef* argument : arguments) names.push_back(argument->ToString());
    return kNames[static_cast<size_t>(kind)] + (names.empty() ? "" : "<" + Join(names, ", ") + ">");
}

}  // namespace tarn
