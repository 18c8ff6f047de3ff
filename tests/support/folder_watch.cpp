#include "support/folder_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/time.h"

namespace tarn {

FolderWatch::FolderWatch(std::filesystem::path folder)
    : folder_(std::move(folder)), descriptor_(inotify_init1(IN_CLOEXEC)) {
    if (descriptor_ < 0) Files::ThrowError(folder_, errno);
    Watch({});
}

FolderWatch::~FolderWatch() {
    close(descriptor_);
}

std::optional<FolderWatch::Change> FolderWatch::Next(const std::function<bool()>& giveUp) {
    while (heard_.empty()) {
        pollfd waiting{descriptor_, POLLIN};
        if (poll(&waiting, 1, 20) > 0) {
            Read();
        } else if (giveUp()) {
            return std::nullopt;
        }
    }
    const Change change = heard_.front();
    heard_.pop_front();
    return change;
}

void FolderWatch::Watch(const std::filesystem::path& below) {
    watched_[inotify_add_watch(descriptor_, (folder_ / below).c_str(),
                               IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE)] = below;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / below)) {
        if (entry.is_directory()) Watch(below / entry.path().filename());
    }
}

void FolderWatch::Read() {
    alignas(inotify_event) char buffer[4096];
    const ssize_t size = read(descriptor_, buffer, sizeof buffer);
    for (ssize_t at = 0; at < size;) {
        const auto& event = *reinterpret_cast<const inotify_event*>(buffer + at);
        at += sizeof event + event.len;
        if (event.len == 0) continue;
        const std::filesystem::path file = watched_[event.wd] / event.name;
        if (!(event.mask & IN_ISDIR)) heard_.push_back({file, Time::Real()});
        if (event.mask == (IN_ISDIR | IN_CREATE)) Watch(file);
    }
}

}  // namespace tarn
