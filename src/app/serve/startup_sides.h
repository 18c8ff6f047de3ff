#pragma once

#include <vector>

#include "app/serve/http_message.h"

// The servers that start-up talks to.
namespace tarn {

HttpReply AnswerContent(const HttpRequest& request, const std::filesystem::path& root);

// With no known versions, every version exists.
HttpReply AnswerCheck(const HttpRequest& request, const std::vector<std::string>& knownVersions);

// What an action point or an error report says, in a few words; empty for any other request.
std::string DescribeBridgePost(const HttpRequest& request);

}  // namespace tarn
