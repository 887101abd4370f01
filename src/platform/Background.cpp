/*
 * Asks once a frame whether the work is done, then delivers; on stepped time it delivers in the
 * next frame regardless, where fetching the result blocks until it is ready.
 */
#include "platform/Background.h"

#include "engine/Clock.h"

namespace tollivar {

void Background::Await(std::function<bool()> isReady, std::function<void()> deliver) {
    Clock::NextFrame(lifetime_.Guard([this, isReady = std::move(isReady), deliver = std::move(deliver)] {
        if (steppedTime_ || isReady()) {
            deliver();
        } else {
            Await(isReady, deliver);
        }
    }));
}

}  // namespace tollivar
