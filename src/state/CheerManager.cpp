/*
 * Tells whether cheering is open and writes the wall-clock time left as days, hours and minutes.
 */
#include "state/CheerManager.h"

#include "engine/Clock.h"

namespace tollivar {
namespace {

using namespace std::chrono;

// By the clock on the wall, whatever daylight saving does in between.
milliseconds TimeUntil(const QDateTime& moment) {
    const QDateTime now = Clock::Now();
    // Date and time of day are subtracted apart: 23:00 to 01:00 the next day is 1 day minus 22
    // hours.
    return days(now.date().daysTo(moment.date())) + milliseconds(now.time().msecsTo(moment.time()));
}

QString SpanText(milliseconds span) {
    // Seconds are dropped, so 90,061,000 ms reads as 1, 1 and 1.
    return QString("%1天%2小時%3分").arg(span / days(1)).arg(span % days(1) / 1h).arg(span % 1h / 1min);
}

}  // namespace

bool CheerManager::IsCheer() const {
    const QDateTime now = Clock::Now();
    // Both ends of the first period count as open.
    return (now >= cheerStartTime && now <= cheerEndTime) || now > nextCheerTime;
}

QString CheerManager::GetNextCheerTime() const {
    return SpanText(TimeUntil(nextCheerTime));
}

QString CheerManager::GetCloseCheerTime() const {
    return SpanText(GetCloseCheerTime_TimeDiff());
}

milliseconds CheerManager::GetCloseCheerTime_TimeDiff() const {
    return TimeUntil(cheerEndTime);
}

}  // namespace tollivar
