/*
 * Describes the machine by its firmware's product name and by uname, and judges the network by its
 * interfaces. The texts are read once, in the constructor, whereas the interfaces are listed anew
 * at each question.
 */
#include "engine/host/device.h"

#include <fstream>

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/base/json.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"

namespace tarn {
namespace {

// Empty on a machine whose firmware does not say.
std::string ProductName() {
    std::string name;
    // If the file cannot be opened, the name simply stays empty.
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::getline(file, name);
    return std::string(Trim(name));
}

Reachability ReachabilityOf(const ifaddrs& link) {
    // An interface without an address has a null ifa_addr.
    const int family = link.ifa_addr ? link.ifa_addr->sa_family : AF_UNSPEC;
    const bool connected = (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
    if (!connected || (family != AF_INET && family != AF_INET6)) return Reachability::None;
    const std::string_view name = link.ifa_name;
    // So wwan0 and rmnet0 count as carrier data, eth0 and wlan0 as the local network.
    const bool isModem = name.starts_with("ww") || name.starts_with("rmnet");
    return isModem ? Reachability::CarrierData : Reachability::LocalNetwork;
}

}  // namespace

DeviceInfo::DeviceInfo() : model(ProductName()) {
    utsname system{};
    uname(&system);
    // Gives, for example, "PC (x86_64)".
    if (model.empty()) model = fmt::format("PC ({})", system.machine);
    operatingSystem = fmt::format("{} {}", system.sysname, system.release);
}

std::string DeviceInfo::Summary() const {
    return Json::Of({{"deviceModel", model}, {"os", operatingSystem}}).Dump();
}

Reachability DeviceInfo::NetworkReachability() const {
    if (fixedReachability) return *fixedReachability;
    Reachability best = Reachability::None;
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return best;
    for (const ifaddrs* link = links; link; link = link->ifa_next)
        best = std::max(best, ReachabilityOf(*link));
    freeifaddrs(links);
    return best;
}

DeviceInfo& Device() {
    return Service<DeviceInfo>();
}

}  // namespace tarn
