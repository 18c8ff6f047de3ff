/*
 * Checks how coroutine tasks wait, stop and fail, by stepping frames and looking at what a Runner
 * has recorded. StartTask runs a task at once up to its first wait, and later steps resume it when
 * that wait is over. An exception passes to the awaiting task, or to the log when no task catches
 * it.
 */
#include "engine/base/job.h"
#include "engine/base/time.h"
#include "support/engine_test.h"

namespace tarn {
namespace {

using namespace testing;

struct Runner final : Component {
    Task Count() {
        // The count rises after the wait, so it equals the number of frames the task was resumed
        // in, and is still 0 right after the start.
        for (;; ++count) co_await NextFrame();
    }
    Task Fail() {
        co_await NextFrame();
        throw Error("inner");
    }
    Task Walk() {
        steps.push_back("first");
        co_await EndOfFrame();
        steps.push_back("end");
        co_await Seconds(0.5);
        steps.push_back("waited");
        try {
            co_await Fail();
        } catch (const Error& error) {
            steps.push_back(error.what());
        }
        throw Error("outer");
    }
    Task StopItself() {
        StopTasks("self");
        // Stopping does not cut off the code that is running; it takes effect at the next
        // co_await, which never returns.
        steps.push_back("ran on");
        co_await NextFrame();
        steps.push_back("resumed");
    }
    Task Work() {
        // Both jobs start before either is awaited. Awaiting the failed one does not throw: its
        // error is read from ErrorText. The steps are set in one go at the end, so a test can wait
        // for them to be non-empty.
        const auto good = RunJob([] { return 7; });
        const auto bad = RunJob([]() -> int { throw Error("no luck"); });
        co_await good;
        co_await bad;
        steps = {std::to_string(good->Result()), bad->ErrorText()};
    }

    int count = 0;
    std::vector<std::string> steps;
};

using TaskTest = EngineTest;

TEST_F(TaskTest, WaitsFollowScaledTimeAndExceptionsPassToTheAwaiter) {
    auto& runner = Spawn<Runner>();
    Time::SetScale(0.5f);
    const TaskHandle task = runner.StartTask(runner.Walk());
    EXPECT_THAT(runner.steps, ElementsAre("first"));
    // At half speed, 0.5 scaled seconds take a full second, so the wait outlasts these 60 frames.
    // Of the next two, the first ends it and the second ends the NextFrame inside Fail.
    Step(60);
    EXPECT_THAT(runner.steps, ElementsAre("first", "end"));
    Step(2);
    EXPECT_THAT(runner.steps, ElementsAre("first", "end", "waited", "inner"));
    EXPECT_THAT(log.Take(LogType::Exception), ElementsAre("outer"));
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(TaskTest, ATaskEndsByHandleNameOrDeactivationButNotByDisabling) {
    const std::pair<bool, std::function<void(Runner&, TaskHandle)>> cases[] = {
        {true, [](Runner& r, TaskHandle) { r.SetEnabled(false); }},
        {true, [](Runner& r, TaskHandle) { r.StopTasks("other"); }},
        {false, [](Runner&, TaskHandle task) { task.Stop(); }},
        {false, [](Runner& r, TaskHandle) { r.StopTasks("count"); }},
        {false, [](Runner& r, TaskHandle) { r.Owner().SetActive(false), r.Owner().SetActive(true); }},
        {false, [](Runner& r, TaskHandle) { DestroyAtOnce(r); }},
    };
    for (const auto& [survives, act] : cases) {
        // A Ref, because the last case destroys the component; it then tests false, and the count
        // is not read. The handle must still answer IsRunning after that.
        const Ref<Runner> runner = Spawn<Runner>();
        const TaskHandle task = runner->StartTask(runner->Count(), "count");
        Step();
        act(*runner, task);
        Step();
        EXPECT_EQ(task.IsRunning(), survives);
        EXPECT_TRUE(!runner || runner->count == (survives ? 2 : 1));
    }
}

TEST_F(TaskTest, ATaskThatStopsItselfRunsToItsNextWait) {
    auto& runner = Spawn<Runner>();
    runner.StartTask(runner.StopItself(), "self");
    Step(2);
    EXPECT_THAT(runner.steps, ElementsAre("ran on"));
}

using JobThreads = EngineTest;

TEST_F(JobThreads, ResultsAndFailuresArriveOnTheMainThread) {
    auto& runner = Spawn<Runner>();
    runner.StartTask(runner.Work());
    ASSERT_TRUE(StepUntil([&] { return !runner.steps.empty(); }));
    EXPECT_THAT(runner.steps, ElementsAre("7", "no luck"));
}

}  // namespace
}  // namespace tarn
