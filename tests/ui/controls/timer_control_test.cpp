/*
 * Runs countdowns on a map mark and checks the panel, label, progress bar and callback of each
 * timer type. The fixture builds by path the child objects the control looks up, with its panels
 * switched off so that a start can be seen to switch one on. StartTimer gets the whole duration
 * and the remaining seconds, and the ending callbacks add to one string that shows which ran and
 * in what order.
 */
#include "ui/controls/timer_control.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "support/ui_test.h"

namespace tarn {
namespace {

using enum MarkTimerType;

class TimerControlTest : public UiTest {
protected:
    TimerControlTest() {
        for (const char* panel : {"Root/BuildUp", "Root/TechUp", "Top/Battle", "Top/Produce"}) {
            Make(fmt::format("Timer/{}/Text", panel)).AddComponent<Text>();
            Make(fmt::format("Timer/{}/Slider/Image", panel)).AddComponent<Image>();
            timer.Child(panel).SetActive(false);
        }
        Make("Timer/Root/Btn/TipAni_obj").SetActive(false);
        for (const char* path : {"Timer/Top/Get", "InBattle", "mark/Bg/Battle"}) Make(path);
    }

    // Returns the object at a path under the mark and first makes any parents that are missing.
    // Without a slash the position is npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name.
    SceneObject& Make(std::string path) {
        if (const Ref<SceneObject> existing = mark.FindChild(path)) return *existing;
        const size_t slash = path.rfind('/');
        const SceneObject& parent = slash == path.npos ? mark : Make(path.substr(0, slash));
        return SceneObject::CreateUi(path.substr(slash + 1), parent.GetTransform());
    }
    std::string TextOf(std::string panel) { return timer.Child(panel + "/Text").Require<Text>().GetText(); }
    Action Note(std::string text) {
        return [this, text] { ended += text; };
    }

    // The mark has to be declared before the timer, because the timer's initialiser calls Make,
    // which uses it.
    SceneObject& mark = Show(R"({"name": "Mark", "rect": {}})");
    TimerControl& timer = Make("Timer").AddComponent<TimerControl>();
    std::string ended;
};

TEST_F(TimerControlTest, EachTypeShowsItsLabelAndEndsInItsOwnWay) {
    struct Case {
        MarkTimerType type;
        std::string panel, label;
        std::vector<std::string> switchedAtEnd;
    };
    const Case cases[] = {{MarkTimerType::Build, "Root/BuildUp", "升级中"},
                          {Tech, "Root/TechUp", "研发中"},
                          {Factory, "Root/BuildUp", "生产中", {"Timer/Root/Btn/TipAni_obj"}},
                          {CityBattle, "Top/Battle", "交战中", {"InBattle", "mark/Bg/Battle"}},
                          {CityProduce, "Top/Produce", "生产中", {"Timer/Top/Get"}},
                          {EquipFactory, "Root/BuildUp", "生产装备"},
                          {MaterialFactory, "Root/BuildUp", "生产材料"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        timer.StartTimer(c.type, 8, 2, Note("+"));
        EXPECT_TRUE(timer.Child(c.panel).IsSwitchedOn());
        EXPECT_EQ(TextOf(c.panel), c.label + " 00:00:02");
        // For a city battle these objects are on while it runs and off afterwards; for the other
        // types it is the reverse.
        for (const std::string& path : c.switchedAtEnd)
            EXPECT_EQ(mark.Child(path).IsSwitchedOn(), c.type == CityBattle);

        Run(2.2);
        // Emptying the string here gives the next case a clean start, and a callback that ran
        // twice would show as "++".
        EXPECT_EQ(std::exchange(ended, ""), "+");
        // The text still says one second, as the end switches the panel off without writing a
        // zero.
        EXPECT_EQ(TextOf(c.panel), c.label + " 00:00:01");
        EXPECT_FALSE(timer.Child(c.panel).IsSwitchedOn());
        for (const std::string& path : c.switchedAtEnd)
            EXPECT_EQ(mark.Child(path).IsSwitchedOn(), c.type != CityBattle);
    }
}

TEST_F(TimerControlTest, ACountdownReplacesOnlyThatOfItsOwnSlot) {
    timer.StartTimer(MarkTimerType::Build, 60, 45, Note("first "));
    // With 45 of 60 seconds left, 15 have passed, and 15 / 60 = 0.25.
    EXPECT_EQ(timer.Child("Root/BuildUp/Slider/Image").Require<Image>().FillAmount(), 0.25f);
    timer.StartTimer(Tech, 60, 1, Note("tech "));
    // Factory shares the BuildUp panel with Build and so takes its place, while Tech has a panel
    // of its own. Running 50 seconds goes past the 45 of the first countdown, whose callback must
    // stay silent.
    timer.StartTimer(Factory, 60, 2, Note("second "));
    Run(50);
    EXPECT_EQ(ended, "tech second ");
}

TEST_F(TimerControlTest, OneStartedByAnImmediateCallbackCanStillBeReplaced) {
    // With no time left the callback runs inside StartTimer and starts a second countdown in the
    // same slot. The outer call must not overwrite the record of that inner one, or the next start
    // could not cancel it.
    timer.StartTimer(Gestapo, 5, 0, [&] { timer.StartTimer(Gestapo, 5, 1, Note("replaced")); });
    timer.StartTimer(Gestapo, 5, 2, Note("last"));
    Run(3);
    EXPECT_EQ(ended, "last");
}

TEST_F(TimerControlTest, AMissingChildIsAnErrorNamingItsPath) {
    // The slider has to be gone before the timer starts, or its image would still be found.
    DestroyAtOnce(timer.Child("Root/TechUp/Slider"));
    timer.StartTimer(Tech, 5, 5, {});
    EXPECT_THAT(log.Take(LogType::Exception),
                testing::ElementsAre(testing::HasSubstr("Root/TechUp/Slider/Image")));
}

TEST(RemainingTimeTest, HasNoNegativesAndNoDays) {
    EXPECT_EQ(TimerControl::GetRemainTimeStr(-5), "00:00:00");
    // 360061 seconds are 100 * 3600 + 61, so the hours run past 24 and take a third digit.
    EXPECT_EQ(TimerControl::GetRemainTimeStr(360'061), "100:01:01");
}

}  // namespace
}  // namespace tarn
