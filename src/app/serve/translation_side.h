#pragma once

#include <string>

#include "app/serve/http_message.h"

namespace tarn {

// Stands in for the cloud translation service at "/api/v3/translate". It accepts a request only when it is
// signed with the account's key, names the account and was signed within a quarter of an hour of now.
// It then translates from a small glossary of the sample's words, between "zh" and "en"; any other text or
// pair comes back as it was sent. Any thread may call it.
class TranslationSide {
public:
    struct Account {
        std::string appId;
        std::string secretKey;  // its text is the signing key
    };

    explicit TranslationSide(Account account) : account_(std::move(account)) {}
    // From a settings file that holds "appId" and "secretKey".
    static TranslationSide FromSettings(const std::string& json);

    HttpReply operator()(const HttpRequest& request) const;

private:
    std::string Refusal(const HttpRequest& request) const;

    Account account_;
};

}  // namespace tarn
