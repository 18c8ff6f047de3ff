/*
 * Turns a platform's lower-case name into its enum value, and hands out the application and screen
 * records.
 */
#include "engine/base/application.h"

#include "engine/base/services.h"

namespace tarn {

std::optional<Platform> ParsePlatform(std::string_view name) {
    // Kept in the order of Platform, as the index becomes the value: "web" is at 4, which is
    // Platform::Web.
    constexpr std::string_view kNames[] = {"android", "iphone", "windows", "editor", "web", "linux"};
    const auto* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) return std::nullopt;
    return static_cast<Platform>(found - kNames);
}

Application& App() {
    return Service<Application>();
}

ScreenInfo& Screen() {
    return Service<ScreenInfo>();
}

}  // namespace tarn
