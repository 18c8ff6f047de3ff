#include <string>
#include <thread>

namespace {

using MessageOpData = const char* (*)(int, const char*);
MessageOpData game = nullptr;

// Answers the queries, and echoes every command from a thread of its own, with a stray high bit in the id.
const char* Receive(int id, const char* message) {
    if (id == 101) return "1";
    if (id == 102) return "9.8.7";
    if (id == 103) return nullptr;
    std::thread([&] { game(id + 256, ("echo " + std::string(message)).c_str()); }).join();
    return "";
}

}  // namespace

extern "C" MessageOpData InitForHost(MessageOpData hostToGame) {
    game = hostToGame;
    return Receive;
}
