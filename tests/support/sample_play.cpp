#include "support/sample_play.h"

#include "engine/base/files.h"
#include "support/process.h"

namespace tarn {

PlayResult PlayScene(std::string_view scene, std::string_view steps, std::vector<std::string> options,
                     const std::string& appCopy) {
    const TempFolder folder;
    Files::Save(folder / "steps.txt", steps);
    options.insert(options.begin(),
                   {"env", "--chdir", folder.Path(), ProgramPath("tarn"), "--game",
                    appCopy.empty() ? SamplePath("app") : appCopy, "--data", folder / "data", "--scene",
                    std::string(scene), "--headless", "--fixed-fps", "30", "--input", folder / "steps.txt"});
    Process player(options);
    const int status = player.Wait(240);
    return {status, player.Output()};
}

}  // namespace tarn
