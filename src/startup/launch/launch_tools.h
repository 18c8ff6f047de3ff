#pragma once

#include <string>

namespace tarn {

class SceneObject;

// The diagnostics that start-up installs, which lie above it. Without a provider it runs without them.
class LaunchTools {
public:
    virtual ~LaunchTools() = default;

    // Each adds its component to the launch's own object.
    virtual void AddFrameRateDisplay(SceneObject& host) = 0;
    virtual void AddLogConsole(SceneObject& host) = 0;
    virtual void AddErrorReporter(SceneObject& host) = 0;

    // Once the remote configuration is known: its "robot_need", and the bridge row's server address.
    virtual void StartErrorReports(const std::string& robotNeed, const std::string& serverUrl) = 0;
};

}  // namespace tarn
