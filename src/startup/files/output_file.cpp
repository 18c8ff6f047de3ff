/*
 * Keeps one descriptor open from construction to destruction and writes straight to it.
 */
#include "startup/files/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/files.h"

namespace tarn {

OutputFile::OutputFile(std::string path, Mode mode) : path_(std::move(path)) {
    const int placing = mode == Mode::Append ? O_APPEND : O_TRUNC;
    descriptor_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | placing, 0666);
    if (descriptor_ < 0) Files::ThrowError(path_, errno);
}

OutputFile::~OutputFile() {
    close(descriptor_);
}

void OutputFile::Write(ByteView bytes) {
    while (!bytes.empty()) {
        // The system may take fewer bytes than offered: after 4096 of 10000 the loop goes on with
        // the other 5904. An interrupted call is simply repeated.
        const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Files::ThrowError(path_, errno);
        if (written > 0) bytes = bytes.subspan(written);
    }
}

}  // namespace tarn
