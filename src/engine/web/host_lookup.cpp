/*
 * Resolves a host name through getaddrinfo and returns a copy of the first address found.
 */
#include "engine/web/host_lookup.h"

#include <cstring>

#include <netdb.h>

#include "engine/base/error.h"

namespace tarn {

HostAddress LookUpHost(const std::string& host) {
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int failure = getaddrinfo(host.c_str(), nullptr, &wanted, &found)) {
        throw Error("Could not resolve host '{}': {}", host, gai_strerror(failure));
    }
    HostAddress address{.size = found->ai_addrlen};
    std::memcpy(&address.storage, found->ai_addr, address.size);
    // Freed only after the copy, because ai_addr points into this list.
    freeaddrinfo(found);
    return address;
}

}  // namespace tarn
