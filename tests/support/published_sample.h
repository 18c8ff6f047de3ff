#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/serve/local_server.h"
#include "support/temp_folder.h"

namespace tarn {

// Input steps of a boot of the published sample: accept the agreement, confirm a notice, and wait until the
// harbour's stream has answered.
inline const std::string kAccept = "click Root/Bg/Btn_yes\n";
inline const std::string kConfirm = "click Bg/Yes\n";
inline const std::string kArrive = "until game server, stream\n";

// How PublishedSample::BootCommand plays the sample.
struct SampleBoot {
    bool headless = true;
    int fps = 10;                   // frames of a fixed length; 0 for real time
    std::vector<std::string> more;  // further options of the player
};

// A private copy of the sample's source, and a server of its own to publish it on.
class PublishedSample {
public:
    PublishedSample();

    // These change the source, and so take effect with the next Pack. Edit throws when `from` is not there.
    void Write(std::string_view file, std::string_view content);
    void Edit(std::string_view file, std::string_view from, std::string_view to);
    // Runs tarn-pack for `address`, or for `server`. Throws with its output when it fails.
    void Pack(std::string address = {});

    std::string App(std::string_view file = {}) const { return Below("out/app", file); }
    std::string Content(std::string_view file = {}) const { return Below("out/content", file); }
    // In the server's package folder.
    std::string Package(std::string_view file) const { return Below("out/content/tarn/Android/1.0", file); }
    // A folder for the player's data.
    std::string Data(std::string_view file = {}) const { return Below("data", file); }

    // The player's command for a start of this sample at 320 x 180 that plays `steps`, saved beside it.
    std::vector<std::string> BootCommand(std::string_view steps, const SampleBoot& options = {}) const;

    // The data's packages are exactly those of the server's list, with the digests that it gives.
    void ExpectUpToDate() const;
    // The names of the packages and videos asked for since the last call.
    std::vector<std::string> TakeFetched();

    TempFolder folder;
    LocalServer server{{.contentRoot = Content()}};

private:
    std::string Below(std::string_view parent, std::string_view file) const;
};

}  // namespace tarn
