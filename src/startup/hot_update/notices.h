#pragma once

#include <functional>
#include <string>

#include "engine/base/task.h"
#include "startup/hot_update/startup_text.h"

// The waits with which start-up answers a failure.
namespace tarn {

// Shows the notice, and ends when the player has confirmed it.
Task AwaitNotice(StartupText text);

// The same for a file that could not be fetched or written. When the disk is full it never ends: the writer
// has shown the notice for that, and confirming it quits.
Task AwaitFileNotice(std::string error);

// Runs `write` until it succeeds, with that notice after each failure.
Task WriteUntilDone(std::string path, std::function<void()> write);

}  // namespace tarn
