/*
 * Sends real web requests to a server over a temporary folder and compares status and body. The
 * first two tests run the server inside the test program through the fixture; the last starts
 * tarn-serve as a process of its own and also reads what it prints.
 */
#include "app/serve/local_server.h"

#include <csignal>

#include "app/serve/served_frame.h"
#include "engine/base/files.h"
#include "engine/web/web_request.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace tarn {
namespace {

using namespace std::string_literals;

// Returns the request it was given, now finished, so that a caller can go straight on to Status or
// Text.
std::shared_ptr<WebRequest> Waited(std::shared_ptr<WebRequest> request) {
    request->SendAndWait();
    return request;
}

class LocalServerThreads : public testing::Test {
protected:
    // The members exist before this body runs, so the server is built before its content folder
    // has any files.
    LocalServerThreads() {
        Files::Save(folder / "content/a/digits.dat", "0123456789");
        Files::Save(folder / "secret", "secret");
    }

    // Declared before the server, which takes a path in it, and therefore destroyed after it.
    TempFolder folder;
    LocalServer server{{.contentRoot = folder / "content", .knownVersions = {"1.0"}}};
};

TEST_F(LocalServerThreads, ServesContentWithRangesAndNothingOutsideItsRoot) {
    // The file has ten bytes, at 0 to 9. A range that ends too far is cut, so 8-99 gives "89",
    // while one that starts at 10 has nothing to give and is a 416. The last path leads to a file
    // that does exist beside the content folder, so its 403 is no mere failure to find it.
    const struct {
        std::string path, range;
        int status;
        std::string body;
    } cases[] = {
        {"/a/digits.dat?now", "", 200, "0123456789"},
        {"/a/digits.dat", "bytes=7-", 206, "789"},
        {"/a/digits.dat", "bytes=2-3", 206, "23"},
        {"/a/digits.dat", "bytes=8-99", 206, "89"},
        {"/a/digits.dat", "bytes=10-", 416, "416 Range Not Satisfiable\n"},
        {"/a", "", 404, "404 Not Found\n"},
        {"/a/..%2F..%2Fsecret", "", 403, "403 Forbidden\n"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.path + " " + one.range);
        const auto request = WebRequest::Get(server.Url(one.path));
        request->SetHeader("Range", one.range);
        EXPECT_EQ(Waited(request)->Status(), one.status);
        EXPECT_EQ(request->Text(), one.body);
    }
}

TEST_F(LocalServerThreads, ChecksVersions) {
    const auto check = [&](std::string frame) {
        return Waited(WebRequest::Post(server.Url("/check"), AsBytes(frame)));
    };
    // The version is a literal of its own because a hex escape takes in every hex digit that
    // follows: "\x03" would swallow the 1. The s suffix on the answer keeps its zero bytes, at the
    // first of which a plain literal would end.
    EXPECT_EQ(check(ServedFrame{511,
                                "\x0A\x01n\x12\x03"
                                "1.0"}
                        .Encode())
                  ->Text(),
              "\0\0\0\x0A\0\0\x02\0\x08\x01"s);
    EXPECT_EQ(check(ServedFrame{511,
                                "\x12\x03"
                                "2.0"}
                        .Encode())
                  ->Text(),
              "\0\0\0\x08\0\0\x02\0"s);
    // Five bytes, fewer than the eight of the shorter answer above.
    EXPECT_EQ(check("short")->Status(), 400);
}

TEST_F(LocalServerThreads, TheProgramPrintsItsAddressAndEachRequestAndStopsInOrder) {
    Process program({ProgramPath("tarn-serve"), folder / "content"});
    ASSERT_TRUE(program.WaitForOutput("/\n"));
    const std::string output = program.Output();
    // Cut before the last slash, since the paths added below bring their own.
    const std::string url = output.substr(output.find("http"), output.rfind('/') - output.find("http"));

    EXPECT_EQ(Waited(WebRequest::Get(url + "/a/digits.dat"))->Text(), "0123456789");
    Waited(WebRequest::PostForm(url + "/bridge/actionPointOption.do", {{"optionType", "8"}}));
    // Both lines are expected in this order, which holds because the first request is waited for
    // before the second is sent.
    EXPECT_TRUE(
        program.WaitForOutput("GET /a/digits.dat -> 200\n"
                              "POST /bridge/actionPointOption.do (action point 8) -> 200"));
    // Left unhandled, this signal would kill the process; a status of 0 asks for a normal exit.
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
}

}  // namespace
}  // namespace tarn
