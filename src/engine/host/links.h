#pragma once

#include <string>
#include <string_view>

namespace tarn {

// Shows web pages. Provide one to take the system browser's place.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void Open(const std::string& url) = 0;
};

// Opens an "http://" or "https://" address in the browser; no shell sees it. Anything else is refused with
// an error line, because links come from servers. A headless player only logs the address.
void OpenLink(std::string_view url);

}  // namespace tarn
