#pragma once

#include <span>

#include "engine/base/files.h"

namespace tarn {

// A file descriptor that closes with its scope. Failures throw as those of Files do.
class OpenFile {
public:
    // `flags` are those of open(2).
    OpenFile(Files::Path path, int flags);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // How many bytes came; 0 at the end.
    size_t Read(std::span<std::uint8_t> buffer);
    // The same from `offset` on, without moving the file's position.
    size_t ReadAt(std::span<std::uint8_t> buffer, std::int64_t offset);
    void Write(ByteView bytes);
    void Sync();

private:
    Files::Path path_;
    int descriptor_;
};

}  // namespace tarn
