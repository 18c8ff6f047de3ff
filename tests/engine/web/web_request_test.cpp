/*
 * Sends real requests to a small server on the same machine and checks addresses, bodies, errors,
 * redirects, certificates, limits and the reuse of connections. Transfers run beside the test's
 * thread, and a request normally becomes done while the engine steps, which is why Fetch steps
 * until then. Streamed requests hand their bytes to a shared receiver instead of keeping a body.
 * Faults set on the server cut or stall its answers, to reach states that a local transfer would
 * pass too quickly.
 */
#include "engine/web/web_request.h"

#include <atomic>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/application.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "support/engine_test.h"
#include "support/noise.h"
#include "support/trusted_server.h"

namespace tarn {
namespace {

using testing::HasSubstr;

// The count is atomic because tests read it while a transfer is still adding to it. The head is a
// plain field and is read after the request has ended.
struct CountingReceiver : WebReceiver {
    void OnHead(const AnswerHead& given) override { head = given; }
    void OnData(ByteView chunk) override {
        if (refuses) throw Error("No room");
        count += chunk.size();
    }

    AnswerHead head;
    std::atomic<size_t> count = 0;
    bool refuses = false;
};

class WebRequestThreads : public EngineTest {
protected:
    std::shared_ptr<WebRequest> Fetch(std::shared_ptr<WebRequest> request) {
        request->Send();
        // Even a request that cannot start, such as one with an empty address, reports its end in
        // a later step and not from within Send.
        EXPECT_FALSE(request->IsDone());
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
        return request;
    }
    std::shared_ptr<WebRequest> Fetch(std::string url) { return Fetch(WebRequest::Get(std::move(url))); }

    // Returned unsent, so that a test can still add headers or limits.
    std::shared_ptr<WebRequest> Streamed(std::string_view path) {
        auto request = WebRequest::Get(server.Url(path));
        request->SetReceiver(receiver);
        return request;
    }

    void Redirect(std::string path, std::string target) {
        // Captures by value, because the handler is called after this function has returned and
        // its arguments are gone.
        server.Handle(path, [=](const HttpRequest&) {
            return HttpReply{302, "moved", {{"Location", target}}};
        });
    }

