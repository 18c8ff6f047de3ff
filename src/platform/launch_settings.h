#pragma once

namespace tarn {

// What the platform bridge needs to know of start-up, which lies above it.
class LaunchSettings {
public:
    enum class Server { Test, Pre, Check, Other };

    virtual ~LaunchSettings() = default;
    // The configuration's SDK switch; off until that has been read.
    virtual bool IsSdkOn() const = 0;
    virtual Server ServerKind() const = 0;
    virtual bool UsesMiniGameLayout() const = 0;
};

}  // namespace tarn
