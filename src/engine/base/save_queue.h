#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/files.h"
#include "engine/base/operation.h"

namespace tarn {

// One file being saved. It ends on the main thread; when it fails, its error text is that of Files::Save.
class FileSave final : public Operation {
    friend class SaveQueue;
};

// Saves whole files on the worker pool, one at a time and in the order in which they were asked for, so
// that a kill leaves what writing them in place would have left: each file as it was before its save or
// after it, and no later save on disk without the earlier ones. Reach it with Service<SaveQueue>(). Main
// thread only; the writing is the pool's, or the main thread's while it waits.
class SaveQueue {
public:
    using Writer = std::function<void(const Files::Path& path, ByteView content)>;

    SaveQueue();
    // Writes what is left, on this thread.
    ~SaveQueue();
    SaveQueue(const SaveQueue&) = delete;
    SaveQueue& operator=(const SaveQueue&) = delete;

    std::shared_ptr<FileSave> Save(Files::Path path, std::shared_ptr<const Bytes> content);

    // These wait until the saves of `path` asked for so far, or all saves, have ended, helping with the
    // writing, and then end their operations. The quit finishes the queue, so that no save is lost.
    void Settle(const Files::Path& path);
    void Finish();

    // Files::Save by default; tests stand in a slow or failing disk.
    void UseWriter(Writer writer);

private:
    struct Line;

    void WaitFor(std::uint64_t number);
    void Tell();

    const std::shared_ptr<Line> line_;
    std::map<std::uint64_t, std::shared_ptr<FileSave>> saving_;
    std::deque<std::pair<std::uint64_t, std::string>> untold_;  // ended, with their errors
    std::map<Files::Path, std::uint64_t> lastOf_;  // the latest save of each path that has not been told
};

}  // namespace tarn
