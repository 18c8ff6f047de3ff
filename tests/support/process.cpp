/*
 * Starts a child program in its own process group, sends its output to a file in a temporary
 * folder, and follows it by polling. HasEnded is where the child is reaped and its status stored;
 * the waiting and signalling methods go through it. Destruction is a wait of zero seconds, which
 * kills a child that is still running.
 */
#include "support/process.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"

namespace tarn {
namespace {

// The condition is tested before the clock, so even a timeout of 0 gives it one try.
template <class Condition>
bool Poll(double timeoutSeconds, Condition condition) {
    for (const double end = Time::Real() + timeoutSeconds; !condition();) {
        if (Time::Real() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

Files::Path BinFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace

Process::Process(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    // The pointers borrow from `command`, which outlives the spawn call; the list must end with a
    // null.
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder_ / "output").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    // The actions run in the order they were added, so output is already the file here. Sharing
    // one descriptor keeps the two streams from overwriting each other.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // A group of its own, so that what it starts is killed with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

    const int error = posix_spawnp(&pid_, arguments[0], &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    // The error number is returned, not left in errno. Throwing from the constructor also means
    // that the destructor never signals a process that was not started.
    if (error) Files::ThrowError(command[0], error);
}

Process::~Process() {
    Wait(0);
}

int Process::Wait(double timeoutSeconds) {
    if (!Poll(timeoutSeconds, [this] { return HasEnded(); })) {
        // A negative id addresses the whole group, whose id is the child's own. The status then
        // becomes 128 + 9 = 137.
        kill(-pid_, SIGKILL);
        // Waits again to reap the killed child; without this the status would still be -1.
        Poll(60, [this] { return HasEnded(); });
    }
    return status_;
}

bool Process::WaitForOutput(std::string_view text, double timeoutSeconds) {
    Poll(timeoutSeconds, [&] { return HasEnded() || Contains(Output(), text); });
    // Looks once more, because the poll also stops at the child's end without reading what it
    // wrote last.
    return Contains(Output(), text);
}

void Process::Signal(int signal) {
    // Once the child is reaped, its id may belong to another process, so nothing is sent.
    if (!HasEnded()) kill(pid_, signal);
}

std::string Process::Output() const {
    return Files::ReadText(folder_ / "output");
}

bool Process::HasEnded() {
    int raw = 0;
    // A stored status stops further calls, as a child can be reaped only once. While it runs,
    // WNOHANG makes the call return 0 at once.
    if (status_ < 0 && waitpid(pid_, &raw, WNOHANG) == pid_) {
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    return status_ >= 0;
}

std::string ProgramPath(std::string_view name) {
    return BinFolder() / name;
}

std::string SamplePath(std::string_view name) {
    return BinFolder().parent_path() / "sample" / name;
}

}  // namespace tarn
