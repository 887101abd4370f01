#pragma once

#include <QCryptographicHash>
#include <map>
#include <memory>

#include "drive/Driver.h"
#include "monkey/Auditor.h"
#include "monkey/Setting.h"
#include "monkey/Targets.h"
#include "monkey/Trail.h"

namespace tollivar {

// What went wrong, with all that is needed to make it happen again.
class Fault : public std::runtime_error {
public:
    explicit Fault(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Plays the game at random, the same way for the same seed, and throws a Fault when the game warns, pays wrongly or
// does not let it leave a screen.
class Monkey {
public:
    using Tally = std::map<QString, int>;

    // Starts the game on whatever save the folder holds. No scene is open until the first action.
    Monkey(const Setting& setting, const QString& folder);

    // One input and the wait after it.
    void Act();
    // Goes on until it has made this many taps, double taps, back keys and pauses; its other actions come on top.
    void Play(int inputs);

    const Tally& Actions() const { return actions_; }
    const Tally& Scenes() const { return scenes_; }
    int MatchesPaid() const { return auditor_.MatchesPaid(); }
    QByteArray JournalFingerprint() const { return journal_.result().toHex(); }

    // Raised when a step of the game has ended and is saved.
    Event<> StepEnded;

private:
    void Start();
    void OnStepEnded();
    void Check();
    void Note(const QString& action, const QString& detail = {});
    [[noreturn]] void Fail(const QString& what) const;

    void Tap();
    void DoubleTap();
    void TapAnywhere();
    void BackWhilePressing();
    void Back();
    void Pause();
    void Scroll();
    void Draw();
    void Restart();
    void Linger();

    std::optional<Targets::Target> AwaitTarget();
    QPointF AnyPixel();
    bool OneIn(int chances) { return random_.Range(0, chances) == 0; }
    template <class List>
    auto Pick(const List& list) {
        return list[random_.Range(0, static_cast<int>(std::size(list)))];
    }

    Options options_;
    RandomStream random_;
    Trail trail_;
    Targets targets_{random_};
    Auditor auditor_;
    std::unique_ptr<Driver> driver_;
    std::unique_ptr<Lifetime> run_;

    Tally actions_;
    Tally scenes_;
    QCryptographicHash journal_{QCryptographicHash::Md5};
    std::optional<QString> finding_;  // of the auditor, which cannot throw from the end of a step
    QString scene_;
    int actionsInScene_ = 0;
    int actionCount_ = 0;
    bool hasQuit_ = false;
};

}  // namespace tollivar
