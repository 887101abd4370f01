#include <gmock/gmock.h>

#include "engine/Stage.h"
#include "ui/Behaviours.h"
#include "ui/Motions.h"
#include "ui/Workbench.h"

namespace tollivar {
namespace {

using Scenes = Workbench;

TEST_F(Scenes, AMissingWidgetStopsTheLoadAndIsNamed) {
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
        game.OpenScene("Workbench");
        const Button button = Find("Button_Go");
        const QPointF centre = CentreOf(button);
        int taps = 0;
        button.OnClick([&] { ++taps; });
        Click(centre);
        block(button);
        Click(centre);
        EXPECT_EQ(taps, 1) << name;
    }
}

TEST_F(Scenes, TweensStandStillUnderAnOverlayAndDieWithTheScene) {
    int calls = 0;
    const Widget button = Find("Button_Go");
    button.Fade(0, 1).Then([&] { ++calls; });
    button.MoveX(9, 2).Then([&] { ++calls; });

    Game::ShowOverlay(Layout(), Make<Controller>());
    Run(3);
    EXPECT_EQ(calls, 0);
    game.Top()->Leave();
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
    stage.SetCameraSize(4);
    bubble.SetPosition({1, -3});
    // 1.25 × 96 pixels to a world unit, y upwards.
    const QPointF onBubble(270 + 120, 480 + 360);

    Click(onBubble);
    EXPECT_EQ(stage.HeldActor(), bubble);
    Run(0.1f);
    EXPECT_FALSE(stage.HeldActor());

    Send(QEvent::MouseButtonPress, {10, 900});
    Run(0.1f);
    EXPECT_FALSE(stage.HeldActor());
    Send(QEvent::MouseMove, onBubble);
    EXPECT_EQ(stage.HeldActor(), bubble);
    Find("Dialog").Show();
    EXPECT_FALSE(stage.HeldActor());
}

TEST_F(Scenes, DraggingAListScrollsItAndTapsNothing) {
    const ScrollView list = Find("List");
    int taps = 0;
    Button(Find("Button_First")).OnClick([&] { ++taps; });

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
        QCoreApplication::processEvents();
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

    ContentLocationFixedHelper{.Proportion = 0.25f, .IsTop = true, .IsBottom = true}.ApplyTo(Find("Inset"));
    EXPECT_EQ(Find("Inset").Item()->y(), 640);
    EXPECT_EQ(Find("Inset").Size().y, 1920);
}

}  // namespace
}  // namespace tollivar
