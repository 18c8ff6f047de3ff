/*
 * Fills the fields of reflected objects from JSON, with each field's type deciding how its value
 * is read. The reading recurses: ReadField looks up the field and calls Read, which converts plain
 * values itself and passes objects to ReadObject, which builds one in place, follows an "@"
 * reference or loads an asset. ReadInPlace then sets the new object's fields through ReadField
 * again. References work only once SetPlace has been called. Assets that a value merely points to
 * gather in dependencies_ until the caller takes them. A failure is thrown, and fields set before
 * it stay set.
 */
#include "engine/assets/field_reader.h"

#include "engine/assets/template.h"
#include "engine/base/strings.h"
#include "engine/reflect/loose_map.h"
#include "engine/reflect/scene_event.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene.h"

namespace tarn {
namespace {

// Between `fewest` and `most` numbers; those left out keep the default's.
Vector4 ReadNumbers(const Json& json, size_t fewest, size_t most, Vector4 numbers = Vector4(0)) {
    const Json::Array& items = json.AsArray();
    if (items.size() < fewest || items.size() > most)
        throw Error("expected {} numbers, found {}", most, items.size());
    // Only the numbers given overwrite the default: the Vector3 [4, 5] becomes 4, 5, 0, and the
    // colour [1, 0, 0] gets an alpha of 1.
    for (int i = 0; const Json& item : items) numbers[i++] = item.AsFloat();
    return numbers;
}

Color ReadColor(const Json& json) {
    if (json.IsString()) {
        if (const auto color = Color::Parse(json.AsString())) return *color;
        throw Error("\"{}\" is not a colour", json.AsString());
    }
    const Vector4 c = ReadNumbers(json, 3, 4, Vector4(1));
    return {c.r, c.g, c.b, c.a};
}

int ReadEnum(const Json& json, const TypeInfo& type) {
    if (!json.IsString()) {
        // Numbers between the named ones pass, because flags are combined.
        const int number = json.AsInt();
        const auto& named = type.enumerators;
        // Refused below the lowest or above the highest named value: with 0, 1, 2 and 7 named, 3
        // passes and 8 does not. A type that names no values refuses every number, as all_of is
        // true of an empty list.
        if (std::ranges::all_of(named, [&](const auto& each) { return each.second < number; }) ||
            std::ranges::all_of(named, [&](const auto& each) { return each.second > number; })) {
            throw Error("{} is not a {}", number, type.name);
        }
        return number;
    }
    for (const auto& [name, value] : type.enumerators) {
        if (name == json.AsString()) return value;
    }
    throw Error("\"{}\" is not a {}", json.AsString(), type.name);
}

// The object itself where that is what is expected, else its component of that type.
Value Pick(SceneObject& object, const TypeInfo* expected) {
    if (!expected || expected->IsInstance(object)) return &object;
    if (const Ref<Component> component = object.GetComponent(*expected)) return component;
    throw Error("\"{}\" has no {}", object.Path(), expected->name);
}

}  // namespace

void FieldReader::ReadFields(Object& target, const Json& fields) {
    for (const auto& [name, json] : fields.AsMembers()) ReadField(target, name, json);
}

void FieldReader::ReadField(Object& target, std::string_view name, const Json& json) {
    // Each level of nesting puts its own place in front, so a bad third item of a list field
    // "points" is reported as "points: 2: ...".
    ReadAt(name, [&] {
        const TypeInfo& type = Types().Get(target.NativeType());
        const FieldInfo* field = type.FindField(name);
        if (!field || !(field->flags & (kStored | kShorthand)))
            throw Error("{} stores no such field", type.name);

        if (field->type->kind == TypeKind::Event) {
            // No Set follows here: the calls are written through the EventValue that the field
            // hands out.
            ReadStoredCalls(field->Get(&target), json);
        } else {
            field->Set(&target, Read(json, *field->type));
        }
    });
}

std::shared_ptr<Object> FieldReader::ReadInPlace(const Json& json, const TypeInfo* fallback) {
    // A type that has a field called "type" cannot be swapped for another.
    const bool namesType =
        json.IsObject() && (!fallback || (json.Find("type") && !fallback->FindField("type")));
    const TypeInfo& type = namesType ? *ReadAt("type", [&] { return &Types().Get(json["type"].AsString()); })
                                     : Required(fallback, "\"type\"");
    const std::shared_ptr<Object> object = type.Create();
    if (dynamic_cast<SceneEntity*>(object.get())) throw Error("a {} cannot be written in place", type.name);

    if (json.IsArray()) {
        const auto& fields = type.StoredFields();
        if (fields.size() == 1 && fields[0]->type->kind == TypeKind::List) {
            ReadField(*object, fields[0]->name, json);  // a record that is one list is written as that list
        } else {
            // Items go to the stored fields by position, so the order of StoredFields is part of
            // the file format. A shorter array leaves the remaining fields as Create made them.
            for (int i = 0; const Json& item : json.AsArray())
                ReadField(*object, At(fields, i++, type.name)->name, item);
        }
    } else {
        for (const auto& [name, value] : json.AsMembers()) {
            if (!namesType || name != "type") ReadField(*object, name, value);
        }
    }
    // Runs once the last field is set. Objects nested in the fields have had their own call by
    // then, since their ReadInPlace returned first.
    object->OnFieldsLoaded();
    return object;
}

std::shared_ptr<Asset> FieldReader::LoadAsset(std::string_view key) {
    auto asset = store_.Load(key);
    if (!asset) throw Error("there is no asset \"{}\"", key);
    return asset;
}

Value FieldReader::Read(const Json& json, const TypeRef& type) {
    switch (type.kind) {
        case TypeKind::Any:
            return ReadUntyped(json);
        case TypeKind::Bool:
            return json.AsBool();
        case TypeKind::Int:
        case TypeKind::Long:
            return json.AsLong();
        case TypeKind::Float:
        case TypeKind::Double:
            return json.AsDouble();
        case TypeKind::String:
            return json.IsNull() ? Value() : json.AsString();
        case TypeKind::Vector2:
            return Vector2(ReadNumbers(json, 2, 2));
        case TypeKind::Vector3:
            return Vector3(ReadNumbers(json, 2, 3));
        case TypeKind::Vector4:
            return ReadNumbers(json, 4, 4);
        case TypeKind::Quaternion:
            return FromEuler(ReadNumbers(json, 3, 3));
        case TypeKind::Color:
            return ReadColor(json);
        case TypeKind::Rect: {
            const Vector4 r = ReadNumbers(json, 4, 4);
            return Rect{r.x, r.y, r.z, r.w};
        }
        case TypeKind::Enum:
            return ReadEnum(json, Types().Get(*type.native));
        case TypeKind::Object:
            return ReadObject(json, &Types().Get(*type.native));
        case TypeKind::Record:
            return ReadInPlace(json, &Types().Get(*type.native));
        case TypeKind::List: {
            std::vector<Value> elements;
            for (const Json& item : json.AsArray()) {
                elements.push_back(
                    ReadAt(std::to_string(elements.size()), [&] { return Read(item, *type.arguments[0]); }));
            }
            return ToValue(elements);
        }
        case TypeKind::Map: {
            const auto map = std::make_shared<LooseMap>();
            for (const auto& member : json.AsMembers()) {
                const std::string& key = member.first;
                const Json& item = member.second;  // a lambda cannot take a structured binding in clang 14
                // JSON keys are text, so for other key types one that is a whole number is turned
                // back into a number: "3" is read as 3, while "Red" stays text that ReadEnum can
                // look up.
                const auto number =
                    type.arguments[0]->kind == TypeKind::String ? std::nullopt : ParseLong(key);
                map->Set(Read(number ? Json(*number) : Json(key), *type.arguments[0]),
                         ReadAt(key, [&] { return Read(item, *type.arguments[1]); }));
            }
            return map;
        }
        default:
            throw Error("a {} cannot be written in a file", type.ToString());
    }
}

Value FieldReader::ReadUntyped(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    // Tested before other numbers, so that 2 becomes an int and 2.5 a float.
    if (json.IsInteger()) return json.AsInt();
    if (json.IsNumber()) return json.AsFloat();
    // Without a type to go by, text stays text even where it matches an asset's key; only "@"
    // makes it a reference.
    if (json.IsString() && !json.AsString().starts_with('@')) return json.AsString();
    if (!json.IsArray()) return ReadObject(json, nullptr);

    const size_t count = json.AsArray().size();
    // Any count but 2 or 3 is read as a Vector4, which takes exactly 4 numbers, so an empty array
    // or one of five is an error.
    return Read(json, {count == 2 ? TypeKind::Vector2 : count == 3 ? TypeKind::Vector3 : TypeKind::Vector4});
}

Value FieldReader::ReadObject(const Json& json, const TypeInfo* expected) {
    if (json.IsNull()) return {};
    if (!json.IsString()) return ReadInPlace(json, expected);
    const std::string_view text = json.AsString();
    if (text.starts_with('@')) return ReadReference(text.substr(1), expected);

    const std::shared_ptr<Asset> asset = LoadAsset(text);
    const auto* asTemplate = dynamic_cast<const Template*>(asset.get());
    // A template stands for its root object, or for the root's component of the expected type.
    // Only a field that expects a kind of asset gets the template itself.
    if (!asTemplate || (expected && expected->DerivesFrom(typeid(Asset)))) {
        // A field that takes any Object holds only a handle.
        if (expected && *expected->native == typeid(Object)) dependencies_.push_back(asset);
        return asset;
    }
    // The value points into the template and not at it, so whoever takes the dependencies has to
    // keep the template alive.
    dependencies_.push_back(asset);
    return Pick(asTemplate->Root(), expected);
}

Value FieldReader::ReadReference(std::string_view text, const TypeInfo* expected) {
    // A type after the last colon overrides the field's: "@Door/Handle:Light" finds the object
    // Door/Handle and picks its Light. An object with a colon in its name therefore needs a type
    // written after it.
    const size_t colon = text.rfind(':');
    if (colon != text.npos) expected = &Types().Get(text.substr(colon + 1));
    return Pick(Locate(text.substr(0, colon)), expected);
}

SceneObject& FieldReader::Locate(std::string_view path) const {
    if (!self_) throw Error("only scenes and templates can refer to objects");
    const bool fromTop = path.starts_with('/');
    // During the walk, null means the level above the scene's root objects, which is where "@/"
    // starts when no root was set.
    Ref<SceneObject> at = fromTop ? root_ : self_;

    for (const std::string& step : Split(path, "/")) {
        // A leading or doubled slash gives an empty step, which changes nothing; an empty path is
        // the object itself.
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            if (!at) throw Error("\"{}\" climbs out of the scene", path);
            const Ref<Transform> parent = at->GetTransform().Parent();
            // From an object without a parent this gives null, so "../Lamp" finds another root
            // object there, and a second ".." is an error.
            at = parent ? &parent->Owner() : nullptr;
            continue;
        }
        const auto& candidates = at ? at->GetTransform().Children() : self_->GetScene().Roots();
        // Among siblings of the same name the first one wins.
        const auto found = std::ranges::find(candidates, step, &Transform::Name);
        if (found == candidates.end()) throw Error("there is no object at \"{}\"", path);
        at = (*found)->Owner();
    }
    // A path may also end above the roots, as ".." does from a root object, and there is no object
    // there to return.
    if (!at) throw Error("there is no object at \"{}\"", path);
    return *at;
}

