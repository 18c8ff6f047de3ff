/*
 * Compiles a small C# script, saves it where ToMain looks for its assembly and reads from the log
 * which methods were called and in what order. The assembly, its symbols and the template have to
 * be in place before ToMain is spawned. The second test leaves them out and expects reports but no
 * further activity.
 */
#include "tools/demos/call_overhead/to_main.h"

#include "engine/assets/builtin_resources.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "support/engine_test.h"
#include "support/test_script.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using CallOverheadTest = EngineTest;

TEST_F(CallOverheadTest, MakesItsCallsInOrderInADomainOfItsOwn) {
    const CompiledScript compiled = CompileScript(R"cs(using Tarn; namespace HotFix_Project { class Main {
        void SetToMain(ToMain host) { host.CreateGO(); Log.Info("line " + new System.Diagnostics.StackFrame(0, true).GetFileLineNumber()); }
        void OnUpdate(float delta) => Log.Info($"update {delta}");
        void OnExecute() => Log.Info($"execute {Scene.active.roots.Count}");
        void OnExecute2() => Log.Info($"execute2 {Scene.active.roots.Count}");
    } })cs");
    Files::Save(App().StreamingAssetsPath() + "/HotFix_Project.dll", compiled.assembly);
    Files::Save(App().StreamingAssetsPath() + "/HotFix_Project.pdb", compiled.symbols);
    BuiltinResources::Add("Models/Architecture/MainCiry.template.json", R"({"name": "City"})");
    // Its assembly has the same name.
    TestScript neighbour(R"(static string Newest() => Scene.active.roots.Last().name;)");

    Spawn<ToMain>();
    ASSERT_TRUE(StepUntil([&] { return log.Has("line"); }));
    EXPECT_THAT(log.Take(LogType::Log), ElementsAre("line 2"));
    EXPECT_EQ(neighbour.Call("Newest"), Value("asd3"));

    StepBy(0.25);
    // A single step calls OnUpdate twice, once ahead of each of the other two methods. The count
    // of roots rises from 2 to 3 because an object is made between them.
    EXPECT_THAT(log.Take(LogType::Log), ElementsAre("update 0.25", "execute 2", "update 0.25", "execute2 3"));
    EXPECT_EQ(neighbour.Call("Newest"), Value("asd2"));
}

TEST_F(CallOverheadTest, WithoutItsFilesItReportsAndStaysIdle) {
    Spawn<ToMain>();
    ASSERT_TRUE(StepUntil([&] { return !log.Lines(LogType::Exception).empty(); }));
    // Further frames must not repeat the exception or the two 404 errors.
    Step(3);
    EXPECT_THAT(log.Take(LogType::Exception), ElementsAre(HasSubstr("not an assembly")));
    EXPECT_THAT(log.Lines(LogType::Error), ElementsAre(HasSubstr("404"), HasSubstr("404")));
    EXPECT_EQ(GetWorld().ObjectCount(), 1u);
}

}  // namespace
}  // namespace tarn
