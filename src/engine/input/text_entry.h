#pragma once

#include <string>

namespace tarn {

// What the window system does for text editing. The host provides it; without one the clipboard is the
// run's own.
class TextEntryDevice {
public:
    virtual ~TextEntryDevice() = default;

    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    // Starts or ends the on-screen keyboard and the input method.
    virtual void SetTyping(bool typing) = 0;
};

namespace Clipboard {
std::string Get();
void Set(std::string text);
}  // namespace Clipboard

}  // namespace tarn
