/*
 * Alternates short turns of the event loop with steps of the game clock until the condition holds
 * or real time runs out.
 */
#include "support/Pump.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include "engine/Clock.h"

namespace tollivar {

bool PumpUntil(const std::function<bool()>& condition, std::chrono::seconds patience) {
    constexpr std::chrono::milliseconds kRealTimePerFrame(2);
    const QDeadlineTimer deadline(patience);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QEventLoop loop;
        QTimer::singleShot(kRealTimePerFrame, &loop, &QEventLoop::quit);
        loop.exec();
        // One frame, about 17 ms of game time, for at least 2 ms of real time.
        Clock::instance->Advance(1.0 / 60);
    }
    return true;
}

}  // namespace tollivar
