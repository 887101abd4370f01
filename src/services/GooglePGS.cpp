/*
 * Runs each leaderboard request at once when signed in, or signs in first and runs it on success.
 * WhenSignedIn makes that choice for every public request except SubmitScore, and IsAuthenticate
 * is the state they share.
 */
#include "services/GooglePGS.h"

#include "platform/Leaderboards.h"

namespace tollivar {

void GooglePGS::Start() {
    if (IsAuroAuthenticate) SignIn(false, [] {});
}

void GooglePGS::SubmitScoreWithShowLeaderboardUI(qint64 mScore, const QString& mBoardID) {
    WhenSignedIn([this, mScore, mBoardID] {
        service_.ReportScore(mScore, mBoardID, lifetime_.Guard([this, mBoardID](bool success) {
            // The board opens only after the score is reported, so a failed report shows nothing.
            if (success) ShowLeaderboardUI(mBoardID);
        }));
    });
}

void GooglePGS::ShowLeaderboardUI(const QString& mBoardID) {
    WhenSignedIn([this, mBoardID] {
        if (LeaderboardTimeSpanStr.isEmpty()) {
            service_.ShowBoard(mBoardID, Leaderboards::TimeSpan::AllTime);
        } else if (LeaderboardTimeSpanStr == "Weekly") {
            service_.ShowBoard(mBoardID, Leaderboards::TimeSpan::Weekly);
        }
    });
}

void GooglePGS::ShowLeaderboardUI() {
    WhenSignedIn([this] { service_.ShowAllBoards(); });
}

// Unlike the other requests this one doesn't start a sign-in, so a score sent while signed out is
// dropped and not kept for later.
void GooglePGS::SubmitScore(qint64 mScore, const QString& mBoardID) {
    if (IsAuthenticate) service_.ReportScore(mScore, mBoardID, [](bool) {});
}

void GooglePGS::SignIn(bool debugLogging, std::function<void()> then) {
    service_.SignIn(debugLogging, lifetime_.Guard([this, then = std::move(then)](Leaderboards::SignInStatus status) {
        // The waiting action is dropped here, and the next request tries to sign in again.
        if (status != Leaderboards::SignInStatus::Success) return;
        IsAuthenticate = true;
        then();
    }));
}

void GooglePGS::WhenSignedIn(std::function<void()> then) {
    IsAuthenticate ? then() : SignIn(true, std::move(then));
}

}  // namespace tollivar
