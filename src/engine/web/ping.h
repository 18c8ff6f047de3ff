#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace tarn {

// One ICMP echo to a host, waited for in the background for as long as this object lives. It never ends when
// the host is unknown or silent, or the process may open neither a datagram nor a raw ICMP socket.
class Ping {
public:
    explicit Ping(std::string host);
    ~Ping() { state_->abandoned = true; }
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    bool IsDone() const { return Milliseconds() >= 0; }
    // The round trip; -1 until it is done.
    int Milliseconds() const { return state_->milliseconds; }

private:
    struct State {
        std::atomic<int> milliseconds = -1;
        std::atomic<bool> abandoned = false;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace tarn
