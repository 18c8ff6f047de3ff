#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

namespace tarn {

// Another program, with its output and errors gathered together. It is killed when this object goes.
class Process {
public:
    // The first word is looked up on the PATH; no shell is involved.
    explicit Process(const std::vector<std::string>& command);
    ~Process();

    // Its exit status, or 128 plus the signal that ended it. It is killed when the time is up.
    int Wait(double timeoutSeconds = 120);
    // False when it ends or the time is up without the text having appeared.
    [[nodiscard]] bool WaitForOutput(std::string_view text, double timeoutSeconds = 120);
    bool HasEnded();
    int Pid() const { return pid_; }
    void Signal(int signal);
    std::string Output() const;

private:
    TempFolder folder_;
    int pid_ = 0;
    int status_ = -1;
};

// One of our programs, and a path in the packed sample ("app", "content").
std::string ProgramPath(std::string_view name);
std::string SamplePath(std::string_view name);

}  // namespace tarn
