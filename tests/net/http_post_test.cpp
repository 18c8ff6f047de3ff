/*
 * Sends posts over real loopback connections and compares what comes back with the lines a
 * recording inbox writes down. A post goes out through the HTTP component, the test steps the
 * engine until enough lines are there, and Heard takes them, so each check sees just what came
 * since the last one. LocalServer answers the ordinary cases by path. RawServer stands in where
 * the reply has to be malformed or the connection must stay open after it.
 */
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/game_config.h"
#include "net/http/http_post_component.h"
#include "network_test.h"
#include "startup/launch/launch.h"
#include "support/test_script.h"

namespace tarn {
namespace {

// Answers one request with bytes of its own, and holds the connection open until it goes.
class RawServer {
public:
    explicit RawServer(std::string answer) : answer_(std::move(answer)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        // The port is left out and so is zero, which lets the system pick a free one; getsockname
        // then reads it back for Url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        // Listening starts before the constructor returns, so a client may connect before the
        // thread has reached accept: the connection waits in the queue.
        listen(listener_, 1);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::jthread([this](std::stop_token stop) {
            const int peer = accept(listener_, nullptr, nullptr);
            std::string request(4096, '\0');
            [[maybe_unused]] const auto read = recv(peer, request.data(), request.size(), 0);
            // With MSG_NOSIGNAL a client that has already hung up makes send fail, where SIGPIPE
            // would end the whole test process.
            [[maybe_unused]] const auto sent = send(peer, answer_.data(), answer_.size(), MSG_NOSIGNAL);
            while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            close(peer);
        });
    }
    ~RawServer() {
        // If no client ever came, the thread is still blocked in accept, which a stop request
        // can't interrupt. Shutting the listener down wakes it on Linux, and the join below can
        // then finish.
        shutdown(listener_, SHUT_RDWR);
        thread_.request_stop();
        thread_.join();
        close(listener_);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/", port_); }

private:
    std::string answer_;
    int listener_ = -1, port_ = 0;
    std::jthread thread_;
};

using testing::ElementsAre;
using testing::IsEmpty;

class HttpPostThreads : public NetworkTest {
protected:
    // The members are built before this body runs, so the server already has its port when its
    // address becomes the base that "frames" or "form" is added to.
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
    // The event has been raised by the time Post returns, before any step, and once for the post,
    // not once for each of its two frames.
    EXPECT_EQ(announced, 1);
    EXPECT_THAT(Heard(2), ElementsAre("http 2 a", "http 1002 Welcome aboard, Ada!"));

    // The first reply holds a whole frame with an empty body and two bytes of the next. Only "http
    // 3 " may be heard then. The two bytes must be kept until the second reply brings the rest, or
    // that reply would be read from the middle of a frame.
    const std::string split = Frame(4, "split");
    server.Answer("/game/head", Frame(3, "") + split.substr(0, 2));
    server.Answer("/game/rest", split.substr(2));
    Http().Post("head", Bytes());
    EXPECT_THAT(Heard(1), ElementsAre("http 3 "));
    Http().Post("rest", Bytes());
    EXPECT_THAT(Heard(1), ElementsAre("http 4 split"));
}

// While the server holds the connection open: what it announces never decides what is taken.
TEST_F(HttpPostThreads, ARawReplyEndsAtOnceAtALengthAboveTheLimit) {
    const std::string head = "HTTP/1.1 200 OK\r\n", good = Frame(1, "a");
    for (const auto& [answer, expected, error] : {
             std::tuple(head + "Content-Length: 4611686018427387904\r\n\r\n" + good,
                        std::vector<std::string>{}, "The reply announces 4611686018427387904 bytes"),
             std::tuple(head + "Connection: close\r\n\r\n" + good + "\x7F\xFF\xFF\xFF\0\0\0\1" + "more",
                        std::vector<std::string>{"http 1 a"},
                        "The reply announces a frame longer than any may be"),
         }) {
        const RawServer raw(answer);
        GameConfig::Current().HttpUrl = raw.Url();
        Http().Post("frames", Bytes());
        // The server closes only when `raw` goes out of scope, after these checks. A client that
        // waited for the announced bytes or for the end of the connection would never log the
        // error here.
        ASSERT_TRUE(StepUntil([&] { return log.Has(error); })) << error;
        EXPECT_EQ(Heard(), expected);
        log.Take(LogType::Error);
    }
}

TEST_F(HttpPostThreads, AFailedRawPostComesBackOnlyWithTheTestServerType) {
    auto& launch = Spawn<Launch>();
    launch.SetEnabled(false);

    launch.ServerType = Launch::EditorServerType::Pre;
    Http().Post("missing", ToBytes(Frame(1, "own")));
    // Waiting for the logged failure first gives the empty inbox below its meaning: the reply has
    // been dealt with, not merely delayed.
    ASSERT_TRUE(StepUntil([&] { return log.Has("SendHttpPost=HTTP 404 Not Found"); }));
    EXPECT_THAT(Heard(), IsEmpty());

    launch.ServerType = Launch::EditorServerType::Test;
    Http().Post("missing", ToBytes(Frame(1, "own")));
    // The posted frame itself comes back, with its id still 1; a frame the server had answered
    // would carry 2.
    EXPECT_THAT(Heard(1), ElementsAre("http 1 own"));
}

TEST_F(HttpPostThreads, AFormsReplyGoesToTheCallbackAndThenTheScriptEvenAfterAnError) {
    // The ampersand has to be escaped in the form, or the field would end at it and the greeting
    // would lose "& co".
    Http().Post("form", {{"name", "郑和 & co"}}, [&](std::string text) { inbox->heard.push_back(text); });
    EXPECT_THAT(Heard(2), ElementsAre("Welcome aboard, 郑和 & co!", "http -100 Welcome aboard, 郑和 & co!"));
    Http().Post("missing", {}, nullptr);
    EXPECT_THAT(Heard(1), ElementsAre("http -100 404 Not Found\n"));
    EXPECT_EQ(announced, 2);
}

// Left out of the thread sanitizer's runs, as the tests of the script are: the interpreter stops its threads
// with signals, which that sanitizer holds back, and unloading the script's domain under it can then hang.
class HttpPostScript : public HttpPostThreads {};

TEST_F(HttpPostScript, AScriptsFormGoesOutInTheOrderOfItsFields) {
    // The fields are in neither alphabetical nor reverse order, so a sorted container on the way
    // would change the body.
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
        // The address is complete and isn't joined to HttpUrl. Both tasks run at once and may end
        // in either order. The error callback negates the id, so 7 and -7 tell the two roads
        // apart.
        GameMain::Instance()->StartTask(HttpPostComponent::SendHttpRequest(
            7, server.Url(path), [&](int id, Bytes body) { inbox->OnHttpReceive(id, body); },
            [&](int id, std::string error) { inbox->OnHttpReceive(-id, error); }));
    }
    EXPECT_THAT(Heard(2), testing::UnorderedElementsAre("http 7 calm", "http -7 HTTP 404 Not Found"));
}

}  // namespace
}  // namespace tarn
