// The mutator's changes to JSON, and to content that is written in it.

#include <climits>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/component.h"
#include "fuzz/mutator.h"

namespace tarn {
namespace {

// They include both ends of int, 3e38, which still fits a float, and 1e300, which needs a double.
constexpr double kOddNumbers[] = {-1,  -0.5,    1e-30,   1e-6, 255,   1000,  65536,
                                  1e7, INT_MAX, INT_MIN, 3e38, -3e38, 1e300, 8e18};

std::optional<Json> TryParse(const std::string& text) {
    try {
        return Json::Parse(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

// Lists the root and everything below it, level by level: {"a": [1, 2]} gives four nodes. The walk
// goes by index because the vector grows meanwhile. The pointers hold only until the tree changes,
// so ChangeNode collects them afresh each time.
std::vector<Json*> NodesOf(Json& root) {
    std::vector<Json*> nodes = {&root};
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]->IsArray()) {
            for (const Json& item : nodes[i]->AsArray()) nodes.push_back(const_cast<Json*>(&item));
        } else if (nodes[i]->IsObject()) {
            for (const auto& member : nodes[i]->AsMembers())
                nodes.push_back(const_cast<Json*>(&member.second));
        }
    }
    return nodes;
}

std::vector<const TypeInfo*> MakeableTypes(const std::type_info& base) {
    std::vector<const TypeInfo*> types;
    for (const auto& type : Types().All()) {
        if (type->create && type->DerivesFrom(base)) types.push_back(type.get());
    }
    return types;
}

}  // namespace

std::string Mutator::ChangeJson(const std::string& input) {
    std::optional<Json> root = TryParse(input);
    // Some good JSON also gets byte changes, so that readers meet broken syntax too.
    if (!root || OneIn(10)) return ChangeBytes(input);
    for (size_t count = 1 + Below(2); count > 0; --count) ChangeNode(*root);
    return root->Dump();
}

std::string Mutator::ChangeContent(const std::string& input) {
    std::optional<Json> root = TryParse(input);
    // AddFields looks up members of the root, so anything but an object must go the other way.
    if (!root || !root->IsObject() || OneIn(3)) return ChangeJson(input);
    for (size_t count = 1 + Below(4); count > 0; --count) AddFields(*root);
    return root->Dump();
}

void Mutator::ChangeNode(Json& root) {
    const std::vector<Json*> nodes = NodesOf(root);
    Json& node = *Pick(nodes);
    // Takes its own copy of the items, for arrays and objects alike. The chosen item is copied
    // before the erasing, so it can move, vanish or appear twice; in an object that means a
    // repeated name. Below(size + 1) allows insertion at the end, and stays valid when the erasing
    // has emptied the list.
    const auto rearranged = [&](auto items) {
        if (items.empty()) return Json();
        const auto chosen = Pick(items);
        if (OneIn(2)) items.erase(items.begin() + Below(items.size()));
        if (OneIn(2)) items.insert(items.begin() + Below(items.size() + 1), chosen);
        if (OneIn(8)) items.clear();
        return Json(std::move(items));
    };

    if (OneIn(8)) {
        // The picked node is copied before the assignment, which matters because it may lie inside
        // the node it replaces, or contain it.
        node = OneIn(4) ? Json() : *Pick(nodes);
    } else if (node.IsArray()) {
        node = rearranged(node.AsArray());
    } else if (node.IsObject()) {
        node = rearranged(node.AsMembers());
    } else if (node.IsString()) {
        node = OneIn(2) ? Word() : Json(ChangeBytes(node.AsString()));
    } else {
        // Null ends up here as well and becomes a number.
        node = node.IsBool() ? Json(!node.AsBool()) : Number();
    }
}

// To the data asset itself, to a component that is there, or to a new one.
void Mutator::AddFields(Json& root) {
    const auto fill = [&](Json& fields, const TypeInfo* type) {
        if (!type || !fields.IsObject()) return;
        const Json more = Fields(*type, 0);
        for (const auto& [name, value] : more.AsMembers()) fields.Set(name, value);
    };
    // A string "type" at the root marks a data asset, whose fields lie at the top level. An
    // unknown type name leaves it unchanged.
    if (const Json* type = root.Find("type"); type && type->IsString())
        return fill(root, Types().Find(type->AsString()));

    std::vector<Json*> objects = NodesOf(root);
    std::erase_if(objects, [](const Json* node) { return !node->IsObject() || !node->Find("name"); });
    if (objects.empty()) return;
    Json& object = *Pick(objects);
    const Json* present = object.Find("components");
    // Works on a copy that is written back at the end. Missing or malformed components count as
    // none, so a new one is then added.
    Json::Members components = present && present->IsObject() ? present->AsMembers() : Json::Members();
    if (components.empty() || OneIn(2)) {
        // Nothing checks whether the object already has this component, so the same name can occur
        // twice.
        auto& added = components.emplace_back(Pick(MakeableTypes(typeid(Component)))->name, Json::Members());
        fill(added.second, Types().Find(added.first));
    } else {
        auto& chosen = components[Below(components.size())];
        fill(chosen.second, Types().Find(chosen.first));
    }
    object.Set("components", std::move(components));
}

Json Mutator::Number() {
    return OneIn(2) ? Json(Below(4)) : Json(Pick(kOddNumbers));
}

Json Mutator::Word() {
    return words_.empty() ? "" : Pick(words_);
}

Json Mutator::Fields(const TypeInfo& type, int depth) {
    Json fields = Json::Members();
    // A type without stored fields gives zero rounds, since there would be nothing to pick. The
    // same field may be drawn twice, so three rounds can set fewer than three fields.
    for (size_t count = type.StoredFields().empty() ? 0 : 1 + Below(3); count > 0; --count) {
        const FieldInfo& field = *Pick(type.StoredFields());
        fields.Set(field.name, ValueOf(*field.type, depth + 1));
    }
    return fields;
}

// Builds a value that suits the field's kind, so that changes get past the type checks. Depth
// limits types that contain themselves: AddFields starts at 0, each level adds one, and from 5 on
// lists are empty and records are no longer filled.
Json Mutator::ValueOf(const TypeRef& type, int depth) {
    const auto listOf = [&](size_t count, const TypeRef& element) {
        Json::Array items;
        while (items.size() < count) items.push_back(ValueOf(element, depth + 1));
        return items;
    };
    switch (type.kind) {
        using enum TypeKind;
        case Bool:
            return OneIn(2);
        case Enum:
            // Now and then, or when no names are known, an enum falls through to a plain number
            // that may match no enumerator.
            if (const auto& named = Types().Get(*type.native).enumerators; !named.empty() && !OneIn(8))
                return Pick(named).second;
            [[fallthrough]];
        case Int:
            return OneIn(2) ? static_cast<int>(Below(6))
                            : Pick(std::array{-1, 33, 1000, 1'000'000, INT_MAX, INT_MIN});
        case String:
            return Word();
        case Vector2:
            return listOf(2, {Float});
        case Vector3:
        // A quaternion is written as three numbers, not four.
        case Quaternion:
            return listOf(3, {Float});
        case Vector4:
        case Color:
        case Rect:
            return listOf(4, {Float});
        case List:
            return listOf(depth < 5 ? Below(5) : 0, *type.arguments[0]);
        case Event:
            return Json::Array();
        case Map:
            return Json::Members{{Word().AsString(), ValueOf(*type.arguments[1], depth + 1)}};
        case Record:
        case Object: {
            const TypeInfo* described = Types().Find(*type.native);
            if (described && described->DerivesFrom(typeid(SceneEntity)))
                return Pick(std::array{"@.", "@/", "@.."});
            // Depth is passed on unchanged because Fields adds the one itself. A record is filled
            // whenever it can be, an object only half the time; otherwise null or a word stands
            // in.
            if (described && described->create && depth < 5 && (type.kind == Record || OneIn(2)))
                return Fields(*described, depth);
            return OneIn(2) ? Json() : Word();
        }
        default:
            // Float has no case of its own and is handled here, as are the elements of the vectors
            // above.
            return Number();
    }
}

}  // namespace tarn
