/*
 * Runs timed changes frame by frame. Handles and sequences share one state per tween, and Advance
 * adds the frame's seconds to each top-level state that is not paused and seeks it to that time.
 * Seek works out the pass and position, writes the value through the channel, seeks the children
 * relative to their own starts, and at the end runs the completion calls. Those calls can start,
 * kill or extend tweens in the middle of a walk, so Advance, SeekChildren and Complete walk copies
 * of their lists.
 */
#include "engine/Tween.h"

#include <QEasingCurve>
#include <algorithm>
#include <array>
#include <optional>

namespace tollivar {
namespace {

using Running = std::vector<std::shared_ptr<TweenState>>;

constexpr double kRounding = 1e-4;  // so that a sum of frames reaches a round duration

double Eased(Ease ease, double progress) {
    using Curve = QEasingCurve;
    // The enum value is the index here, so the order must match that of Ease.
    static const std::array<Curve, 10> kCurves{Curve::Linear,   Curve::InQuad,   Curve::OutQuad, Curve::InCubic,
                                               Curve::OutCubic, Curve::InExpo,   Curve::OutExpo, Curve::OutBack,
                                               Curve::InBounce, Curve::OutBounce};
    return kCurves.at(static_cast<std::size_t>(ease)).valueForProgress(progress);
}

}  // namespace

struct TweenState {
    struct Child {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    // An endless tween counts as one pass, because kForever is below 1. A delay of 0.5 with two
    // loops of 1 second gives 2.5.
    double Length() const { return delay + duration * std::max(loops, 1); }
    bool IsOver() const { return killed || complete; }

    // Takes the time since the start, delay included. A finished tween ignores it until Reset
    // clears the completion.
    void Seek(double time) {
        const double local = time - delay;
        if (IsOver() || local < -kRounding) return;
        if (!begun) Begin();

        const bool atEnd = duration <= 0 || (loops != kForever && local >= duration * loops - kRounding);
        // With a duration of 0.5 and three loops, a local time of 1.2 is pass 2 at position 0.2,
        // so progress is 0.4. At the end the pass stays at the last one, 2, instead of moving on
        // to 3.
        const int loopNow = atEnd ? std::max(loops, 1) - 1 : static_cast<int>(std::max(local, 0.0) / duration);
        // Passes that a long frame jumps over are still played to their end, so the children's
        // calls run in each. Such a call may kill this tween, hence the check.
        for (; loop < loopNow && !killed; ++loop) {
            SeekChildren(duration);
            ResetChildren();
        }
        const double position = atEnd ? duration : std::max(local - loop * duration, 0.0);
        const double progress = atEnd ? 1 : position / duration;
        Show(yoyo && loop % 2 == 1 ? 1 - progress : progress);
        SeekChildren(position);
        if (atEnd && !killed) Complete();
    }

    // The start value is read at the first seek after the delay, not when the tween is made, so it
    // picks up what earlier steps of a sequence left behind. A value given by From takes
    // precedence.
    void Begin() {
        begun = true;
        if (!channel.set) return;
        if (!from) from = channel.get();
        if (relative) to = {from->x + to.x, from->y + to.y};
    }

    void Show(double progress) const {
        if (!channel.set || killed) return;
        // Ends on the exact target, free of rounding. A shape has to be asked even here, because a
        // punch ends at share 0, back at its start.
        if (progress >= 1 && !channel.shape) return channel.set(to);
        const double share = channel.shape ? channel.shape(progress) : Eased(ease, progress);
        channel.set({from->x + (to.x - from->x) * share, from->y + (to.y - from->y) * share});
    }

    void SeekChildren(double position) const {
        for (const Child& child : std::vector(children)) child.tween->Seek(position - child.at);
    }

    // The flag is set before the calls, so they see the tween as complete. The calls are kept, and
    // run again if the tween is reset and played once more.
    void Complete() {
        complete = true;
        for (const auto& call : std::vector(onComplete)) call();
    }

    // begun stays set, so the start value is not read again and a relative distance is not added
    // to the target twice.
    void Reset() {
        ResetChildren();
        if (begun) Show(0);
        elapsed = 0;
        loop = 0;
        complete = false;
    }

    // Backwards, so that where several children change the same thing, the start value of the
    // earliest is written last and stays.
    void ResetChildren() {
        for (auto child = children.rbegin(); child != children.rend(); ++child) child->tween->Reset();
    }

    void Kill() {
        killed = true;
        for (const Child& child : children) child.tween->Kill();
        // Moved into a local so that the calls are destroyed only after this tween and its
        // children are marked killed.
        const auto dropped = std::move(onComplete);  // may end a routine, and with it other handles
    }

    void KillOf(const void* target) {
        if (channel.target == target) Kill();
        for (const Child& child : children) child.tween->KillOf(target);
    }

    TweenChannel channel;
    std::optional<TweenChannel::Value> from;
    TweenChannel::Value to;
    Ease ease = Ease::OutQuad;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    bool yoyo = false;
    bool relative = false;
    std::vector<std::function<void()>> onComplete;

    std::vector<Child> children;
    // Where Join places its tween: the start of the latest Append or Wait.
    double lastAppendedAt = 0;