    LocalServer server;
    std::shared_ptr<CountingReceiver> receiver = std::make_shared<CountingReceiver>();
};

TEST_F(WebRequestThreads, EscapesWhatCannotStandInAnAddress) {
    // The answer starts with a UTF-8 byte order mark, which Text leaves out.
    server.Answer("/海 图 100%.json", "\xEF\xBB\xBF{}");
    // The %20 is an escape already and stays as it is, while the percent sign before ".json" is
    // not one and must be escaped. In the query the spaces are escaped, but slashes and colons
    // stay.
    EXPECT_EQ(Fetch(server.Url("/海%20图 100%.json?1/2/2026 3:04:05 PM"))->Text(), "{}");
    EXPECT_EQ(server.Requests().at(0).query, "1/2/2026%203:04:05%20PM");
}

TEST_F(WebRequestThreads, PostsBytesFormsAndHeaders) {
    const std::string bytes = Noise(2 << 20);
    server.Handle("/echo", [](const HttpRequest& request) { return HttpReply{.body = request.body}; });
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both texts of two megabytes on a
    // failure.
    EXPECT_TRUE(AsText(Fetch(WebRequest::Post(server.Url("/echo"), AsBytes(bytes)))->Body()) == bytes);
    EXPECT_TRUE(Fetch(WebRequest::Post(server.Url("/echo"), {}))->Succeeded());

    const auto form = WebRequest::PostForm(server.Url("/echo"), {{"b", "1 & 2=\n空"}, {"a", ""}});
    // Header names ignore case, so this replaces the content type of the form instead of adding a
    // second one.
    form->SetHeader("content-type", "application/json");
    // A line break in the value would start another header.
    EXPECT_THROW(form->SetHeader("X-Id", "1\r\nX-Other: 2"), Error);
    // The fields keep their given order, a space becomes %20 and not a plus, and an empty value
    // keeps its "=".
    EXPECT_EQ(Fetch(form)->Text(), "b=1%20%26%202%3D%0A%E7%A9%BA&a=");
    EXPECT_EQ(server.Requests().at(1).method, "POST");
    EXPECT_EQ(server.Requests().at(2).Header("Content-Type"), "application/json");
}

TEST_F(WebRequestThreads, TellsErrorStatusesFromFailedTransfers) {
    const auto missing = Fetch(server.Url("/missing"));
    EXPECT_TRUE(missing->IsHttpError());
    EXPECT_THAT(missing->ErrorText(), HasSubstr("404 Not Found"));
    // An error status is still a complete answer, so its page can be read.
    EXPECT_EQ(missing->Text(), "404 Not Found\n");

    server.Answer("/cut", "0123456789");
    // The connection ends after 4 of the 10 promised bytes, which must not pass for a short but
    // complete answer.
    server.AddFault({.path = "/cut", .cutAfter = 4});
    // The temporary server is gone at the end of this statement, so nobody listens at its address
    // any more.
    const std::string refused = LocalServer().Url();
    for (const std::string& url :
         {server.Url("/cut"), refused, std::string(), std::string("ftp://127.0.0.1/")}) {
        EXPECT_TRUE(Fetch(url)->IsNetworkError()) << url;
    }
}

TEST_F(WebRequestThreads, ReadsLocalAddresses) {
    const std::string path = App().StreamingAssetsPath() + "/a b.dat";
    Files::Save(path, "shipped");
    // A plain path, a file address with a query that is not part of the name, and an address
    // inside the application's archive all lead to the same file.
    for (const std::string& url :
         {path, "file://" + path + "?1/2/2026", "jar:file://" + App().dataPath + "!/assets/a b.dat"}) {
        EXPECT_EQ(Fetch(url)->Text(), "shipped") << url;
    }
    const auto missing = Fetch("file://" + path + ".not");
    // A missing local file is reported like a missing page, so callers need no second kind of
    // check.
    EXPECT_TRUE(missing->IsHttpError());
    EXPECT_THAT(missing->ErrorText(), HasSubstr("404 Not Found"));
}

TEST_F(WebRequestThreads, FollowsRedirectsButNeverToAFile) {
    Files::Save(folder / "secret", "secret");
    server.Answer("/new", "here");
    Redirect("/old", "/new");
    Redirect("/evil", "file://" + folder / "secret");
    EXPECT_EQ(Fetch(server.Url("/old"))->Text(), "here");
    const auto evil = Fetch(server.Url("/evil"));
    EXPECT_TRUE(evil->IsNetworkError());
    // The file exists and could be read directly, so the empty text shows that the redirect was
    // not followed.
    EXPECT_EQ(evil->Text(), "");
}

TEST_F(WebRequestThreads, VerifiesCertificateAndHostName) {
    server.Answer("/", "secure");
    const std::string url = ReplaceAll(server.Url(), "http:", "https:");
    EXPECT_TRUE(Fetch(url)->IsNetworkError());
    // The same address fails before this object exists and works while it lives. The name
    // "localhost" leads to the same machine but is not the one the certificate was made for.
    const TrustedServer trusted(server);
    EXPECT_EQ(Fetch(url)->Text(), "secure");
    EXPECT_TRUE(Fetch(ReplaceAll(url, "127.0.0.1", "localhost"))->IsNetworkError());
}

TEST_F(WebRequestThreads, StreamsWithoutAnyFrame) {
    constexpr size_t kSize = 8 << 20;
    server.Answer("/big", Noise(kSize));
    const auto request = Streamed("/big");
    request->SetHeader("Range", "bytes=100-");
    // The loop below waits without a single Step, so the bytes have to arrive on another thread.
    request->Send();
    while (receiver->count < kSize - 100) std::this_thread::yield();

    ASSERT_TRUE(StepUntil([&] { return request->Succeeded(); }));
    // The range leaves out the first 100 bytes, yet the head still tells the length of the whole
    // file.
    EXPECT_EQ(receiver->head.rangeStart, 100);
    EXPECT_EQ(receiver->head.wholeLength, kSize);
    EXPECT_TRUE(request->Body().empty());
}

TEST_F(WebRequestThreads, AReceiverGetsNoErrorPageAndCanFailTheRequest) {
    EXPECT_TRUE(Fetch(Streamed("/missing"))->IsHttpError());
    EXPECT_EQ(receiver->count, 0u);

    server.Answer("/file", "content");
    // What the receiver throws in OnData ends the request, and its message becomes the error text.
    receiver->refuses = true;
    EXPECT_EQ(Fetch(Streamed("/file"))->ErrorText(), "No room");
}

TEST_F(WebRequestThreads, AbortEndsAtOnceAndSilencesTheReceiver) {
    server.Answer("/slow", Noise(1000));
    server.AddFault({.stallAfter = 250});
    const auto request = Streamed("/slow")->Send();
    ASSERT_TRUE(StepUntil([&] { return receiver->count == 250; }));
    // 250 of 1000 bytes have come before the stall.
    EXPECT_EQ(request->Progress(), 0.25f);

    request->Abort();
    // No Step lies between the two calls: the request has ended when Abort returns.
    EXPECT_TRUE(request->IsNetworkError());
    server.ClearFaults();
    // A whole further transfer gives late bytes of the aborted one time to arrive. The count below
    // shows that none did.
    EXPECT_TRUE(Fetch(server.Url("/slow"))->Succeeded());
    EXPECT_EQ(receiver->count, 250u);
}

TEST_F(WebRequestThreads, AStallLimitEndsATransferThatReceivesNothingForThatLong) {
    server.Answer("/slow", Noise(1000));
    server.AddFault({.stallAfter = 250});
    const auto request = Streamed("/slow");
    // A limit of zero is refused at once, before the request is sent.
    EXPECT_THROW(request->SetStallLimit(0), Error);
    request->SetStallLimit(1);
    const double started = Time::Real();
    Fetch(request);
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_THAT(request->ErrorText(), HasSubstr("too slow"));
    // The limit counts from the last byte received, so the request cannot end sooner than a second
    // after its start.
    EXPECT_GE(Time::Real() - started, 1);
    EXPECT_EQ(receiver->count, 250u);
    server.ClearFaults();
}

TEST_F(WebRequestThreads, APollSeesATransferEndedWithinTheFrame) {
    server.Answer("/file", "content");
    const auto request = WebRequest::Get(server.Url("/file"))->Send();
    // Poll takes the place of Step here, and the 20 seconds keep a request that never ends from
    // hanging the test.
    for (const double giveUp = Time::Real() + 20; !request->Poll() && Time::Real() < giveUp;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(request->Succeeded());
    EXPECT_EQ(request->Text(), "content");
}

// A bare server that counts its connections and answers every request on them.
TEST_F(WebRequestThreads, RequestsOneAfterAnotherShareAConnection) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system pick a free one, which getsockname reads back below for the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof(address);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(listener, 8), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::atomic<int> connections = 0, latest = -1;
    std::jthread serving([&] {
        // Connections are served one after another. A read of 0 means that the client has closed
        // and ends the inner loop, and a failing accept ends the thread.
        for (int client; (client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            ++connections;
            latest = client;
            std::string asked;
            for (char piece[4096]; const ssize_t count = read(client, piece, sizeof(piece));) {
                if (count < 0) break;
                asked.append(piece, static_cast<size_t>(count));
                // A request may arrive in pieces, or several in one read, so the text is kept
                // until a blank line ends a request and just the answered part is erased.
                for (size_t end; (end = asked.find("\r\n\r\n")) != asked.npos; asked.erase(0, end + 4)) {
                    const std::string_view reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
                    EXPECT_EQ(write(client, reply.data(), reply.size()), std::ssize(reply));
                }
            }
            close(client);
        }
    });

    const std::string url = fmt::format("http://127.0.0.1:{}/file", ntohs(address.sin_port));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Fetch(url)->Text(), "ok");
    EXPECT_EQ(connections, 1);
    // The client may keep its connection open for reuse, so the thread would stay in read. The
    // first shutdown wakes it there, the second makes accept fail. The listener is closed after
    // the join, when the thread no longer uses it.
    shutdown(latest, SHUT_RDWR);
    shutdown(listener, SHUT_RDWR);
    serving.join();
    close(listener);
}

TEST_F(WebRequestThreads, CanBeForgottenOrWaitedForOnAnotherThread) {
    // The returned pointer is dropped at once, and the request must reach the server all the same.
    WebRequest::Get(server.Url("/forgotten"))->Send();
    EXPECT_TRUE(StepUntil([&] { return server.Requests("/forgotten").size() == 1; }));

    const auto blocking = WebRequest::PostForm(server.Url("/game/form"), {{"name", "Ada"}});
    // This thread waits in join and runs no steps, so SendAndWait has to finish without them.
    std::thread([&] { blocking->SendAndWait(); }).join();
    EXPECT_EQ(blocking->Text(), "Welcome aboard, Ada!");
}

}  // namespace
}  // namespace tarn
