#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace tarn {

// A run-time value, so that every platform's branch runs on any machine. Editor is the editor on Windows.
enum class Platform { Android, IPhone, Windows, Editor, Web, Linux };

// From the lower-case name: "android", "iphone" and so on.
std::optional<Platform> ParsePlatform(std::string_view name);

// What is being run, and where. The player fills it in before the first scene; reach it with App().
struct Application {
    Platform platform = Platform::Android;
    std::string identifier, productName, version;
    std::string systemLanguage = "en";  // a tag such as "de" or "zh-TW"

    // Absolute and without a trailing slash.
    std::string dataPath;  // the application's own folder
    std::string persistentDataPath;

    bool isHeadless = false;
    bool isPlaying = true;          // false while content is only previewed, as in an editor
    int targetFrameRate = 60;       // 0 or less for as fast as it goes
    std::optional<int> exitStatus;  // set once quitting has been asked for

    std::string StreamingAssetsPath() const { return dataPath + "/StreamingAssets"; }
    // The run ends after this frame.
    void Quit(int status = 0) { exitStatus = std::max(status, exitStatus.value_or(0)); }
};

Application& App();

// The size of what is drawn to, in pixels. The window keeps it current; reach it with Screen().
struct ScreenInfo {
    int width = 1280, height = 720;

    Vector2 Size() const { return {width, height}; }
};

ScreenInfo& Screen();

}  // namespace tarn
