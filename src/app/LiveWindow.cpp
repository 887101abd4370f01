/*
 * Shows the game's window and drives the game from a timer, or shows a small QML window of its own
 * when no game could start. The constructor sets up the window, ties its minimised state to
 * SetPaused and starts the timer. Each timeout then reaches Tick, which passes the real time since
 * the last frame to Game::Frame. SetPaused and Tick both restart sinceFrame_, so time spent paused
 * is not played back afterwards.
 */
#include "app/LiveWindow.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <memory>

#include "engine/Game.h"

namespace tollivar {
namespace {

// This sets how often frames are asked for, about 62 a second, and not the game's speed, since
// Tick passes on the measured time.
constexpr std::chrono::milliseconds kFrame{16};
// After a hitch the game slows down for a moment instead of jumping.
constexpr float kLongestFrameSeconds = 0.1f;

// Plain Qt Quick, since the game's own scenes need the game, which did not start.
constexpr const char* kRefusal = R"(
import QtQuick
import QtQuick.Window

Window {
    id: window
    required property string message
    width: 480
    height: 250
    minimumWidth: 480
    minimumHeight: 250
    visible: true
    title: "Tollivar"
    color: "#123F52"

    Shortcut { sequences: ["Esc", "Return"]; onActivated: window.close() }
    Rectangle {
        anchors { fill: parent; margins: 16 }
        radius: 18
        color: "#FFF6E0"
        border { color: "#00273A"; width: 4 }

        Text {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 28 }
            text: window.message
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font { family: "Noto Sans CJK TC"; pixelSize: 22; bold: true }
            color: "#00273A"
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
            width: 160
            height: 60
            radius: 30
            color: tap.pressed ? "#E0A820" : "#FFC93C"
            border { color: "#00273A"; width: 4 }

            Text {
                anchors.centerIn: parent
                text: "知道了"
                font { family: "Noto Sans CJK TC"; pixelSize: 22; bold: true }
                color: "#00273A"
            }
            MouseArea { id: tap; anchors.fill: parent; onClicked: window.close() }
        }
    }
}
)";

}  // namespace

QSize LiveWindow::FittingSize() {
    constexpr double kShareOfDisplay = 0.9;
    // The tighter side of this room decides the size, because the scaling keeps the canvas's
    // shape. It needs a QGuiApplication with a screen.
    const QSizeF room = QSizeF(QGuiApplication::primaryScreen()->availableSize()) * kShareOfDisplay;
    return QSizeF(kCanvasWidth, kSmallestCanvasHeight).scaled(room, Qt::KeepAspectRatio).toSize();
}

LiveWindow::LiveWindow(Game& game) : game_(game) {
    QQuickWindow& window = game.Window();
    window.setTitle("Tollivar");
    window.setIcon(QPixmap::fromImage(Sprites::Draw("App/icon", {128, 128})));
    window.setMinimumSize({216, 384});

    frames_.setTimerType(Qt::PreciseTimer);
    frames_.callOnTimeout([this] { Tick(); });
    // The timer is the connection's context, so the connection ends with this object even if the
    // window lives on.
    QObject::connect(&window, &QWindow::windowStateChanged, &frames_,
                     [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
    window.show();
    SetPaused(false);
}

void LiveWindow::Refuse(const QString& message) {
    // Nobody could close a window on the offscreen platform, so exec would wait for ever.
    if (QGuiApplication::platformName() == "offscreen") return;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kRefusal, QUrl());
    const std::unique_ptr<QObject> window(component.createWithInitialProperties({{"message", message}}));
    // If the QML could not be created there is no window whose closing would end exec.
    if (!window) return;
    QGuiApplication::exec();
}

void LiveWindow::SetPaused(bool paused) {
    game_.SetPaused(paused);
    // Restarting here makes the first frame after a pause measure from the resume, not from the
    // last frame before it.
    sinceFrame_.start();
    paused ? frames_.stop() : frames_.start(kFrame);
}

void LiveWindow::Tick() {
    const float seconds = std::chrono::duration<float>(std::chrono::nanoseconds(sinceFrame_.nsecsElapsed())).count();
    // Restarted before Frame runs, so the time that Frame takes counts towards the next step.
    sinceFrame_.start();
    // A 16 ms gap passes 0.016, while a stall of 2 s passes 0.1 and the other 1.9 s are dropped.
    game_.Frame(std::min(seconds, kLongestFrameSeconds));
}

}  // namespace tollivar
