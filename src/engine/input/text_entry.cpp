/*
 * Looks for the host's device afresh on each read and write, and falls back on a string held as a
 * service, so text set without a device can still be read back.
 */
#include "engine/input/text_entry.h"

#include "engine/base/services.h"

namespace tarn::Clipboard {
namespace {

struct OwnClipboard {
    std::string text;
};

}  // namespace

std::string Get() {
    auto* device = Provided<TextEntryDevice>();
    return device ? device->ClipboardText() : Service<OwnClipboard>().text;
}

void Set(std::string text) {
    if (auto* device = Provided<TextEntryDevice>()) return device->SetClipboardText(text);
    Service<OwnClipboard>().text = std::move(text);
}

}  // namespace tarn::Clipboard
