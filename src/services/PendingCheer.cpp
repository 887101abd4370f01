/*
 * Queues sends of pending cheer points and runs them one by one, moving points from pending to
 * confirmed once the server takes them.
 */
#include "services/PendingCheer.h"

#include "services/CheerAPI.h"
#include "state/SaveKeys.h"

namespace tollivar {

void PendingCheer::Send(int candidate, WhenEmpty whenEmpty, std::function<void()> done) {
    turns_.push_back({candidate, whenEmpty, std::move(done)});
    if (turns_.size() == 1) BeginTurn();
}

void PendingCheer::BeginTurn() {
    const int candidate = turns_.front().candidate;
    // Read when the turn begins, not when Send was called, so a queued send sees what the one
    // before it left.
    const int points = keys::RootingForYourAidPointTemp.Load({candidate});
    if (points <= 0 && turns_.front().whenEmpty == WhenEmpty::Skip) return EndTurn();

    const auto confirm = [this, candidate, points](bool isTaken) {
        if (isTaken) {
            keys::RootingForYourAidPoint.Add(points, {candidate});
            // More points may have been earned while these were on their way.
            keys::RootingForYourAidPointTemp.Less(points, {candidate});
        }
        // After a failure the points are still pending, and a later send picks them up.
        EndTurn();
    };
    CheerAPI::instance->AddCheerPoints(candidate, points, lifetime_.Guard(confirm));
}

void PendingCheer::EndTurn() {
    // Taken out first, because pop_front destroys the turn.
    const auto done = std::move(turns_.front().done);
    turns_.pop_front();
    if (!turns_.empty()) BeginTurn();
    if (done) done();
}

}  // namespace tollivar
