#pragma once

#include "app/serve/local_server.h"
#include "app/serve/served_frame.h"
#include "net/network_members.h"
#include "support/engine_test.h"
#include "support/framework.h"

namespace tarn {

// Writes down what the script would hear, as "event 5", "tcp 7 BODY" or "http 7 BODY". A frame whose body is
// "throw" makes it throw afterwards.
class RecordingInbox final : public NetworkInbox {
public:
    void OnEvent(int eventID) override { heard.push_back(fmt::format("event {}", eventID)); }
    void OnNetworkReceive(int id, Value body) override { Record("tcp", id, body); }
    void OnHttpReceive(int id, Value body) override { Record("http", id, body); }

    std::vector<std::string> heard;

private:
    void Record(std::string_view road, int id, const Value& body) {
        const Bytes* bytes = body.GetIf<Bytes>();
        const std::string text = bytes ? std::string(AsText(*bytes)) : body.ToString();
        heard.push_back(fmt::format("{} {} {}", road, id, text));
        if (text == "throw") throw Error("The handler failed");
    }
};

// A registry without a script.
class NetworkTest : public EngineTest {
protected:
    void StartWithoutScript() {
        Provide<ScriptHostSupplier>(nullptr);
        Provide<NetworkSupplier>(std::make_shared<NetworkMembers>(inbox));
        StartRegistry();
    }

    static std::string Frame(int id, std::string body) { return ServedFrame{id, std::move(body)}.Encode(); }

    // What has been heard since the last call, once that is `count` things or more.
    std::vector<std::string> Heard(size_t count = 0) {
        EXPECT_TRUE(inbox->heard.size() >= count || StepUntil([&] { return inbox->heard.size() >= count; }));
        return std::exchange(inbox->heard, {});
    }

    std::shared_ptr<RecordingInbox> inbox = std::make_shared<RecordingInbox>();
};

}  // namespace tarn
