/*
 * Plays the game in a real window and sorts the time each frame takes into logic and drawing.
 * Requests to draw are caught by an event filter and carried out only when the player chooses,
 * after the frame's step. Time spent on mouse input gathers between frames and is charged to the
 * next one.
 */
#include "bench/Player.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include "bench/Timing.h"

namespace tollivar {
namespace {

constexpr double kThinkingSeconds = 0.5;
constexpr int kMostMovesInAMatch = 5000;
constexpr int kMostDrags = 200;

// What takes a match forward; the first that takes a tap is tapped.
const QStringList kMoves{"Button_AmazingCardIntoClose",
                         "Button_CompetitorUsedClose",
                         "Button_GetGift",
                         "Btn_ResultDone",
                         "Btn_ResultDone_Votingdate",
                         "Panel_Ans_0",
                         "Sprite_QuizIcon0",
                         "Sprite_QuizIcon1",
                         "Sprite_QuizIcon2",
                         "Button_Done",
                         "LuckyWheel/Button_Back"};

}  // namespace

Player::Player(const Options& options) : Driver(options) {
    // Installed before the window is shown, so its very first request to draw is caught too.
    TheGame().Window().installEventFilter(&shutter_);
    TheGame().Window().show();
}

bool Player::Shutter::eventFilter(QObject* /*window*/, QEvent* event) {
    if (event->type() != QEvent::UpdateRequest) return false;
    isDue = true;
    // Returning true keeps the request from the window; the flag remembers that one is owed, and
    // several in a row come to one drawing.
    return true;
}

bool Player::DrawIfDue() {
    if (!std::exchange(shutter_.isDue, false)) return false;
    QEvent request(QEvent::UpdateRequest);
    // Calling event() directly passes by the event filter, which would otherwise swallow this
    // request as well. The cast is needed because event() is public in QObject but protected in
    // the window's class.
    static_cast<QObject&>(TheGame().Window()).event(&request);
    return true;
}

void Player::Frame() {
    const double input = std::exchange(inputMilliseconds_, 0);
    const Stopwatch watch;
    Driver::Frame();
    // The watch runs on through the drawing, so the drawn time includes the logic: 1 ms of input,
    // 3 of step and 8 of drawing give 4 and 12.
    times_.logic.push_back(input + watch.Milliseconds());
    if (!DrawIfDue()) return;
    times_.drawn.push_back(input + watch.Milliseconds());
    // The exchange stores the present scene and returns the one drawn before; only if they match
    // is this not a scene's first frame.
    if (std::exchange(drawnScene_, Game::SceneName()) == Game::SceneName()) times_.later.push_back(times_.drawn.back());
}

void Player::SendMouse(QEvent::Type type, QPointF pixel) {
    const Stopwatch watch;
    Driver::SendMouse(type, pixel);
    inputMilliseconds_ += watch.Milliseconds();
}

double Player::ChangeScene(const QString& scene) {
    const Stopwatch watch;
    Open(scene);
    // A scene that moves on by itself would have the time of another one recorded under its name.
    if (Game::SceneName() != scene) throw DriveError(scene + " led straight on to " + Game::SceneName());
    while (!DrawIfDue()) QCoreApplication::processEvents();
    // This frame was the scene's first, so the next one drawn counts among the later ones.
    drawnScene_ = scene;
    return watch.Milliseconds();
}

void Player::PlayMatch(double strideSeconds) {
    for (int moves = 0; !CanTap("Bnt_Replay"); ++moves) {
        if (moves > kMostMovesInAMatch) throw DriveError("the match is stuck in scene " + Game::SceneName());
        const auto move = std::ranges::find_if(kMoves, [this](const QString& path) { return CanTap(path); });
        // With nothing to tap, time still passes below, so animations can bring the next button.
        // The limit on moves ends a match that never gets there.
        if (move != kMoves.end()) Tap(*move);
        strideSeconds > 0 ? Skip(strideSeconds) : Wait(kThinkingSeconds);
    }
}

void Player::Skip(double seconds) {
    constexpr float kStepSeconds = 0.1f;
    // These steps go to the game directly, so they are neither timed nor drawn; only the closing
    // Frame is. The count is rounded because 0.1f is slightly more than 0.1: one second gives
    // 9.9999999, which must become ten steps.
    for (auto steps = std::lround(seconds / kStepSeconds); steps > 0; --steps) TheGame().Frame(kStepSeconds);
    Frame();
}

void Player::ScrollToEnd() {
    const auto list = See("ScrollView");
    if (!list) throw DriveError("there is no list in scene " + Game::SceneName());
    // Each drag runs from 40% of the height below the centre to 40% above it: 400 pixels in a list
    // 500 high.
    const QPointF reach(0, list->rect.height() * 0.4);
    for (int drags = 0; !list->item->property("atYEnd").toBool(); ++drags) {
        if (drags > kMostDrags) throw DriveError("the list does not scroll in scene " + Game::SceneName());
        Drag(list->rect.center() + reach, list->rect.center() - reach);
    }
}

}  // namespace tollivar
