#include "app/serve/http_message.h"

#include "engine/base/strings.h"
#include "engine/web/url.h"

namespace tarn {

std::string HttpRequest::Header(std::string_view name) const {
    const auto found = headers.find(ToLower(name));
    return found == headers.end() ? "" : found->second;
}

std::string HttpRequest::FormField(std::string_view name) const {
    for (const auto& [field, value] : DecodeForm(body)) {
        if (field == name) return value;
    }
    return {};
}

}  // namespace tarn
