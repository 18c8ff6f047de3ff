#pragma once

#include <string>

#include "engine/base/bytes.h"

namespace tarn {

// A file written in place and without buffering, made when missing and never reached through a link of its
// own name. Failures throw as those of engine/base/files.h do.
class OutputFile {
public:
    enum class Mode { Overwrite, Append };

    OutputFile(std::string path, Mode mode);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(ByteView bytes);

private:
    std::string path_;
    int descriptor_;
};

}  // namespace tarn
