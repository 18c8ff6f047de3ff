/*
 * Checks a link's scheme, escapes the address and passes it to the provided Browser, or to
 * SystemBrowser if there is none.
 */
#include "engine/host/links.h"

#include <SDL.h>

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/host/stand_in.h"
#include "engine/web/url.h"

namespace tarn {
namespace {

class SystemBrowser final : public Browser {
public:
    void Open(const std::string& url) override {
        Log::Info("Opening the link {}", url);
        // SDL_OpenURL returns 0 on success.
        if (App().isHeadless || SDL_OpenURL(url.c_str()) == 0) return;
        Log::Error("The link {} cannot be opened: {}", url, SDL_GetError());
    }
};

}  // namespace

void OpenLink(std::string_view url) {
    const std::string lowered = ToLower(url);
    if (!lowered.starts_with("http://") && !lowered.starts_with("https://")) {
        return Log::Error("The link \"{}\" is no web address, so it is not opened", url);
    }
    ProvidedOr<Browser, SystemBrowser>().Open(EscapeUrl(url));
}

}  // namespace tarn
