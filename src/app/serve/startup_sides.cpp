/*
 * Answers start-up's requests as plain functions, with no state kept between calls. Content comes
 * from files under a root, while the version check unwraps a frame from the body, parses the
 * message in it and wraps its answer the same way. Posts to the bridge are put into words here,
 * not answered.
 */
#include "app/serve/startup_sides.h"

#include <algorithm>

#include "app/serve/reply_writer.h"
#include "app/serve/served_frame.h"
#include "check_version.pb.h"
#include "engine/base/error.h"
#include "engine/base/files.h"

namespace tarn {

HttpReply AnswerContent(const HttpRequest& request, const std::filesystem::path& root) {
    const size_t name = request.path.find_first_not_of('/');
    if (root.empty() || name == request.path.npos) return ErrorPage(404);
    try {
        // The leading slashes are dropped, so "//a/b.txt" is looked up as "a/b.txt" under the
        // root. An Error from either call becomes a 403, a plain absence a 404.
        const auto file = Files::Inside(root, request.path.substr(name));
        return Files::Exists(file) ? HttpReply{.file = file} : ErrorPage(404);
    } catch (const Error&) {
        return ErrorPage(403);
    }
}

HttpReply AnswerCheck(const HttpRequest& request, const std::vector<std::string>& knownVersions) {
    constexpr int kQuestion = 511, kAnswer = 512;
    std::string_view body = request.body;
    // Take shortens this local view, not the request; bytes behind the first frame are ignored.
    const auto frame = ServedFrame::Take(body);
    Message::CheckVersionRq question;
    if (!frame || frame->id != kQuestion || !question.ParseFromString(frame->body)) return ErrorPage(400);

    Message::CheckVersionRs answer;
    answer.set_exist(knownVersions.empty() || std::ranges::count(knownVersions, question.version()) > 0);
    return {.body = ServedFrame{kAnswer, answer.SerializeAsString()}.Encode()};
}

std::string DescribeBridgePost(const HttpRequest& request) {
    if (request.path.ends_with("/actionPointOption.do"))
        return "action point " + request.FormField("optionType");
    if (request.path.ends_with("/client/error/push")) return "error report " + request.body.substr(0, 200);
    if (request.path == "/robot/send") return "robot message " + request.body.substr(0, 200);
    return {};
}

}  // namespace tarn
