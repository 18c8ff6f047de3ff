// Loaded into the player ahead of the C library, this stands in for a disk that is busy writing back: every
// sync takes TARN_SYNC_SECONDS. It also times the main thread's frames, from the end of one pacing sleep to
// the start of the next, and at exit writes to TARN_FRAME_REPORT one line of "name value" figures:
//   longest_frame, main_syncs, main_sync_seconds, other_syncs
// Built without sanitizers, since it comes before their runtime.

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace {

double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

bool OnMainThread() {
    return syscall(SYS_gettid) == getpid();
}

struct Figures {
    double syncSeconds = [] {
        const char* text = std::getenv("TARN_SYNC_SECONDS");
        return text ? std::atof(text) : 0.0;
    }();
    // Touched by the main thread alone.
    double lastWake = 0, longestFrame = 0, mainSyncSeconds = 0;
    int mainSyncs = 0;
    std::atomic<int> otherSyncs = 0;

    ~Figures() {
        const char* path = std::getenv("TARN_FRAME_REPORT");
        if (!path) return;
        if (FILE* report = std::fopen(path, "w")) {
            std::fprintf(report, "longest_frame %.3f main_syncs %d main_sync_seconds %.3f other_syncs %d\n",
                         longestFrame, mainSyncs, mainSyncSeconds, otherSyncs.load());
            std::fclose(report);
        }
    }
};

Figures figures;

template <class Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void Stall() {
    const double start = Now();
    if (figures.syncSeconds > 0) {
        timespec pause{
            static_cast<time_t>(figures.syncSeconds),
            static_cast<long>((figures.syncSeconds - static_cast<time_t>(figures.syncSeconds)) * 1e9)};
        while (clock_nanosleep(CLOCK_MONOTONIC, 0, &pause, &pause) != 0) {
        }
    }
    if (OnMainThread()) {
        ++figures.mainSyncs;
        figures.mainSyncSeconds += Now() - start;
    } else {
        ++figures.otherSyncs;
    }
}

}  // namespace

extern "C" {

int fsync(int descriptor) {
    static const auto real = Real<int (*)(int)>("fsync");
    Stall();
    return real(descriptor);
}

int fdatasync(int descriptor) {
    static const auto real = Real<int (*)(int)>("fdatasync");
    Stall();
    return real(descriptor);
}

// The player paces each frame with a short sleep on its main thread.
int nanosleep(const timespec* duration, timespec* remaining) {
    static const auto real = Real<int (*)(const timespec*, timespec*)>("nanosleep");
    const bool main = OnMainThread();
    if (main && figures.lastWake > 0) {
        const double frame = Now() - figures.lastWake;
        if (frame > figures.longestFrame) figures.longestFrame = frame;
    }
    const int result = real(duration, remaining);
    if (main) figures.lastWake = Now();
    return result;
}
}
