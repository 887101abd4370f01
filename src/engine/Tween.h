#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Vec2.h"

namespace tollivar {

enum class Ease { Linear, InQuad, OutQuad, InCubic, OutCubic, InExpo, OutExpo, OutBack, InBounce, OutBounce };

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

struct TweenState;

// A handle to a timed change. It starts by itself with the next frame, eased OutQuad, and lives on when the handle is
// dropped. An empty handle takes every call and does nothing.
class Tween {
public:
    Tween() = default;

    // Jumps to the value at once and starts from there.
    Tween From(double value) const;
    Tween From(Vec2 value) const;
    // The end value is a distance from the start.
    Tween Relative() const;
    Tween Eased(Ease ease) const;
    Tween Delay(float seconds) const;
    // A sequence can only restart.
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    // Called on completion, after those added before it; never when the tween is killed.
    Tween Then(std::function<void()> call) const;

    void Pause() const;
    void Play() const;
    // Back to the start values, paused.
    void Rewind() const;
    void Kill() const;

    bool IsPlaying() const;
    bool IsComplete() const;

protected:
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    std::shared_ptr<TweenState> state_;

    friend class Timeline;
    friend class TweenSequence;
};

// Tweens in a row. A tween must be fully set up before it is added.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;

    TweenSequence Append(const Tween& tween) const;
    // Starts together with the step appended last.
    TweenSequence Join(const Tween& tween) const;
    TweenSequence Insert(float atSeconds, const Tween& tween) const;
    TweenSequence Wait(float seconds) const;
    TweenSequence Call(std::function<void()> call) const;

private:
    using Tween::Tween;
    friend class Timeline;
};

// What a tween changes: one or two numbers.
struct TweenChannel {
    struct Value {
        double x = 0;
        double y = 0;
    };

    std::function<Value()> get;
    std::function<void(Value)> set;
    const void* target = nullptr;         // for KillOf
    std::function<double(double)> shape;  // in place of the ease
};

// The running tweens of one scene.
class Timeline {
public:
    Timeline();
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    Tween Start(TweenChannel channel, TweenChannel::Value to, float seconds);
    Tween Timer(float seconds);
    TweenSequence Sequence(const void* target = nullptr);

    void Advance(float seconds);
    void KillOf(const void* target);
    void KillAll();

private:
    std::shared_ptr<TweenState> Schedule(float seconds);

    std::shared_ptr<std::vector<std::shared_ptr<TweenState>>> running_;
};

// The swing of a punch over progress 0 to 1: out to 1, back and forth ever less, and to rest at 0.
std::function<double(double)> PunchShape(float seconds, int vibrations, float elasticity);

}  // namespace tollivar
