#pragma once

#include <QEvent>
#include <QImage>
#include <QRectF>
#include <stdexcept>
#include <vector>

#include "app/Application.h"
#include "engine/Journal.h"

namespace tollivar {

// A command that the game as it stands cannot take.
class DriveError : public std::runtime_error {
public:
    explicit DriveError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Plays the real game with no display, on stepped time. A path is item names joined by slashes; it means the first
// shown item whose full path ends in them.
class Driver {
public:
    struct Sight {
        QString path;
        std::optional<QString> text;
        QRectF rect;  // in window pixels
        double alpha;
        bool tappable;
        QQuickItem* item;
    };

    static constexpr float kFrameSeconds = 1.0f / 60;

    // Chooses Qt's display-less platform and its software renderer. Call it before the QGuiApplication is made.
    static void UseNoDisplay();

    // Starts the long-lived services; no scene is open yet.
    explicit Driver(const Options& options) : application_(options) {}
    virtual ~Driver() = default;

    void Open(const QString& scene) { application_.Open(scene); }
    Game& TheGame() { return application_.TheGame(); }

    void Wait(double seconds);
    virtual void Frame();
    // Every named item that is shown.
    std::vector<Sight> Look();
    std::optional<Sight> See(const QString& path);
    bool CanTap(const QString& path);
    // Where a tap would reach the item, if anywhere.
    std::optional<QPointF> TapPoint(QQuickItem& item);

    // These throw DriveError when the item is not there or would not get the input.
    void Tap(const QString& path);
    void Type(const QString& path, const QString& text);
    void Scroll(const QString& path, float position);

    void TapAt(QPointF pixel);
    // The finger rests before it lifts, so that nothing coasts on.
    void Drag(QPointF from, QPointF to) { Swipe(from, to, 0.25); }
    void Flick(QPointF from, QPointF to) { Swipe(from, to, 0); }
    // The halves of a tap; no frame passes.
    void Press(QPointF pixel) { SendMouse(QEvent::MouseButtonPress, pixel); }
    void Release(QPointF pixel) { SendMouse(QEvent::MouseButtonRelease, pixel); }
    void Back();
    QImage Shot();

    std::vector<Journal::Entry> TakeJournal() { return journal_.Take(); }

protected:
    virtual void SendMouse(QEvent::Type type, QPointF pixel);

private:
    QQuickItem& Require(const QString& path);
    void Swipe(QPointF from, QPointF to, double restSeconds);

    Journal journal_;
    Application application_;
};

}  // namespace tollivar
