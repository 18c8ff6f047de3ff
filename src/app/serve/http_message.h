#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace tarn {

struct HttpRequest {
    std::string method;
    std::string path;                            // decoded, from its leading slash on
    std::string query;                           // as it was sent, without the '?'
    std::map<std::string, std::string> headers;  // by lower-case name
    std::string body;

    // Both are empty when absent. A header's name may be in any case.
    std::string Header(std::string_view name) const;
    std::string FormField(std::string_view name) const;
};

struct HttpReply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    // When set, this file is the body. A GET's "Range" applies to either kind of body.
    std::filesystem::path file;
};

// Something that goes wrong with the answers to chosen requests. Offsets count the body bytes of one answer.
struct Fault {
    std::string path;  // it hits requests whose path holds this text
    int times = 1;     // this many of them; negative for all

    int status = 0;                          // an error page with this status instead of the answer
    bool ignoreRange = false;                // the whole file, with status 200
    std::int64_t shiftRange = 0;             // a range that starts this much later than asked
    bool omitLength = false;                 // no "Content-Length": the body ends with the connection
    bool corrupt = false;                    // the body's first byte is inverted
    std::int64_t bytesPerSecond = 0;         // a slow body
    std::optional<std::int64_t> cutAfter;    // the connection is closed here
    std::optional<std::int64_t> stallAfter;  // nothing more is sent until the faults are cleared
};

}  // namespace tarn
