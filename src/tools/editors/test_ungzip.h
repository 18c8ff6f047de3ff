#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarn {

// Extracts one archive when it starts, and logs the progress.
class Test_UNGZIP final : public Component {
public:
    // A relative path starts at the application's folder.
    std::string path = "/tmp/test.zip";
    // A relative path starts at the persistent data directory. Empty for the archive's own folder.
    std::string unpath;

private:
    void OnStart() override;
};

}  // namespace tarn
