#pragma once

#include <vector>

#include "drive/Driver.h"

namespace tollivar {

// Plays in a shown window, so that frames are drawn as they are for a person, and times them.
class Player : public Driver {
public:
    struct FrameTimes {
        std::vector<double> logic;  // of every frame: its input, its step and its replies
        std::vector<double> drawn;  // of every frame that was drawn: the same, and the drawing
        std::vector<double> later;  // of those, all but each scene's first
    };

    explicit Player(const Options& options);

    void Frame() override;
    FrameTimes TakeFrameTimes() { return std::exchange(times_, {}); }

    // The milliseconds from leaving the present scene to the first frame of this one.
    double ChangeScene(const QString& scene);
    // From the match screen to the end of the result. With a stride, that many seconds pass undrawn after each move.
    void PlayMatch(double strideSeconds = 0);
    // Drags the scene's list up, about as fast as a flick would carry it, until it ends.
    void ScrollToEnd();

protected:
    void SendMouse(QEvent::Type type, QPointF pixel) override;

private:
    // Holds back the window's requests to draw, so that a frame's logic and its drawing can be timed apart.
    struct Shutter : QObject {
        bool eventFilter(QObject* window, QEvent* event) override;
        bool isDue = false;
    };

    bool DrawIfDue();
    void Skip(double seconds);

    Shutter shutter_;
    QString drawnScene_;  // the scene that the last drawn frame showed
    FrameTimes times_;
    double inputMilliseconds_ = 0;
};

}  // namespace tollivar
