/*
 * Extracts one archive when the component starts, and passes each progress report on to the log.
 */
#include "tools/editors/test_ungzip.h"

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "startup/unzip/ungzip.h"

namespace tarn {

void Test_UNGZIP::OnStart() {
    const auto report = [](const std::string& errorInfo, int progress) {
        Log::Info("errorInfo = {} progress = {}", errorInfo, progress);
    };
    // An empty unpath is handed over as an empty path. Joined like the other, it would name the
    // persistent data directory itself.
    UNGZIP::StartUNZIP(report, Files::Path(App().dataPath) / path,
                       unpath.empty() ? Files::Path() : Files::Path(App().persistentDataPath) / unpath);
}

}  // namespace tarn
