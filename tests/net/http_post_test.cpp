#include "net/game_config.h"
#include "net/http/http_post_component.h"
#include "network_test.h"
#include "startup/launch/launch.h"
#include "support/test_script.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HttpPostThreads : public NetworkTest {
protected:
    HttpPostThreads() {
        StartWithoutScript();
        GameConfig::Current().HttpUrl = server.Url("/game/");
        EventBus().RegisterEvent(TFW::Http_Post_Send, Action([this] { ++announced; }));
    }

    static IHttpComponent& Http() { return RequireTFWComponent<IHttpComponent>(); }

    LocalServer server;
    int announced = 0;
};

TEST_F(HttpPostThreads, ARawReplyIsFramedAndItsTailJoinsTheNext) {
    Http().Post("frames", ToBytes(Frame(1, "a") + Frame(1001, "Ada")));
    EXPECT_EQ(announced, 1);
    EXPECT_THAT(Heard(2), ElementsAre("http 2 a", "http 1002 Welcome aboard, Ada!"));

    const std::string split = Frame(4, "split");
    server.Answer("/game/head", Frame(3, "") + split.substr(0, 2));
    server.Answer("/game/rest", split.substr(2));
    Http().Post("head", Bytes());
    EXPECT_THAT(Heard(1), ElementsAre("http 3 "));
    Http().Post("rest", Bytes());
    EXPECT_THAT(Heard(1), ElementsAre("http 4 split"));
}

TEST_F(HttpPostThreads, AFailedRawPostComesBackOnlyWithTheTestServerType) {
    auto& launch = Spawn<Launch>();
    launch.SetEnabled(false);

    launch.ServerType = Launch::EditorServerType::Pre;
    Http().Post("missing", ToBytes(Frame(1, "own")));
    ASSERT_TRUE(StepUntil([&] { return log.Has("SendHttpPost=HTTP 404 Not Found"); }));
    EXPECT_THAT(Heard(), IsEmpty());

    launch.ServerType = Launch::EditorServerType::Test;
    Http().Post("missing", ToBytes(Frame(1, "own")));
    EXPECT_THAT(Heard(1), ElementsAre("http 1 own"));
}

TEST_F(HttpPostThreads, AFormsReplyGoesToTheCallbackAndThenTheScriptEvenAfterAnError) {
    Http().Post("form", {{"name", "郑和 & co"}}, [&](std::string text) { inbox->heard.push_back(text); });
    EXPECT_THAT(Heard(2), ElementsAre("Welcome aboard, 郑和 & co!", "http -100 Welcome aboard, 郑和 & co!"));
    Http().Post("missing", {}, nullptr);
    EXPECT_THAT(Heard(1), ElementsAre("http -100 404 Not Found\n"));
    EXPECT_EQ(announced, 2);
}

TEST_F(HttpPostThreads, AScriptsFormGoesOutInTheOrderOfItsFields) {
    TestScript script(R"cs(
        static void Post() => GameMain.Instance.GetTFWComponent<IHttpComponent>().Post("form",
            new Dictionary<string, string> { { "name", "Zheng He" }, { "fleet", "treasure" }, { "age", "34" } }, null);
    )cs");
    script.Call("Post");
    Heard(1);
    ASSERT_EQ(server.Requests("/game/form").size(), 1u);
    EXPECT_EQ(server.Requests("/game/form")[0].body, "name=Zheng%20He&fleet=treasure&age=34");
}

TEST_F(HttpPostThreads, AGetTaskTakesItsAddressAsItIs) {
    server.Answer("/news", "calm");
    for (const char* path : {"/news", "/missing"}) {
        GameMain::Instance()->StartTask(HttpPostComponent::SendHttpRequest(
            7, server.Url(path), [&](int id, Bytes body) { inbox->OnHttpReceive(id, body); },
            [&](int id, std::string error) { inbox->OnHttpReceive(-id, error); }));
    }
    EXPECT_THAT(Heard(2), testing::UnorderedElementsAre("http 7 calm", "http -7 HTTP 404 Not Found"));
}

}  // namespace
}  // namespace tarn
