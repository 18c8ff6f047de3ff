#pragma once

#include <string>

#include <sys/socket.h>

namespace tarn {

// An IPv4 or IPv6 address, with port 0.
struct HostAddress {
    sockaddr_storage storage{};
    socklen_t size = 0;

    bool IsIpv6() const { return storage.ss_family == AF_INET6; }
    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&storage); }
};

// The address that `host` spells, or the first that the name service has for it; throws when there is none.
// It blocks and cannot be interrupted, so call it on a thread that nobody waits for.
HostAddress LookUpHost(const std::string& host);

}  // namespace tarn