void FieldReader::ReadStoredCalls(const Value& event, const Json& json) {
    StoredCalls* stored = event.GetObject<EventValue>()->Stored();
    if (!stored) throw Error("this event cannot be wired in a file");

    // The file's calls replace those already stored and are not added to them.
    stored->calls.clear();
    for (const Json& item : json.AsArray()) {
        // No type is expected, so a plain "@" reference gives the scene object itself; to call a
        // method of a component, the reference has to name its type after a colon.
        const Value target = ReadObject(item["target"], nullptr);
        StoredCalls::Call call{target.GetObject(), item["method"].AsString()};
        const TypeInfo& type = Types().Get(Required(call.target, "\"target\"").NativeType());

        const Json* argument = item.Find("argument");
        // A method with one parameter is preferred even when the file gives no argument, and
        // call.argument then stays unset. One without parameters is tried only if no argument is
        // given, so an argument is never silently dropped.
        const MethodInfo* method = type.FindMethod(call.method, 1);
        if (!method && !argument) method = type.FindMethod(call.method, 0);
        if (!method) throw Error("{} has no fitting method \"{}\"", type.name, call.method);
        if (argument) call.argument = Read(*argument, *method->parameters[0].type);
        stored->calls.push_back(std::move(call));
    }
}

}  // namespace tarn
