/*
 * Plays the game with random input and throws a Fault as soon as something is wrong. Act draws one
 * habit by weight, sends its input through the driver and waits. Check then looks at the journal,
 * at what the auditor found and at how long the scene has lasted. The monkey's own draws all come
 * from random_, which targets_ shares, so one draw more or less, or two in another order, changes
 * the rest of the play for a seed.
 */
#include "monkey/Monkey.h"

#include <array>

#include "engine/Step.h"

namespace tollivar {
namespace {

// In actions spent in one scene.
constexpr int kRestless = 150;
constexpr int kStuck = 600;

constexpr int kHour = 3600;
// One in eight restarts sets the clock three hours back. A day and an hour is listed twice and so
// comes up twice as often as the others.
constexpr std::array kSecondsAway{5, kHour, 7 * kHour, 13 * kHour, 25 * kHour, 25 * kHour, 9 * 24 * kHour, -3 * kHour};
constexpr std::array kSecondsBetween{0.0, 0.0, 0.0, 0.02, 0.05, 0.1, 0.2, 0.3, 0.5, 1.0};
constexpr std::array kSecondsIdle{3.0, 6.0, 20.0};
constexpr std::array kWindows{QSize(540, 960), QSize(432, 1008), QSize(800, 600)};

// Text that is awkward to show or store: markup, percent placeholders and quotes, joined emoji, a
// tab and a line break, 300 characters in a row, and a right-to-left override.
const std::array<QString, 9> kTypings{
    "",
    "   ",
    "里長伯",
    "<b>粗</b><img src='x'>",
    "%1 %2 \"'\\",
    "🐻👨‍👩‍👧",
    "a\tb\nc",
    QString(300, u'選'),
    "\u202Eabc",
};

}  // namespace

// The monkey's stream is seeded with the first number drawn from the seed, while the options carry
// the seed itself, so the two do not start from the same value.
Monkey::Monkey(const Setting& setting, const QString& folder)
    : options_(setting.OptionsIn(folder)), random_(RandomStream(setting.seed).Next()), trail_(setting.Name()) {
    Start();
}

// Serves the constructor and Restart alike. The driver is made before Device::instance is used,
// and hasQuit_ is cleared so that an old request does not restart the new run.
void Monkey::Start() {
    driver_ = std::make_unique<Driver>(options_);
    run_ = std::make_unique<Lifetime>();
    hasQuit_ = false;
    Step::Ended.Subscribe(*run_, [this] { OnStepEnded(); });
    Device::instance->QuitRequested.Subscribe(*run_, [this] { hasQuit_ = true; });
}

void Monkey::OnStepEnded() {
    // The first finding is kept and waits for Check to throw it after the action; later steps are
    // not audited over it.
    if (!finding_) finding_ = auditor_.Check();
    StepEnded.Raise();
}

void Monkey::Play(int inputs) {
    // Looking up a missing action enters it with a count of 0, so these four appear in the tally
    // even if they never happened.
    const auto made = [this] {
        return actions_["tap"] + actions_["double tap"] + actions_["back"] + actions_["pause"];
    };
    while (made() < inputs) Act();
}

void Monkey::Act() {
    struct Habit {
        int perMille;
        void (Monkey::*act)();
    };
    // The weights must add up to 1000, because the loop that walks them has no other end.
    static constexpr std::array<Habit, 9> kHabits{{
        {600, &Monkey::Tap},
        {170, &Monkey::DoubleTap},
        {60, &Monkey::TapAnywhere},
        {10, &Monkey::BackWhilePressing},
        {50, &Monkey::Back},
        {30, &Monkey::Pause},
        {73, &Monkey::Scroll},
        {4, &Monkey::Draw},
        {3, &Monkey::Restart},
    }};

    ++actionCount_;
    try {
        // Opening waits for the first action so that the caller can fill the save first. Inside
        // the try, a failure here becomes a Fault too.
        if (actionCount_ == 1) driver_->Open(options_.scene);
        const Habit* habit = kHabits.data();
        // A draw of 800 passes Tap with 200 left and DoubleTap with 30 left, and stops at
        // TapAnywhere, as 30 is below 60.
        for (int draw = random_.Range(0, 1000); draw >= habit->perMille; ++habit) draw -= habit->perMille;
        (this->*habit->act)();
        hasQuit_ ? Restart() : Linger();
    } catch (const std::exception& error) {
        Fail(QString("an exception: ") + error.what());
    }
    Check();
}

void Monkey::Check() {
    for (auto [kind, text] : driver_->TakeJournal()) {
        if (kind == Journal::Kind::Warning || text.startsWith("Missing picture")) Fail("a warning: " + text);
        // The folder's path is cut out, so that plays of the same seed in different folders give
        // the same fingerprint.
        journal_.addData((Journal::NameOf(kind) + text.remove(options_.dataDir)).toUtf8());
    }
    if (finding_) Fail(*finding_);
    // The exchange gives the scene of the last check and stores the present one, so the count
    // starts again only when the name has changed.
    if (std::exchange(scene_, Game::SceneName()) != Game::SceneName()) {
        ++scenes_[scene_];
        actionsInScene_ = 0;
    }
    if (++actionsInScene_ > kStuck) Fail("there is no way out of " + scene_);
}

void Monkey::Note(const QString& action, const QString& detail) {
    ++actions_[action];
    // Callers note an action before they send it, so that a crash finds it in the trail. The three
    // strings go in with one call, which leaves a typed "%1" as it is.
    trail_.Add(QString("%1 in %2: %3 %4").arg(actionCount_).arg(Game::SceneName(), action, detail));
}

void Monkey::Fail(const QString& what) const {
    throw Fault(what + '\n' + trail_.Text());
}

std::optional<Targets::Target> Monkey::AwaitTarget() {
    constexpr int kLooks = 8;
    constexpr double kSecondsBetweenLooks = 0.25;
    for (int look = 0; look < kLooks; ++look) {
        // Eight looks a quarter of a second apart give a screen two seconds to offer something.
        // From 150 actions in a scene on, the choice is no longer patient, and ways out are as
        // likely as anything else.
        if (auto target = targets_.Choose(*driver_, actionsInScene_ < kRestless)) return target;
        driver_->Wait(kSecondsBetweenLooks);
    }
    return std::nullopt;
}

QPointF Monkey::AnyPixel() {
    // Drawn in a statement of its own, since C++ does not fix the order in which two arguments are
    // evaluated.
    const int x = random_.Range(0, options_.size.width());
    return QPoint(x, random_.Range(0, options_.size.height()));
}

void Monkey::Tap() {
    const auto target = AwaitTarget();
    if (!target) return TapAnywhere();
    Note("tap", target->name);
    driver_->TapAt(target->pixel);
    // The tap may have closed or covered the field, so it is looked up again before typing.
    if (!target->isField || !driver_->CanTap(target->name)) return;
    const QString text = Pick(kTypings);
    Note("type", text.left(20));
    driver_->Type(target->name, text);
}

// The second tap may come within the same frame, and may be a second finger's on something else.
void Monkey::DoubleTap() {
    const auto first = AwaitTarget();
    if (!first) return TapAnywhere();
    const auto second = OneIn(3) ? targets_.Choose(*driver_, true).value_or(*first) : *first;
    const int frames = Pick(std::array{0, 0, 1, 6});
    Note("double tap", QString("%1, %2 frames, %3").arg(first->name).arg(frames).arg(second.name));
    driver_->Press(first->pixel);
    driver_->Release(first->pixel);
    driver_->Wait(frames * Driver::kFrameSeconds);
    driver_->Press(second.pixel);
    driver_->Release(second.pixel);
}

void Monkey::TapAnywhere() {
    const QPointF pixel = AnyPixel();
    Note("tap", QString("at %1, %2").arg(pixel.x()).arg(pixel.y()));
    driver_->TapAt(pixel);
}

void Monkey::BackWhilePressing() {
    const auto target = AwaitTarget();
    if (!target) return Back();
    Note("back", "while pressing " + target->name);
    driver_->Press(target->pixel);
    driver_->Back();
    // The wait lets the game act on the back key while the finger is still down. The release then
    // goes to the pixel that was pressed, whatever is there by now.
    Linger();
    driver_->Release(target->pixel);
}

void Monkey::Back() {
    Note("back");
    driver_->Back();
}

void Monkey::Pause() {
    Note("pause");
    driver_->TheGame().SetPaused(true);
    driver_->Wait(Pick(kSecondsBetween));
    driver_->TheGame().SetPaused(false);
}

void Monkey::Scroll() {
    const auto view = targets_.ChooseScrollView(*driver_);
    if (!view) return Tap();
    const float position = Pick(std::array{0.0f, 1.0f, random_.Range(0.0f, 1.0f)});
    Note("scroll", QString("%1 to %2").arg(*view).arg(position));
    driver_->Scroll(*view, position);
}

void Monkey::Draw() {
    Note("drawn frame");
    driver_->Shot();
}

void Monkey::Restart() {
    if (!hasQuit_ && actionsInScene_ > kRestless / 2) return;  // that would be no way to leave a screen
    // The journal belongs to the driver that is about to go, so its last entries are checked now.
    Check();
    options_.now = Clock::Now().addSecs(Pick(kSecondsAway));
    options_.seed = random_.Next();
    options_.size = Pick(kWindows);
    const QString scene = OneIn(10) ? "CloudData" : "Disclaimer";  // no screen leads to the cloud save
    Note("restart", options_.now->toString(Qt::ISODate) + " in " + scene);
    // The old game must be gone before Start makes the next one, or both would be alive on the
    // same folder.
    driver_.reset();
    Start();
    driver_->Open(scene);
}

void Monkey::Linger() {
    driver_->Wait(OneIn(100) ? Pick(kSecondsIdle) : Pick(kSecondsBetween));
}

}  // namespace tollivar
