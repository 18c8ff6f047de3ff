#include "core/ui/startup_failure.h"

#include "core/ui/ui_notice.h"
#include "core/ui/ui_root.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/services.h"

namespace tarn {
namespace {

// A later fault would only replace the reason that stopped start-up in the first place.
struct FailureShown {
    bool shown = false;
};

}  // namespace

void FailStartup(std::string_view reason) {
    const std::string message = fmt::format("The game cannot start: {}", reason);
    Log::Error("{}", message);
    if (App().isHeadless || !UIRoot::Instance || !UIRoot::Instance->TrNoticeCanvas) return App().Quit(1);
    if (std::exchange(Service<FailureShown>().shown, true)) return;
    try {
        UINotice::ShowNotice(message, [] { App().Quit(1); });
    } catch (const std::exception& error) {
        Log::Error("The notice cannot be shown: {}", error.what());
        App().Quit(1);
    }
}

}  // namespace tarn
