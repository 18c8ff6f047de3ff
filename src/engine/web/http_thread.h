#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tarn {

class Transfer;

// Carries any number of HTTP transfers at once. Those still under way when it goes are dropped.
class HttpThread {
public:
    HttpThread();
    ~HttpThread();

    void Add(std::shared_ptr<Transfer> transfer);
    // Has it look for cancelled transfers now.
    void Wake();

    // Carries one transfer on the calling thread instead.
    static void CarryHere(std::shared_ptr<Transfer> transfer);

private:
    void Run(std::stop_token stop);

    void* multi_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<Transfer>> added_;
    std::jthread thread_;
};

}  // namespace tarn
