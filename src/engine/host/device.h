#pragma once

#include <optional>
#include <string>

namespace tarn {

enum class Reachability { None, CarrierData, LocalNetwork };

// What the game runs on, as this machine describes itself; overwrite a field to stand for another device.
// Reach it with Device(). Main thread only.
struct DeviceInfo {
    DeviceInfo();

    std::string model;
    std::string operatingSystem;
    std::optional<Reachability> fixedReachability;  // when empty, the network interfaces are asked

    // {"deviceModel":...,"os":...} on one line.
    std::string Summary() const;
    Reachability NetworkReachability() const;
};

DeviceInfo& Device();

}  // namespace tarn
