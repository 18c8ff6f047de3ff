/*
 * Describes the posts, the server addresses and the ping probe to the type registry, so that the
 * script can use them by name. A form's dictionary is turned into FormFields on the way by
 * FieldsInOrder and its ValueTraits, and the lambda passes the fields on to the matching Post.
 */
#include "net/types.h"

#include "engine/reflect/describe.h"
#include "net/game_config.h"
#include "net/http/http_component.h"
#include "net/ping_probe.h"

namespace tarn {
namespace {

// A form's fields, which the script gives as a dictionary. They go out in the order of its keys, that in
// which the script added them.
struct FieldsInOrder {
    FormFields fields;
};

}  // namespace

template <>
struct ValueTraits<FieldsInOrder> {
    // Shown to the registry as a plain string dictionary, although no such std::map is made here.
    static TypeRef Type() { return TypeRefOf<std::map<std::string, std::string>>(); }
    static FieldsInOrder FromValue(const Value& value) {
        FieldsInOrder result;
        // A value that holds no map gives an empty form.
        if (const auto* map = detail::ReadObject<MapValue>(value)) {
            // Follows the key list, since a std::map would sort: fields added as b, a go out as b,
            // a.
            for (const Value& key : map->Keys()) {
                // Qualified, because the member FromValue hides the namespace's template.
                result.fields.emplace_back(tarn::FromValue<std::string>(key),
                                           tarn::FromValue<std::string>(map->Get(key)));
            }
        }
        return result;
    }
};

void DescribeNetTypes(TypeRegistry& types) {
    types.Describe<IHttpComponent>("IHttpComponent")
        .Method(
            "Post",
            [](IHttpComponent& http, const std::string& url, const Bytes& buffer) { http.Post(url, buffer); },
            kBound)
        .Method(
            "Post",
            [](IHttpComponent& http, const std::string& url, const FieldsInOrder& pairs,
               ActionOf<std::string> callback) { http.Post(url, pairs.fields, std::move(callback)); },
            kBound);

    types.DescribeStatic("GameConfig")
        .StaticProperty(
            "HttpUrl", [] { return GameConfig::Current().HttpUrl; },
            [](const std::string& url) { GameConfig::Current().HttpUrl = url; }, kBound)
        .StaticProperty(
            "TcpUrl", [] { return GameConfig::Current().TcpUrl; },
            [](const std::string& url) { GameConfig::Current().TcpUrl = url; }, kBound);

    types.Describe<PingProbe, Component>("PingProbe")
        .StaticMethod("CreatePing", &PingProbe::CreatePing, kBound)
        .StaticProperty("Timeout", &PingProbe::Timeout, &PingProbe::SetTimeout, kBound);
}

}  // namespace tarn
