#include "app/LiveWindow.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScreen>

#include "engine/Game.h"

namespace tollivar {
namespace {

constexpr std::chrono::milliseconds kFrame{16};
// After a hitch the game slows down for a moment instead of jumping.
constexpr float kLongestFrameSeconds = 0.1f;

}  // namespace

QSize LiveWindow::FittingSize() {
    constexpr double kShareOfDisplay = 0.9;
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
    QObject::connect(&window, &QWindow::windowStateChanged, &frames_,
                     [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
    window.show();
    SetPaused(false);
}

void LiveWindow::SetPaused(bool paused) {
    game_.SetPaused(paused);
    sinceFrame_.start();
    paused ? frames_.stop() : frames_.start(kFrame);
}

void LiveWindow::Tick() {
    const float seconds = std::chrono::duration<float>(std::chrono::nanoseconds(sinceFrame_.nsecsElapsed())).count();
    sinceFrame_.start();
    game_.Frame(std::min(seconds, kLongestFrameSeconds));
}

}  // namespace tollivar
