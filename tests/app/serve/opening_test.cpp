/*
 * Feeds the first bytes of a connection to RecogniseOpening and expects TLS, HTTP, frames, or no
 * answer while the bytes still fit more than one of them.
 */
#include "app/serve/opening.h"

#include <gtest/gtest.h>

namespace tarn {
namespace {

using namespace std::string_literals;

TEST(OpeningTest, TellsAGreetingAndARequestFromFramesThatStartAlike) {
    // The s suffix matters where a row holds zero bytes: "GET \0\0\0\x07" is eight bytes long, but
    // without it the string would end after four and be a different, undecided case.
    const struct {
        std::string bytes;
        std::optional<Opening> opening;
    } cases[] = {
        {"\x16\x03\x01\x02\x00\x01\x00\x01"s, Opening::Tls},
        {"\x16\x03\x03\x00\xF4\x01"s, Opening::Tls},
        {"GET /tarn/Android/1.0/ HTTP/1.1\r\n", Opening::Http},
        {"OPTIONS / HTTP/1.1\r\n", Opening::Http},
        // Frames of 369 MiB and of 1.1 GiB, whose ids give them away.
        {"\x16\x03\x01\x02\x00\x00\x03\xE9"s, Opening::Frames},
        {"GET \0\0\0\x07"s, Opening::Frames},
        {"\x16\x00\x00\x10\0\0\0\x01"s, Opening::Frames},
        {"\0\0\0\x08\0\0\0\x01"s, Opening::Frames},
        {"GETTINGS / "s, Opening::Frames},
        {"GO /", Opening::Frames},
        // Not yet told apart.
        {"", std::nullopt},
        {"\x16\x03\x01"s, std::nullopt},
        {"POST", std::nullopt},
        {"POST ", std::nullopt},
    };
    for (const auto& [bytes, opening] : cases) EXPECT_EQ(RecogniseOpening(bytes), opening) << bytes;
}

}  // namespace
}  // namespace tarn
