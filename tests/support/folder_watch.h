#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace tarn {

// Hears at once when anybody makes, writes, moves or deletes a file below a folder.
class FolderWatch {
public:
    struct Change {
        std::string file;  // relative to the folder
        double time;       // when it was heard, as Time::Real()
    };

    explicit FolderWatch(std::filesystem::path folder);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Waits for the next change. None when all is quiet and `giveUp` holds.
    std::optional<Change> Next(const std::function<bool()>& giveUp);

private:
    void Watch(const std::filesystem::path& below);
    void Read();

    const std::filesystem::path folder_;
    const int descriptor_;
    std::map<int, std::filesystem::path> watched_;
    std::deque<Change> heard_;
};

}  // namespace tarn
