#pragma once

#include <string>

#include "engine/base/bytes.h"

namespace tarn {

// A file written in place, without buffering, and made when missing. Failures throw as in
// engine/base/files.h.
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
