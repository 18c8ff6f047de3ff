/*
 * Owns one POSIX file descriptor from construction to destruction and turns failed calls into
 * errors that name the path. Reads and writes interrupted by a signal are repeated.
 */
#include "engine/base/open_file.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace tarn {

// O_CLOEXEC keeps the descriptor out of programs started later. The mode matters only when the
// flags create a file.
OpenFile::OpenFile(Files::Path path, int flags)
    : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) Files::ThrowError(path_, errno);
}

OpenFile::~OpenFile() {
    ::close(descriptor_);
}

// May return less than the buffer holds; 0 means the end of the file.
size_t OpenFile::Read(std::span<std::uint8_t> buffer) {
    const ssize_t count = TEMP_FAILURE_RETRY(::read(descriptor_, buffer.data(), buffer.size()));
    if (count < 0) Files::ThrowError(path_, errno);
    return static_cast<size_t>(count);
}

// Leaves the position used by Read and Write unchanged.
size_t OpenFile::ReadAt(std::span<std::uint8_t> buffer, std::int64_t offset) {
    const ssize_t count = TEMP_FAILURE_RETRY(::pread(descriptor_, buffer.data(), buffer.size(), offset));
    if (count < 0) Files::ThrowError(path_, errno);
    return static_cast<size_t>(count);
}

void OpenFile::Write(ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(::write(descriptor_, bytes.data(), bytes.size()));
        if (count < 0) Files::ThrowError(path_, errno);
        // One call may take only part of the bytes, so the rest goes round again.
        bytes = bytes.subspan(static_cast<size_t>(count));
    }
}

void OpenFile::Sync() {
    if (::fsync(descriptor_) != 0) Files::ThrowError(path_, errno);
}

}  // namespace tarn
