#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarn {
class WebRequest;
}

namespace tarn::hdq::down {

struct DownLoadConfig {
    int version = 0;
    std::string downLoadPath;
    std::string downLoadSize;  // in bytes, as a decimal text
};

struct DownLoadConfigList {
    int big_version = 0;
    std::vector<DownLoadConfig> downLoadConfigs;
};

enum class DownStatic { downloading, unziping, end, error };

// (downStatic, errorInfo, progress from 0 to 10000)
using Callback = ActionOf<DownStatic, std::string, int>;

// Hosts the jobs' tasks for the whole run.
class CoroutineTools final : public Component {
public:
    static CoroutineTools& Instance();

private:
    static inline Ref<CoroutineTools> _i;
};

// Brings one archive into the persistent data directory and extracts it there. A marker file records that
// this has been done, and a failed download starts over every five seconds, without limit.
//
// Its tasks work on copies of it, so the object need not be kept.
class DownLoadAndUnZip {
public:
    DownLoadAndUnZip() = default;
    // Starts the job.
    DownLoadAndUnZip(DownLoadConfig config, Callback onReport);

    Task Begin() const { return Fetch(*this); }
    Task DeleteZIP() const { return Close(*this); }
    void UnZIPCallback(const std::string& errorInfo, int progress) const;
    // Lets go of the download's bytes once they are saved.
    static bool SaveToFile(WebRequest& www, const std::string& filePath);

private:
    static constexpr const char* _ZIP = ".zip";
    static constexpr const char* _END = ".end";

    static Task Fetch(DownLoadAndUnZip job);
    static Task Close(DownLoadAndUnZip job);
    std::string PathWith(const char* extension) const;
    void Extract() const;

    Callback callback;
    DownLoadConfig dlc;
    std::string filename, zipPath;
};

}  // namespace tarn::hdq::down