    std::weak_ptr<Running> timeline;
    double elapsed = 0;
    int loop = 0;
    bool begun = false;
    bool paused = false;
    bool complete = false;
    bool killed = false;
    // Driven by the parent's Seek, so Advance must not move it as well.
    bool nested = false;
};

// Writes the value at once, even before a delay has passed, and fills both numbers so that a
// channel of one can ignore y.
Tween Tween::From(double value) const {
    if (!state_ || !state_->channel.set) return *this;
    state_->from = {value, value};
    state_->channel.set(*state_->from);
    return *this;
}

Tween Tween::From(Vec2 value) const {
    if (!state_ || !state_->channel.set) return *this;
    state_->from = {value.x, value.y};
    state_->channel.set(*state_->from);
    return *this;
}

Tween Tween::Relative() const {
    if (state_) state_->relative = true;
    return *this;
}

Tween Tween::Eased(Ease ease) const {
    if (state_) state_->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (state_) state_->delay = seconds;
    return *this;
}

Tween Tween::Loops(int count, Loop kind) const {
    if (!state_) return *this;
    state_->loops = count;
    state_->yoyo = kind == Loop::Yoyo;
    return *this;
}

// Added to a tween that is already complete, a call waits until the tween has been rewound and
// completes again.
Tween Tween::Then(std::function<void()> call) const {
    if (state_ && !state_->killed && call) state_->onComplete.push_back(std::move(call));
    return *this;
}

void Tween::Pause() const {
    if (state_) state_->paused = true;
}

void Tween::Play() const {
    if (state_) state_->paused = false;
}

void Tween::Rewind() const {
    if (!state_ || state_->killed) return;
    state_->Reset();
    state_->paused = true;
    // Advance drops finished tweens from the list, so one that is to play again has to be put
    // back, but not twice. The lock fails once the timeline is gone.
    const auto running = state_->timeline.lock();
    if (running && std::ranges::find(*running, state_) == running->end()) running->push_back(state_);
}

void Tween::Kill() const {
    // The copy keeps the state alive if dropping its calls destroys this very handle.
    if (const auto state = state_) state->Kill();
}

bool Tween::IsPlaying() const {
    return state_ && !state_->IsOver() && !state_->paused;
}

bool Tween::IsComplete() const {
    return state_ && state_->complete;
}

// After an Append of 1 second and a Join of 2, both start at 0 and the sequence lasts 2, so the
// next Append starts at 2.
TweenSequence TweenSequence::Append(const Tween& tween) const {
    if (state_) state_->lastAppendedAt = state_->duration;
    return Join(tween);
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    return Insert(state_ ? static_cast<float>(state_->lastAppendedAt) : 0, tween);
}

TweenSequence TweenSequence::Insert(float atSeconds, const Tween& tween) const {
    if (!state_ || !tween.state_) return *this;
    tween.state_->nested = true;
    state_->children.push_back({atSeconds, tween.state_});
    // The length is read now; a delay or loop count set on the tween later would not extend the
    // sequence.
    state_->duration = std::max(state_->duration, atSeconds + tween.state_->Length());
    return *this;
}

TweenSequence TweenSequence::Wait(float seconds) const {
    if (!state_) return *this;
    state_->lastAppendedAt = state_->duration;
    state_->duration += seconds;
    return *this;
}

// A tween with no channel and no duration completes at the first seek that reaches its place,
// which runs the call.
TweenSequence TweenSequence::Call(std::function<void()> call) const {
    return Append(Tween(std::make_shared<TweenState>()).Then(std::move(call)));
}

Timeline::Timeline() : running_(std::make_shared<Running>()) {}

Timeline::~Timeline() {
    KillAll();
}

std::shared_ptr<TweenState> Timeline::Schedule(float seconds) {
    auto state = running_->emplace_back(std::make_shared<TweenState>());
    state->duration = seconds;
    state->timeline = running_;
    return state;
}

Tween Timeline::Start(TweenChannel channel, TweenChannel::Value to, float seconds) {
    auto state = Schedule(seconds);
    state->channel = std::move(channel);
    state->to = to;
    return Tween(std::move(state));
}

Tween Timeline::Timer(float seconds) {
    return Tween(Schedule(seconds));
}

// The target goes on the sequence itself, so KillOf ends it whole, with steps that have other
// targets or none.
TweenSequence Timeline::Sequence(const void* target) {
    auto state = Schedule(0);
    state->channel.target = target;
    return TweenSequence(std::move(state));
}

void Timeline::Advance(float seconds) {
    // A copy, because completions start tweens; those wait for the next frame.
    for (const auto& tween : Running(*running_)) {
        if (!tween->nested && !tween->paused) tween->Seek(tween->elapsed += seconds);
    }
    // Nested tweens leave the list here, as their parent holds them.
    std::erase_if(*running_, [](const auto& tween) { return tween->nested || tween->IsOver(); });
}

void Timeline::KillOf(const void* target) {
    for (const auto& tween : Running(*running_)) tween->KillOf(target);
}

void Timeline::KillAll() {
    for (const auto& tween : Running(*running_)) tween->Kill();
}

// Half a second at 10 vibrations gives 5 swings over 15 beats. Progress 0.2 is beat 3, the end of
// swing 1, where the result is -0.8 times the elasticity. The last swing has peak 0, which brings
// the motion to rest.
std::function<double(double)> PunchShape(float seconds, int vibrations, float elasticity) {
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrations) * seconds));
    return [swings, elasticity](double progress) {
        const auto peak = [&](int swing) {
            if (swing < 0 || swing >= swings - 1) return 0.0;
            const double strength = 1 - static_cast<double>(swing) / swings;
            return swing % 2 == 0 ? strength : -strength * elasticity;
        };
        // Swing n lasts n + 1 beats, so the motion slows as it fades.
        double beat = progress * swings * (swings + 1) / 2;
        int swing = 0;
        while (swing < swings - 1 && beat > swing + 1) beat -= ++swing;
        return peak(swing - 1) + (peak(swing) - peak(swing - 1)) * Eased(Ease::OutQuad, beat / (swing + 1));
    };
}

}  // namespace tollivar
