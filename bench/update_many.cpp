// The hot update's downloads of many small packages at 60 frames a second, against as many frames plus one
// curl process that fetches the same files over one connection.

#include <thread>

#include "app/wiring/wiring.h"
#include "comparison.h"
#include "core/registry/suppliers.h"
#include "engine/assets/builtin_resources.h"
#include "engine/assets/key_value_store.h"
#include "engine/assets/scene_asset.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/frame_loop.h"
#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "startup/hot_update/res_hot_update.h"
#include "startup/hot_update/version_list.h"
#include "support/noise.h"
#include "support/process.h"
#include "support/published_sample.h"

namespace tarn {
namespace {

constexpr int kPackages = 200, kCurlRounds = 3;
constexpr double kFrame = 1.0 / 60;

std::string PackageName(int index) {
    return fmt::format("many{:03}", index);
}

// The sample with the packages added, none of them shipped, so that all of them are downloaded.
void Publish(PublishedSample& sample) {
    for (int i = 0; i < kPackages; ++i) {
        sample.Write(fmt::format("packages/{0}/{0}.bytes", PackageName(i)), Noise(64 << 10, i + 1));
    }
    sample.Pack();
    const std::string shippedList =
        sample.App(std::string("StreamingAssets/AssetBundles/") + kShippedListFile);
    std::string kept;
    for (const std::string& line : SplitLines(Files::ReadText(shippedList))) {
        if (!line.empty() && !Contains(line, "\"many")) kept.append(line).append("\n");
    }
    Files::Save(shippedList, kept);
    for (int i = 0; i < kPackages; ++i) {
        std::filesystem::remove(
            sample.App(fmt::format("StreamingAssets/AssetBundles/{}.dat", PackageName(i))));
    }
}

// Seconds from the first download's start to the frame in which the last one has been checked. A run boots
// once, so this is measured once.
double Update(PublishedSample& sample) {
    App().persistentDataPath = sample.Data();
    double started = 0;
    const LogListener start([&](const LogEntry& entry) {
        if (started == 0 && Contains(entry.message, "下载=")) started = Time::Real();
    });
    BuiltinResources::Require<SceneAsset>("Scenes/Launch")->Open(SceneMode::Single);
    DestroyAtOnce(SceneObject::Find("HotUpdate/Video"));

    const double giveUp = Time::Real() + 120;
    for (auto next = std::chrono::steady_clock::now();; Service<FrameLoop>().Step(kFrame)) {
        const auto update = ResHotUpdate::Instance();
        if (started > 0 && update && update->downloadStatus == ResHotUpdate::DownloadStatus::Succeeded) break;
        if (Time::Real() > giveUp) throw Error("The update did not end");
        std::this_thread::sleep_until(next += std::chrono::microseconds(16'667));
    }
    const double took = Time::Real() - started;
    GetWorld().Clear();
    for (int i = 0; i < kPackages; ++i) {
        const std::string path = sample.Data(fmt::format("AssetBundles/{}.dat", PackageName(i)));
        if (!Files::Exists(path)) throw Error("{} did not arrive", path);
    }
    return took;
}

double FetchWithCurl(PublishedSample& sample, const std::string& folder) {
    std::vector<std::string> command = {"curl", "--silent", "--fail", "--noproxy", "*", "--create-dirs"};
    for (int i = 0; i < kPackages; ++i) {
        command.push_back("--output");
        command.push_back(fmt::format("{}/{}.dat", folder, PackageName(i)));
        command.push_back(sample.server.Url(fmt::format("/tarn/Android/1.0/{}.dat", PackageName(i))));
    }
    const double started = Time::Real();
    Process curl(command);
    if (curl.Wait() != 0) throw Error("curl failed: {}", curl.Output());
    return Time::Real() - started;
}

const Comparison kUpdateMany("update-many", 1.3, [] {
    PublishedSample sample;
    Publish(sample);
    App().identifier = "org.tarn.sample";
    App().dataPath = sample.App();
    KeyValues().SetInt("XieYiToggle_0", 1);
    WireFolders();
    Provide<ScriptHostSupplier>(nullptr);

    const double ours = Update(sample);
    double curl = HUGE_VAL;
    for (int round = 0; round < kCurlRounds; ++round) {
        curl = std::min(curl, FetchWithCurl(sample, sample.folder / fmt::format("curl{}", round)));
    }
    return Ratio(ours, kPackages * kFrame + curl);
});

}  // namespace
}  // namespace tarn
