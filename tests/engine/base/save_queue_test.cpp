#include "engine/base/save_queue.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/application.h"
#include "engine/base/time.h"
#include "support/engine_test.h"
#include "support/prepare_run.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::shared_ptr<const Bytes> Content(std::string_view text) {
    return std::make_shared<const Bytes>(ToBytes(text));
}

// A disk whose writes wait until they are let through, and which notes what it was asked to write.
class HeldDisk {
public:
    void Write(const Files::Path& path, ByteView content) {
        std::unique_lock lock(mutex_);
        if (!open_.wait_for(lock, std::chrono::seconds(20), [this] { return isOpen_; })) {
            throw Error("never let through");
        }
        if (path.filename() == "refused") throw Error("Disk full. Path {}", path.string());
        written_.push_back(path.filename().string() + "=" + std::string(AsText(content)));
        Files::Save(path, content);
    }
    void Open() {
        const std::lock_guard lock(mutex_);
        isOpen_ = true;
        open_.notify_all();
    }
    std::vector<std::string> Written() {
        const std::lock_guard lock(mutex_);
        return written_;
    }

private:
    std::mutex mutex_;
    std::condition_variable open_;
    bool isOpen_ = false;
    std::vector<std::string> written_;
};

class SaveQueueThreads : public EngineTest {
protected:
    SaveQueueThreads() {
        saves.UseWriter([this](const Files::Path& path, ByteView content) { disk.Write(path, content); });
    }
    ~SaveQueueThreads() override {
        disk.Open();
        saves.Finish();
        saves.UseWriter([](const Files::Path& path, ByteView content) { Files::Save(path, content); });
    }
    std::string At(std::string_view name) const { return App().persistentDataPath + "/" + std::string(name); }

    HeldDisk disk;
    SaveQueue& saves = Service<SaveQueue>();
};

// The frames go on while the disk holds the writes back; the writes then come in the order asked for, and
// their ends are told in that order on the main thread.
TEST_F(SaveQueueThreads, FramesGoOnAndSavesLandInTheirOrder) {
    std::vector<std::string> ended;
    const auto save = [&](std::string_view name, std::string_view text) {
        const auto saving = saves.Save(At(name), Content(text));
        saving->WhenDone([&ended, saving = saving.get(), name = std::string(name)] {
            ended.push_back(name + (saving->Succeeded() ? "" : " failed"));
        });
        return saving;
    };
    save("settings", "1");
    save("list", "a");
    const auto refused = save("refused", "x");
    save("settings", "2");

    const double started = Time::Real();
    Step(30);
    EXPECT_LT(Time::Real() - started, 5);
    EXPECT_THAT(ended, testing::IsEmpty());

    disk.Open();
    ASSERT_TRUE(StepUntil([&] { return ended.size() == 4; }));
    EXPECT_THAT(disk.Written(), ElementsAre("settings=1", "list=a", "settings=2"));
    EXPECT_THAT(ended, ElementsAre("settings", "list", "refused failed", "settings"));
    EXPECT_THAT(refused->ErrorText(), HasSubstr("Disk full"));
    EXPECT_EQ(Files::ReadText(At("settings")), "2");
}

// Waiting for one path writes what came before it too, and leaves what came after to the pool.
TEST_F(SaveQueueThreads, ASettledPathHasItsLatestSave) {
    disk.Open();
    const auto list = saves.Save(At("list"), Content("a"));
    const auto first = saves.Save(At("settings"), Content("1"));
    const auto second = saves.Save(At("settings"), Content("2"));
    const auto after = saves.Save(At("after"), Content("b"));
    saves.Settle(At("settings"));
    EXPECT_TRUE(list->Succeeded() && first->Succeeded() && second->Succeeded());
    EXPECT_EQ(Files::ReadText(At("settings")), "2");
    ASSERT_TRUE(StepUntil([&] { return after->IsDone(); }));
    EXPECT_THAT(disk.Written(), ElementsAre("list=a", "settings=1", "settings=2", "after=b"));
}

// The end of a run waits for what is queued, even when the disk is slow to take it.
TEST(SaveQueueEndThreads, TheEndOfARunWritesWhatIsQueued) {
    TempFolder folder;
    std::string path;
    {
        Engine engine;
        PrepareRun(folder);
        path = App().persistentDataPath + "/settings";
        Service<SaveQueue>().UseWriter([](const Files::Path& target, ByteView content) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            Files::Save(target, content);
        });
        Service<SaveQueue>().Save(path, Content("1"));
        Service<SaveQueue>().Save(path, Content("2"));
        engine.Step(0.1);
    }
    EXPECT_EQ(Files::ReadText(path), "2");
}

}  // namespace
}  // namespace tarn
