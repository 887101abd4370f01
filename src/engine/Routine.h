#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/Tween.h"

namespace tollivar {

// A function that waits across frames with `co_await tween`. It starts at once, and ends where it stands when the
// tween it waits for is killed, as all are when their scene goes. Take its parameters by value.
struct Routine {
    struct promise_type {
        Routine get_return_object() { return {}; }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
};

class TweenAwaiter {
public:
    explicit TweenAwaiter(Tween tween) : tween_(std::move(tween)) {}

    bool await_ready() const { return tween_.IsComplete(); }
    void await_suspend(std::coroutine_handle<> routine) {
        const Tween tween = std::move(tween_);
        tween.Then([waiting = std::make_shared<Waiting>(routine)] {
            if (waiting->routine) std::exchange(waiting->routine, nullptr).resume();
        });
    }
    void await_resume() const {}

private:
    struct Waiting {
        explicit Waiting(std::coroutine_handle<> suspended) : routine(suspended) {}
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;
        ~Waiting() {
            if (routine) routine.destroy();
        }

        std::coroutine_handle<> routine;
    };

    Tween tween_;
};

inline TweenAwaiter operator co_await(const Tween& tween) {
    return TweenAwaiter(tween);
}

}  // namespace tollivar
