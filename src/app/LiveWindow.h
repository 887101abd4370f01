#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

namespace tollivar {

class Game;

// Puts the game on the display and runs it in real time. Minimising the window is the app's pause.
class LiveWindow {
public:
    // A portrait size that fits the display.
    static QSize FittingSize();

    explicit LiveWindow(Game& game);

    // Tells the player why the game will not start, in a small window of its own, and returns once it is closed.
    // A run with no display to show it on returns at once.
    static void Refuse(const QString& message);

private:
    void SetPaused(bool paused);
    void Tick();

    Game& game_;
    QTimer frames_;
    QElapsedTimer sinceFrame_;
};

}  // namespace tollivar
