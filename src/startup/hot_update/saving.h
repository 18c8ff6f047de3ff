#pragma once

#include <functional>
#include <memory>
#include <optional>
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

// Files saved one after another beside other work, as the copies are beside the reading of the next: each
// is asked for at once, after the one before it has been written, so that one file at a time waits for the
// disk. Each is saved until it succeeds, as above.
class SavesInTurn {
public:
    // Ends once the save before has been written, and this one asked for.
    Task Add(std::string path, std::shared_ptr<const Bytes> content);
    // Ends once the last has been written.
    Task Finish();

private:
    struct Last {
        std::string path;
        std::function<std::shared_ptr<FileSave>()> start;
        std::shared_ptr<FileSave> started;
    };
    std::optional<Last> last_;
};

}  // namespace tarn
