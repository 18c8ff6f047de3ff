/*
 * Sends clicks, drags and key presses at shown pads and checks that the relay components hand them
 * on to subscribed actions. Handlers are attached in C++ or by a script, the input helpers then
 * drive the pad, and what the handlers recorded is compared with what should have arrived.
 */
#include "ui/relays/pointer_relays.h"

#include "support/test_script.h"
#include "support/ui_test.h"
#include "ui/relays/event_listener.h"

namespace tarn {
namespace {

using PointerRelaysTest = UiTest;

TEST_F(PointerRelaysTest, AListenerTellsItsSubscribersInOrder) {
    SceneObject& pad = Show(R"({"name": "Pad", "rect": {}, "components": {"Image": {}}})");
    std::vector<std::string> heard;
    const auto note = [&](std::string what) {
        return [&heard, what](SceneObject& object, PointerData&) { heard.push_back(object.Name() + what); };
    };
    EventListener::Get(pad).onBeginDrag.AddListener(note(" begins"));
    EventListener::Get(pad).onEndDrag.AddListener(note(" ends"));
    EventListener::Get(pad).onEndDrag.AddListener(note(" has ended"));

    // This click must add nothing to the list: only the drag that follows is expected to reach the
    // two drag events.
    Click(pad);
    Drag({640, 360}, {900, 360});
    EXPECT_THAT(heard, testing::ElementsAre("Pad begins", "Pad ends", "Pad has ended"));
    // Three calls of Get still leave one component, so subscribers share a listener however often
    // it is asked for.
    EXPECT_EQ(pad.GetComponents<EventListener>().size(), 1u);
}

TEST_F(PointerRelaysTest, TheScriptHearsAllThreeKindsOfEventData) {
    SceneObject& pad = Show(R"({"name": "Pad", "rect": {}, "components": {"Image": {}}})");
    TestScript script(R"(
        static void Listen(SceneObject pad) {
            EventListener.Get(pad).onPointerClick.AddListener((source, data) => UiEvents.Select(source));
            pad.AddComponent<EventTrigger_Select>().action = data => Log.Info("selected");
            pad.AddComponent<EventTrigger_Move>().action = data => Log.Info($"moved {data.direction}");
        })");
    script.Call("Listen", pad);
    Click(pad);
    // The move event depends on the click before it, whose handler selects the pad.
    Press("Left");
    EXPECT_TRUE(log.Has("selected"));
    EXPECT_TRUE(log.Has("moved Left"));
}

TEST_F(PointerRelaysTest, ASingleRelayLetsOtherEventsPassToTheParent) {
    SceneObject& outer = Show(R"({"name": "Outer", "rect": {}, "components": {"EventTrigger_Drag": {}},
        "children": [{"name": "Inner", "rect": {}, "components": {"Image": {}, "EventTrigger_PointerClick": {}}}]})");
    Vector2 clicked, dragged;
    outer.Child("Inner").Require<EventTrigger_PointerClick>().action = [&](PointerData& p) {
        clicked = p.position;
    };
    outer.Require<EventTrigger_Drag>().action = [&](PointerData& p) { dragged = p.position; };

    Click({650, 370});
    // Inner lies under the pointer but relays clicks alone, so Outer handles the drag, and the
    // position kept is that of the drag's last event.
    Drag({640, 360}, {900, 360});
    EXPECT_EQ(clicked, Vector2(650, 370));
    EXPECT_EQ(dragged, Vector2(900, 360));
}

}  // namespace
}  // namespace tarn
