#include "engine/web/ping.h"

#include <array>
#include <chrono>
#include <cstring>
#include <random>
#include <thread>

#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/web/host_lookup.h"

namespace tarn {
namespace {

// Request and reply, the same in both versions of the protocol.
struct Echo {
    std::uint8_t type = 0, code = 0;
    std::uint16_t checksum = 0, identifier = 0, sequence = 0;
    std::uint32_t token = 0;  // tells our reply from others', which a raw socket also sees
};

std::uint16_t Checksum(const Echo& echo) {
    std::uint32_t sum = 0;
    for (const auto word : std::bit_cast<std::array<std::uint16_t, sizeof(Echo) / 2>>(echo)) sum += word;
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

class EchoSocket {
public:
    explicit EchoSocket(const HostAddress& host) : host_(host) {
        const int protocol = host.IsIpv6() ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP};
        socket_ = socket(host.storage.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, protocol);
        isRaw_ = socket_ < 0;
        if (isRaw_) socket_ = socket(host.storage.ss_family, SOCK_RAW | SOCK_CLOEXEC, protocol);
        if (socket_ < 0) throw Error("No ICMP socket is allowed");
    }
    EchoSocket(const EchoSocket&) = delete;
    ~EchoSocket() { close(socket_); }

    void Send() const {
        Echo echo{.token = token_};
        echo.type = host_.IsIpv6() ? ICMP6_ECHO_REQUEST : ICMP_ECHO;
        if (!host_.IsIpv6()) echo.checksum = Checksum(echo);  // for IPv6 the kernel fills it in
        if (sendto(socket_, &echo, sizeof echo, 0, host_.Get(), host_.size) < 0) throw Error("No route");
    }

    // Waits a short while for one packet, and tells whether it was the reply.
    bool Receive() const {
        pollfd readable{socket_, POLLIN, 0};
        if (poll(&readable, 1, 50) <= 0) return false;
        std::uint8_t packet[128] = {};
        const ssize_t size = recv(socket_, packet, sizeof packet, MSG_DONTWAIT);
        const int ipHeader = isRaw_ && !host_.IsIpv6() ? (packet[0] & 0xF) * 4 : 0;
        if (size < ipHeader + static_cast<ssize_t>(sizeof(Echo))) return false;
        Echo echo;
        std::memcpy(&echo, packet + ipHeader, sizeof echo);
        return echo.type == (host_.IsIpv6() ? ICMP6_ECHO_REPLY : ICMP_ECHOREPLY) && echo.token == token_;
    }

private:
    HostAddress host_;
    std::uint32_t token_ = std::random_device()();
    int socket_;
    bool isRaw_;
};

}  // namespace

Ping::Ping(std::string host) {
    // Detached, so that quitting never waits for a name look-up; the thread owns all that it touches.
    std::thread([state = state_, host = std::move(host)] {
        try {
            const EchoSocket socket(LookUpHost(host));
            const auto start = std::chrono::steady_clock::now();
            socket.Send();
            while (!socket.Receive()) {
                if (state->abandoned) return;
            }
            const auto trip = std::chrono::steady_clock::now() - start;
            state->milliseconds = static_cast<int>(trip / std::chrono::milliseconds(1));
        } catch (const Error&) {
            // To the caller this is a ping that is never answered.
        }
    }).detach();
}

}  // namespace tarn
