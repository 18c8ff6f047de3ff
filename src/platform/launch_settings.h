#pragma once

namespace tarn {

// What the platform bridge needs to know of start-up, which lies above it. These answers stand until one is
// provided.
class LaunchSettings {
public:
    enum class Server { Test, Pre, Check, Other };

    static const LaunchSettings& Current();
    virtual ~LaunchSettings() = default;

    // The configuration's SDK switch; off until that has been read.
    virtual bool IsSdkOn() const { return false; }
    virtual Server ServerKind() const { return Server::Test; }
    virtual bool UsesMiniGameLayout() const { return false; }
};

}  // namespace tarn
