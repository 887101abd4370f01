#pragma once

#include <functional>
#include <future>
#include <memory>

#include "engine/Lifetime.h"
#include "engine/Singleton.h"

namespace tollivar {

// Work too slow for a frame. It runs on another thread, so it must touch nothing but what it captures.
class Background : public Singleton<Background> {
public:
    // On stepped time the next frame waits for the work, so that a replay sees its result at the same moment.
    explicit Background(bool steppedTime) : steppedTime_(steppedTime) {}

    // Calls done with the work's result, in a later frame.
    template <class Work, class Done>
    static void Run(Work work, Done done) {
        using Future = std::future<std::invoke_result_t<Work>>;
        const auto future = std::make_shared<Future>(std::async(std::launch::async, std::move(work)));
        instance->Await([future] { return future->wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                        [future, done = std::move(done)]() mutable { done(future->get()); });
    }

private:
    void Await(std::function<bool()> isReady, std::function<void()> deliver);

    bool steppedTime_;
    Lifetime lifetime_;
};

}  // namespace tollivar
