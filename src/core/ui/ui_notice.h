#pragma once

#include <string>

#include "engine/base/delegate.h"

namespace tarn {

// The start-up text table, in the player's language.
class StartupTexts {
public:
    virtual ~StartupTexts() = default;
    virtual std::string GetLanguageByID(int id) const = 0;
};

// The one modal notice, with a message and a confirm button.
namespace UINotice {

// `callBack` is called once, when the player has confirmed and the panel has closed. A notice that is still
// open is replaced, and its callback is never called.
void ShowNotice(const std::string& msg, Action callBack);

// For an error that contains "Disk full. Path": says so, and on confirmation deletes the file and quits with
// 1. A headless player does that at once. Any other error is ignored.
void ShowNotice_DiskFull(const std::string& errorMsg, const std::string& filePath);

}  // namespace UINotice
}  // namespace tarn
