/*
 * Checks how scenes treat taps, drags, time and window sizes. The tests send pointer events
 * straight to the window and pass frames by hand, so what happens before the next frame can be
 * told from what needs one. Widgets are looked up by name in the scene on top, and handlers count
 * calls or fail the test when they should not run.
 */
#include <gmock/gmock.h>

#include "engine/Clock.h"
#include "engine/Stage.h"
#include "ui/Behaviours.h"
#include "ui/Motions.h"
#include "ui/Workbench.h"

namespace tollivar {
namespace {

using Scenes = Workbench;

TEST_F(Scenes, AMissingWidgetStopsTheLoadAndIsNamed) {
    // Incomplete looks its widget up in a member initialiser, so the error has to come out of
    // OpenScene and carry the widget's name.
    EXPECT_THAT([&] { game.OpenScene("Incomplete"); },
                testing::ThrowsMessage<SceneError>(testing::HasSubstr("Text_Absent")));
}

TEST_F(Scenes, WhatIsHiddenShrunkCoveredOrLeavingTakesNoTap) {
    const std::vector<std::pair<const char*, std::function<void(const Button&)>>> cases{
        {"hidden", [](const Button& button) { button.Hide(); }},
        {"waiting to pop in", [](const Button& button) { PopIn(button, 1); }},
        {"unavailable", [](const Button& button) { button.SetInteractable(false); }},
        {"under a popup", [&](const Button&) { Find("Dialog").Show(); }},
        {"under an overlay", [](const Button&) { Game::ShowOverlay(Layout(), Make<Controller>()); }},
        {"leaving", [](const Button&) { Game::LoadScene("Workbench"); }},
    };
    for (const auto& [name, block] : cases) {
        game.CloseAll();
        // The case before leaves the button blocked, so each one starts on a reopened scene.
        game.OpenScene("Workbench");
        const Button button = Find("Button_Go");
        // Measured before the block, so both clicks land on the same point even if the block
        // changes the button's shape.
        const QPointF centre = CentreOf(button);
        int taps = 0;
        button.OnClick([&] { ++taps; });
        Click(centre);
        block(button);
        // No frame passes after the block, so it must work at once. The first click proves that
        // the button did take taps; the count therefore has to stay at 1, not 0.
        Click(centre);
        EXPECT_EQ(taps, 1) << name;
    }
}

TEST_F(Scenes, APressIsNoTapOnceADialogCoversIt) {
    const Button button = Find("Button_Go");
    button.OnClick([] { ADD_FAILURE(); });
    // The press lands on the free button and only the release meets the dialog, so checking for
    // cover at the press alone would let this tap through.
    Send(QEvent::MouseButtonPress, CentreOf(button));
    Find("Dialog").Show();
    Send(QEvent::MouseButtonRelease, CentreOf(button));
}

TEST_F(Scenes, ADoubleClickIsTwoTapsUnlessTheFirstChangesTheScene) {
    for (const bool changesScene : {false, true}) {
        game.OpenScene("Workbench");
        const QPointF centre = CentreOf(Find("Button_Go"));
        Click(centre);
        if (changesScene) game.OpenScene("Workbench");
        bool isTapped = false;
        // Attached after the first tap, so the flag tells of the second alone. With a changed
        // scene this is a new button under the same point, and the rest of the double click must
        // not reach it.
        Button(Find("Button_Go")).OnClick([&] { isTapped = true; });
        // Qt reports the second half of a double click as a press, a double click and a release;
        // the three together may count as one tap.
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            Send(type, centre);
        }
        EXPECT_EQ(isTapped, !changesScene);
    }
}

TEST_F(Scenes, ADestroyedWidgetTakesItsTimedCallsWithIt) {
    int calls = 0;
    Find("Button_First").Sequence().Wait(1).Then([] { ADD_FAILURE(); });
    Find("Button_Go").Sequence().Wait(1).Then([&] { ++calls; });
    Find("List").Destroy();
    // KillTweens leaves a sequence's timed calls alone, so this button's call still comes, while
    // the one on Button_First must go with the destroyed list.
    Find("Button_Go").KillTweens();
    Run(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Scenes, PlainTextAfterRichTextIsNotReadAsMarkup) {
    const Text label = Find("Text_Count");
    label.SetText("<i></i>甲");
    const float plainWidth = label.Size().x;
    label.SetRichText("<b>乙</b>");
    // Read as markup, the empty tags would take no room and the label would be only as wide as 甲.
    label.SetText("<i></i>甲");
    EXPECT_EQ(label.Size().x, plainWidth);
}

TEST_F(Scenes, APauseStopsTheSceneButNotTheCalendar) {
    const QDateTime before = Clock::Now();
    const Tween fade = Find("Button_Go").Fade(0, 1);
    game.SetPaused(true);
    // Five seconds would finish the one-second fade five times over if the pause let it run, yet
    // the clock has to move on by all five.
    Run(5);
    EXPECT_FALSE(fade.IsComplete());
    EXPECT_EQ(before.secsTo(Clock::Now()), 5);
}

TEST_F(Scenes, TweensStandStillUnderAnOverlayAndDieWithTheScene) {
    int calls = 0;
    const Widget button = Find("Button_Go");
    button.Fade(0, 1).Then([&] { ++calls; });
    button.MoveX(9, 2).Then([&] { ++calls; });

    // The overlay stays for three seconds, longer than either tween, so a call during that time
    // would show that they ran on beneath it.
    Game::ShowOverlay(Layout(), Make<Controller>());
    Run(3);
    EXPECT_EQ(calls, 0);
    game.Top()->Leave();
    // Once the overlay is gone, 1.5 seconds finish the one-second fade but not the two-second
    // move. The new scene then comes before the move ends, so its call never arrives, and the old
    // handle turns false.
    Run(1.5f);
    EXPECT_EQ(calls, 1);
    Game::LoadScene("Workbench");
    Run(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(button);
}

TEST_F(Scenes, TheStageFindsAColliderThroughItsZoomButNotThroughADialog) {
    const Stage stage = Find("Stage");
    const Actor bubble = Find("Bubble");
    // 960 pixels over twice the camera size, 8 units, make the 120 pixels to a unit used below.
    // The bubble at (1, -3) is thus 120 right of the window's centre (270, 480) and 360 below it.
    stage.SetCameraSize(4);
    bubble.SetPosition({1, -3});
    // 1.25 × 96 pixels to a world unit, y upwards.
    const QPointF onBubble(270 + 120, 480 + 360);

    Click(onBubble);
    // Press and release came within one frame, so the actor must count as held until a frame has
    // passed, or a quick tap would go unnoticed.
    EXPECT_EQ(stage.HeldActor(), bubble);
    Run(0.1f);
    EXPECT_FALSE(stage.HeldActor());

    Send(QEvent::MouseButtonPress, {10, 900});
    Run(0.1f);
    EXPECT_FALSE(stage.HeldActor());
    // The press began beside the bubble; sliding onto it is enough to hold it, and the dialog then
    // ends the hold without a frame in between.
    Send(QEvent::MouseMove, onBubble);
    EXPECT_EQ(stage.HeldActor(), bubble);
    Find("Dialog").Show();
    EXPECT_FALSE(stage.HeldActor());
}

TEST_F(Scenes, AFingerOnATouchScreenHoldsAnActor) {
    const QPointingDevice screen("screen", 1, QInputDevice::DeviceType::TouchScreen,
                                 QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 1, 0);
    const Stage stage = Find("Stage");
    const auto touch = [&](QEvent::Type type, QEventPoint::State state) {
        // Looked up for each event, as the bubble may have moved in the frames between.
        const QPointF at = CentreOf(Find("Bubble"));
        QTouchEvent event(type, &screen, Qt::NoModifier, {QEventPoint(0, state, at, at)});
        QCoreApplication::sendEvent(&game.Window(), &event);
        Run(0.1f);
    };
    touch(QEvent::TouchBegin, QEventPoint::Pressed);
    EXPECT_EQ(stage.HeldActor(), Find("Bubble"));
    touch(QEvent::TouchEnd, QEventPoint::Released);
    EXPECT_FALSE(stage.HeldActor());
}

TEST_F(Scenes, DraggingAListScrollsItAndTapsNothing) {
    const ScrollView list = Find("List");
    int taps = 0;
    Button(Find("Button_First")).OnClick([&] { ++taps; });

    // The finger starts 90 pixels below the list's centre, and ten moves of 15 take it to 60
    // above. It passes over the list's content, yet the release must not count as a tap.
    QPointF finger = CentreOf(list) + QPointF(0, 90);
    Send(QEvent::MouseButtonPress, finger);
    for (int move = 0; move < 10; ++move) Send(QEvent::MouseMove, finger -= {0, 15});
    Send(QEvent::MouseButtonRelease, finger);
    EXPECT_LT(list.Position(), 0.95f);
    EXPECT_EQ(taps, 0);
}

TEST_F(Scenes, ATallerWindowAddsHeightAndAWiderOneGetsBars) {
    game.Window().show();
    for (const auto& [window, canvasHeight, captured] :
         {std::tuple{QSize(432, 1008), 3360.0f, QSize(432, 1008)}, {QSize(1000, 480), 2560.0f, QSize(270, 480)}}) {
        game.Window().resize(window);
        // The new size reaches the window as an event, so the canvas is only measured after this.
        QCoreApplication::processEvents();
        // The canvas is 1440 wide and at least 2560 high. At 432 pixels wide the scale is 0.3, and
        // 1008 / 0.3 gives 3360. At 480 high the scale is 480 / 2560 = 0.1875, which leaves 270
        // pixels of width between the bars; the capture leaves the bars out.
        EXPECT_EQ(game.Top()->Root().Size(), (Vec2{1440, canvasHeight}));
        EXPECT_EQ(Game::CaptureScreen().size(), captured);
    }
}

TEST_F(Scenes, BehavioursSwapContentAndKeepAnInset) {
    const Button button = Find("Button_Go");
    const ButtonContentSwitch contents{{Find("Number")}, {Find("Percentage")}};
    contents.AttachTo(button);
    Send(QEvent::MouseButtonPress, CentreOf(button));
    EXPECT_FALSE(Find("Number").IsShown());
    Send(QEvent::MouseButtonRelease, CentreOf(button));
    EXPECT_TRUE(Find("Number").IsShown());
    EXPECT_FALSE(Find("Percentage").IsShown());

    // A quarter of the canvas's 2560 is 640; the remaining 1920 reach down to its lower edge.
    ContentLocationFixedHelper{.Proportion = 0.25f, .IsTop = true, .IsBottom = true}.ApplyTo(Find("Inset"));
    EXPECT_EQ(Find("Inset").Item()->y(), 640);
    EXPECT_EQ(Find("Inset").Size().y, 1920);
}

TEST_F(Scenes, ALabelWrapsAtFullSizeAndLeavesNoStrayCharacters) {
    const Text label = Find("Text_Wrapped");  // ten characters wide
    struct Case {
        const char* text;
        int lines;
        int widest;
    };
    // Filling the first line would split twelve characters into ten and two; a widest line of six
    // means an even split. With a comma after the seventh, the line ends behind it, at eight.
    for (const auto& [text, lines, widest] :
         {Case{"一二三四五六七八九十甲乙", 2, 6}, Case{"一二三四五六七八九十", 1, 10},
          Case{"一二三四五六七，八九十甲", 2, 8}, Case{"一二三四，五六七八九十甲", 2, 8}}) {
        label.SetText(text);
        EXPECT_EQ(label.Get("lineCount").toInt(), lines) << text;
        // A character is 60 units wide at full size, so a label that shrank its text to fit would
        // fail here.
        EXPECT_NEAR(label.Get("contentWidth").toDouble(), widest * 60, 2) << text;
    }
    // A half-width comma, which a few fixed texts keep, ends a clause too: the first line is seven characters and it.
    label.SetText("一二三四五六七,八九十甲");
    EXPECT_EQ(label.Get("lineCount").toInt(), 2);
    EXPECT_GT(label.Get("contentWidth").toDouble(), 7 * 60);
    EXPECT_LT(label.Get("contentWidth").toDouble(), 8 * 60);
}

}  // namespace
}  // namespace tollivar
