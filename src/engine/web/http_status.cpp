/*
 * Builds a status text from the code and a fixed table of reasons, with a general word for codes
 * that the table lacks.
 */
#include "engine/web/http_status.h"

#include <map>

namespace tarn {

std::string StatusText(int status) {
    static const std::map<int, const char*> kReasons = {
        {200, "OK"},
        {206, "Partial Content"},
        {302, "Found"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {408, "Request Timeout"},
        {416, "Range Not Satisfiable"},
        {429, "Too Many Requests"},
        {500, "Internal Server Error"},
        {502, "Bad Gateway"},
        {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
    };
    const auto found = kReasons.find(status);
    // Used for codes outside the table: 204 becomes "204 Status", 418 "418 Client Error" and 507
    // "507 Server Error".
    const char* general = status < 400 ? "Status" : status < 500 ? "Client Error" : "Server Error";
    return std::to_string(status) + " " + (found == kReasons.end() ? general : found->second);
}

}  // namespace tarn
