#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/task.h"

namespace tarn {

class FileSave;

// Saves what `start` starts writing, off the main thread, until it succeeds, with the notice of a file that
// could not be written after each failure; `started`, when given, is the first try. An error that `start`
// throws counts as a failure too. The frames go on meanwhile; the task ends once the file is written.
Task SaveUntilDone(std::string path, std::function<std::shared_ptr<FileSave>()> start,
                   std::shared_ptr<FileSave> started = nullptr);

// Files saved beside other work, as the copies are beside the reading of the next: each is asked for at
// once, and only when several, or many bytes, are still being written does the next wait for the first of
// them. Each is saved until it succeeds, as above.
class SavesInTurn {
public:
    // Ends once this one has been asked for.
    Task Add(std::string path, std::shared_ptr<const Bytes> content);
    // Ends once all have been written.
    Task Finish();

private:
    struct Saving {
        std::string path;
        std::function<std::shared_ptr<FileSave>()> start;
        std::shared_ptr<FileSave> started;
        size_t bytes;
    };
    Task FinishFirst();

    std::deque<Saving> saving_;
    size_t bytes_ = 0;
};

}  // namespace tarn
