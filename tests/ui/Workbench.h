/*
 * Opens the workbench scene for each test and stands in for the player and the frame loop. Events
 * go straight to the window without passing a frame; time moves only when a test calls Run, in
 * whole sixtieths of a second.
 */
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/Game.h"
#include "support/World.h"

namespace tollivar {

// The engine with the scene scenes/Workbench.qml open and no game around it.
class Workbench : public testing::Test {
protected:
    struct Incomplete : Controller {
        using Controller::Controller;
        Text Text_Absent = Find("Text_Absent");
    };

    static QString Layout() { return TOLLIVAR_TEST_SCENES "/Workbench"; }

    Workbench() { game.OpenScene("Workbench"); }

    // Searches the controller on top, so under an overlay the scene's own widgets are not found
    // this way.
    Widget Find(const QString& name) { return game.Top()->Root().Find(name); }

    void Run(float seconds) {
        for (auto frames = std::lround(seconds * 60); frames > 0; --frames) game.Frame(1.0f / 60);
    }

    static QPointF CentreOf(const Widget& widget) {
        return widget.Item()->mapToScene(widget.Item()->boundingRect().center());
    }

    void Send(QEvent::Type type, QPointF at) {
        // A move has no button of its own but reports the left one as held, so it reads as a drag;
        // after a release none is held.
        QMouseEvent event(type, at, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        event.setTimestamp(timestamp_ += 50);
        QCoreApplication::sendEvent(&game.Window(), &event);
    }

    // Within one frame.
    void Click(QPointF at) {
        Send(QEvent::MouseButtonPress, at);
        Send(QEvent::MouseButtonRelease, at);
    }

    // Declared before the game, so it is built first and destroyed last.
    World world;
    Game game{{{"Workbench", Layout(), Make<Controller>()}, {"Incomplete", Layout(), Make<Incomplete>()}}, {540, 960}};

private:
    quint64 timestamp_ = 0;
};

}  // namespace tollivar
