#include "app/serve/reply_writer.h"

#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/web/http_status.h"

namespace tarn {
namespace {

constexpr std::int64_t kChunk = 256 << 10;

std::unique_ptr<std::istream> OpenBody(const HttpReply& reply) {
    if (reply.file.empty()) return std::make_unique<std::istringstream>(reply.body);
    return std::make_unique<std::ifstream>(reply.file, std::ios::binary);
}

}  // namespace

HttpReply ErrorPage(int status) {
    return {.status = status, .body = StatusText(status) + "\n"};
}

ReplyWriter::ReplyWriter(const HttpRequest& request, HttpReply reply, Fault fault)
    : reply_(std::move(reply)), fault_(std::move(fault)), headOnly_(request.method == "HEAD") {
    length_ = reply_.file.empty() ? reply_.body.size() : std::filesystem::file_size(reply_.file);
    if (request.method == "GET" && reply_.status == 200 && !fault_.ignoreRange) {
        SelectRange(request.Header("Range"));
    }
}

// "bytes=FIRST-" or "bytes=FIRST-LAST". Any other form is ignored, as a server may.
void ReplyWriter::SelectRange(std::string_view range) {
    constexpr std::string_view kUnit = "bytes=";
    if (!range.starts_with(kUnit)) return;
    const auto ends = Split(range.substr(kUnit.size()), "-");
    if (ends.size() != 2) return;
    const std::int64_t size = length_;
    const auto first = ParseLong(ends[0]), last = ends[1].empty() ? INT64_MAX : ParseLong(ends[1]);
    if (!first || !last || *last < *first) return;

    if (*first >= size - fault_.shiftRange) {
        reply_ = ErrorPage(416);
        reply_.headers["Content-Range"] = fmt::format("bytes */{}", size);
        length_ = std::ssize(reply_.body);
        return;
    }
    first_ = std::max<std::int64_t>(*first + fault_.shiftRange, 0);
    length_ = std::clamp(*last, first_, size - 1) - first_ + 1;
    reply_.status = 206;
    reply_.headers["Content-Range"] = fmt::format("bytes {}-{}/{}", first_, first_ + length_ - 1, size);
}

std::string ReplyWriter::Head() const {
    std::string head = fmt::format("HTTP/1.1 {}\r\n", StatusText(reply_.status));
    for (const auto& [name, value] : reply_.headers) head += fmt::format("{}: {}\r\n", name, value);
    head += fault_.omitLength ? "Connection: close" : fmt::format("Content-Length: {}", length_);
    return head + "\r\n\r\n";
}

bool ReplyWriter::WriteTo(Peer& peer, const std::function<bool()>& stall) const {
    if (!peer.Write(Head())) return false;
    const auto body = OpenBody(reply_);
    body->seekg(first_);

    const std::int64_t rate = fault_.bytesPerSecond;
    const std::int64_t step = rate > 0 ? std::clamp<std::int64_t>(rate / 50, 1, kChunk) : kChunk;
    std::string chunk;
    for (std::int64_t sent = 0; sent < length_ && !headOnly_; sent += std::ssize(chunk)) {
        if (sent == fault_.stallAfter && !stall()) return false;
        if (sent == fault_.cutAfter) return false;

        std::int64_t end = std::min(length_, sent + step);
        for (const auto& mark : {fault_.stallAfter, fault_.cutAfter}) {
            if (mark > sent) end = std::min(end, *mark);
        }
        chunk.resize(end - sent);
        if (!body->read(chunk.data(), std::ssize(chunk))) return false;
        if (sent == 0 && fault_.corrupt) chunk[0] = static_cast<char>(~chunk[0]);
        if (!peer.Write(chunk)) return false;
        if (rate > 0) std::this_thread::sleep_for(std::chrono::duration<double>(1.0 * chunk.size() / rate));
    }
    return !fault_.omitLength;
}

}  // namespace tarn
