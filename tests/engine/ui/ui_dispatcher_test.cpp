/*
 * Checks which object hears a pointer, key or touch event, and in which order. Simulated input is
 * played through the dispatcher to a small panel whose recorder writes down a word for each event
 * that reaches it, while a button on the panel counts its clicks. Comparing the two shows which
 * events the button kept for itself and which went on to its parent.
 */
#include "engine/ui/events/ui_dispatcher.h"

#include "engine/input/input.h"
#include "engine/input/made_up_input.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "support/ui_test.h"

namespace tarn {
namespace {

// Implements the whole set of handlers that these tests use, so an event that bubbles up to the
// panel finds a taker there, and the order of the words is the order of the calls.
struct Recorder final : Component,
                        PointerEnterHandler,
                        PointerExitHandler,
                        PointerDownHandler,
                        PointerUpHandler,
                        PointerClickHandler,
                        InitializePotentialDragHandler,
                        BeginDragHandler,
                        DragHandler,
                        EndDragHandler,
                        DropHandler,
                        ScrollHandler,
                        SelectHandler,
                        DeselectHandler,
                        MoveHandler,
                        SubmitHandler,
                        CancelHandler {
    void OnPointerEnter(PointerData&) override { heard += "Enter "; }
    void OnPointerExit(PointerData&) override { heard += "Exit "; }
    void OnPointerDown(PointerData&) override { heard += "Down "; }
    void OnPointerUp(PointerData&) override { heard += "Up "; }
    void OnPointerClick(PointerData&) override { heard += "Click "; }
    void OnInitializePotentialDrag(PointerData&) override { heard += "MayDrag "; }
    void OnBeginDrag(PointerData&) override { heard += "BeginDrag "; }
    void OnDrag(PointerData&) override { heard += "Drag "; }
    void OnEndDrag(PointerData&) override { heard += "EndDrag "; }
    void OnDrop(PointerData&) override { heard += "Drop "; }
    void OnScroll(PointerData&) override { heard += "Scroll "; }
    void OnSelect(EventData&) override { heard += "Select "; }
    void OnDeselect(EventData&) override { heard += "Deselect "; }
    void OnMove(AxisData&) override { heard += "Move "; }
    void OnSubmit(EventData&) override { heard += "Submit "; }
    void OnCancel(EventData&) override { heard += "Cancel "; }

    // Empties the record, so the next expectation covers just what happened since this one.
    std::string Take() { return std::exchange(heard, ""); }
    std::string heard;
};

// A panel that hears everything, with a plain picture on its left half and a button on its right.
class UiDispatcherTest : public UiTest {
protected:
    static constexpr Vector2 kPicture{50, 50}, kButton{150, 50}, kNothing{500, 500};

    UiDispatcherTest() {
        button.onClick.AddListener([this] { ++clicks; });
    }

    // This has to stay above the recorder and the button, since members are initialized in the
    // order of their declaration and both are taken from the panel.
    SceneObject& panel =
        Show(R"({"name": "Panel", "rect": {"anchor": [0, 0], "sizeDelta": [200, 100]}, "children": [
        {"name": "Picture", "rect": {"anchor": [0, 0]}, "components": {"Image": {}}},
        {"name": "Button", "rect": {"anchor": [1, 0]}, "components": {"Image": {}, "Button": {}}}]})");
    Recorder& recorder = panel.AddComponent<Recorder>();
    Button& button = panel.Child("Button").Require<Button>();
    int clicks = 0;
};

