#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace tollivar {

class Game;

// Puts the game on the display and runs it in real time. Minimising the window is the app's pause.
class LiveWindow {
public:
    // A portrait size that fits the display.
    static QSize FittingSize();

    explicit LiveWindow(Game& game);

private:
    void SetPaused(bool paused);
    void Tick();

    Game& game_;
    QTimer frames_;
    QElapsedTimer sinceFrame_;
};

}  // namespace tollivar
