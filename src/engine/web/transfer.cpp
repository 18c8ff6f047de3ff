/*
 * Takes one answer from the thread that carries it, first the head, then chunks, then End, and
 * hands it to the receiver or gathers it in outcome. Calls into the receiver run inside Deliver
 * under a lock, which is what lets Cancel wait for one. End sets ended_ last, so a thread that
 * sees HasEnded() can read a finished outcome.
 */
#include "engine/web/transfer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/web/http_status.h"

namespace tarn {

template <class Call>
bool Transfer::Deliver(Call call) {
    if (cancelled_) return false;
    const std::lock_guard lock(delivering_);
    // Looks again under the lock, as Cancel may have set the flag since the first look. Once
    // Cancel has returned, no new call starts.
    if (cancelled_) return false;
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        outcome.error = failure.what();
        return false;
    }
}

bool Transfer::TakeHead(const AnswerHead& head) {
    outcome.status = head.status;
    expected_ = head.contentLength.value_or(0);
    return Deliver([&] {
        if (receiver) receiver->OnHead(head);
    });
}

bool Transfer::TakeData(ByteView chunk) {
    received_ += std::ssize(chunk);
    return Deliver([&] {
        if (!receiver) {
            outcome.body.insert(outcome.body.end(), chunk.begin(), chunk.end());
        } else if (outcome.status / 100 == 2) {
            // With a receiver, the body of a 404 is counted in received_ but goes nowhere.
            receiver->OnData(chunk);
        }
    });
}

void Transfer::End(std::string transportError) {
    // A receiver's own error explains more than the transport's report of having been stopped.
    if (outcome.error.empty()) outcome.error = std::move(transportError);
    if (outcome.error.empty() && outcome.status >= 400) {
        outcome.isHttpError = true;
        outcome.error = "HTTP " + StatusText(outcome.status);
    }
    ended_ = true;
}

void Transfer::ReadFile(const std::string& path) {
    std::error_code missing;
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path, missing));
    if (missing) {
        // End makes the error text from this status, so a missing file reads like a server's 404.
        TakeHead({.status = 404});
        return End();
    }

    std::ifstream file(path, std::ios::binary);
    if (!file) return End("Cannot open " + path);
    bool wanted = TakeHead({.status = 200, .contentLength = size});
    // A file of 600 KiB comes as 256, 256 and 88 KiB. The short last read fails the stream, but
    // gcount() still gives its size; the read after it gives 0 and ends the loop.
    std::string chunk(std::clamp<std::int64_t>(size, 1, 256 << 10), '\0');
    while (wanted && file.read(chunk.data(), std::ssize(chunk)).gcount() > 0) {
        wanted = TakeData(AsBytes(chunk).first(file.gcount()));
    }
    End(file.bad() ? "Cannot read " + path : "");
}

void Transfer::Cancel() {
    cancelled_ = true;
    const std::lock_guard wait(delivering_);
}

float Transfer::Progress() const {
    const std::int64_t expected = expected_;
    return expected > 0 ? static_cast<float>(std::min(1.0, static_cast<double>(received_) / expected)) : 0;
}

}  // namespace tarn