TEST_F(UiDispatcherTest, EventsBubbleToTheNearestHandler) {
    Click(kPicture);
    // The picture handles no events itself, so the panel hears them all.
    EXPECT_EQ(recorder.Take(), "Enter Down MayDrag Up Click ");
    TurnWheel(kPicture, {0, 1});
    EXPECT_EQ(recorder.Take(), "Scroll ");
    EXPECT_TRUE(UiEvents().IsPointerOverUi());

    Click(kButton);
    // The button keeps Down, Up and Click but does not handle the possible drag. There is no
    // second Enter, because moving from one child to the other never left the panel.
    EXPECT_EQ(recorder.Take(), "MayDrag ");
    EXPECT_EQ(clicks, 1);
    MouseTo(kNothing);
    EXPECT_EQ(recorder.Take(), "Exit ");
    EXPECT_FALSE(UiEvents().IsPointerOverUi());
}

TEST_F(UiDispatcherTest, ADragBeginsPastTheThresholdAndTakesTheClickFromAButton) {
    // Four units along both axes are a distance of about 5.7, still under the threshold, so the
    // release counts as a click.
    Drag(kButton, kButton + 4.0f);
    EXPECT_EQ(recorder.Take(), "Enter MayDrag ");
    EXPECT_EQ(clicks, 1);

    Drag(kButton, kButton + 30.0f, 2);
    // The two steps of the move give two Drags after one BeginDrag, and Drop comes before EndDrag.
    // The button's count stays at 1.
    EXPECT_EQ(recorder.Take(), "MayDrag BeginDrag Drag Drag Drop EndDrag ");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDispatcherTest, KeysGoToTheSelectedObjectUntilAPressElsewhere) {
    UiEvents().Select(panel);
    for (const char* key : {"Left", "Return", "Escape"}) Press(key);
    // A press over nothing clears the selection, hence the final Deselect.
    Click(kNothing);
    EXPECT_EQ(recorder.Take(), "Select Move Submit Cancel Deselect ");

    Click(kButton);
    // The click has also selected the button, so Return submits it and counts as the second click.
    Press("Return");
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiDispatcherTest, AFingerClicksAndLeavesUnlessItIsCanceled) {
    MadeUpInput::Tap(kPicture);
    PlayInput();
    // Unlike the mouse, a finger that lifts no longer points at anything, so Exit follows without
    // any move.
    EXPECT_EQ(recorder.Take(), "Enter Down MayDrag Up Click Exit ");

    Input::Post(TouchChanged{0, TouchPhase::Began, kPicture});
    Input::Post(TouchChanged{0, TouchPhase::Canceled, kPicture});
    PlayInput();
    // A canceled touch still gets its Up, so that a pressed object is let go, but no Click.
    EXPECT_EQ(recorder.Take(), "Enter Down MayDrag Up Exit ");
}

TEST_F(UiDispatcherTest, WhatKeepsAButtonFromClicking) {
    recorder.SetEnabled(false);
    auto& group = panel.AddComponent<CanvasGroup>();
    // One flag is off at a time and is restored before the next, so each must stop the click by
    // itself.
    for (bool* flag :
         {&group.interactable, &group.catchesPointer, &button.Require<Graphic>().catchesPointer}) {
        *flag = false;
        Click(kButton);
        *flag = true;
    }
    Drag(kButton, kNothing);
    MadeUpInput::Click(kButton, MouseButton::Right);
    PlayInput();
    // A scale of zero shrinks the button to a point. A click far from it must not count as inside.
    button.GetTransform().SetLocalScale(Vector3(0));
    Click(kNothing);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiDispatcherTest, AHandlerMayThrowOrDestroyItsOwnObject) {
    button.onClick.AddListener([this] {
        // The constructor's listener has counted already. From here on `panel`, `button` and
        // `recorder` refer to destroyed objects, so the rest of the test uses nothing but the
        // point, the count and the log.
        DestroyAtOnce(panel);
        throw Error("sunk");
    });
    Click(kButton);
    Click(kButton);
    Press("Return");
    EXPECT_EQ(clicks, 1);
    // The exception ends up in the log, and taking it there shows that it came once.
    EXPECT_EQ(log.Take(LogType::Exception).size(), 1u);
}

}  // namespace
}  // namespace tarn
