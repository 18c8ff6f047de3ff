#include "net/types.h"

#include "engine/reflect/describe.h"
#include "net/game_config.h"
#include "net/http/http_component.h"
#include "net/ping_probe.h"

namespace tarn {

void DescribeNetTypes(TypeRegistry& types) {
    types.Describe<IHttpComponent>("IHttpComponent")
        .Method(
            "Post",
            [](IHttpComponent& http, const std::string& url, const Bytes& buffer) { http.Post(url, buffer); },
            kBound)
        .Method(
            "Post",
            [](IHttpComponent& http, const std::string& url, const std::map<std::string, std::string>& pairs,
               ActionOf<std::string> callback) {
                http.Post(url, FormFields(pairs.begin(), pairs.end()), std::move(callback));
            },
            kBound);

    types.DescribeStatic("GameConfig")
        .StaticProperty(
            "HttpUrl", [] { return GameConfig::Current().HttpUrl; },
            [](const std::string& url) { GameConfig::Current().HttpUrl = url; }, kBound)
        .StaticProperty(
            "TcpUrl", [] { return GameConfig::Current().TcpUrl; },
            [](const std::string& url) { GameConfig::Current().TcpUrl = url; }, kBound)
        .StaticProperty(
            "MaxFrameLength", [] { return GameConfig::Current().MaxFrameLength; },
            [](int length) { GameConfig::Current().MaxFrameLength = length; }, kBound);

    types.Describe<PingProbe, Component>("PingProbe")
        .StaticMethod("CreatePing", &PingProbe::CreatePing, kBound)
        .StaticProperty("Timeout", &PingProbe::Timeout, &PingProbe::SetTimeout, kBound);
}

}  // namespace tarn
