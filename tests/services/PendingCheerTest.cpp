/*
 * Checks that points earned for a candidate are sent once and move from pending to confirmed only
 * when the server accepts them. Earn writes to the stored preferences, Send posts from there to
 * the loopback server, and PendingAndConfirmed reads both totals back.
 */
#include "services/PendingCheer.h"

#include "Online.h"
#include "services/CheerAPI.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {
namespace {

using enum PendingCheer::WhenEmpty;

class PendingCheerTest : public Online {
protected:
    static constexpr int kCandidate = 7;

    static void Earn(int points) { PlayerPrefsHelper::AddRootingForYourAidPointTemp(kCandidate, points); }
    static std::pair<int, int> PendingAndConfirmed() {
        return {PlayerPrefsHelper::LoadRootingForYourAidPointTemp(kCandidate),
                PlayerPrefsHelper::LoadRootingForYourAidPoint(kCandidate)};
    }
    void SendAndWait(PendingCheer::WhenEmpty whenEmpty) {
        Await<bool>([&](auto done) { pending.Send(kCandidate, whenEmpty, [done] { done(true); }); });
    }

    CheerAPI cheer{server.Url(), {}};
    PendingCheer pending;
};

TEST_F(PendingCheerTest, OverlappingSendsCarryEachPointOnce) {
    Earn(5);
    // Not awaited, so the next 30 points are earned while these 5 are under way; the second
    // request must carry 30, not 35.
    pending.Send(kCandidate, SendZero);
    Earn(30);
    SendAndWait(Skip);
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_TRUE(server.requests[0].body.endsWith(":5}"));
    EXPECT_TRUE(server.requests[1].body.endsWith(":30}"));
    EXPECT_EQ(PendingAndConfirmed(), std::pair(0, 35));
}

TEST_F(PendingCheerTest, RefusedPointsStayPending) {
    Earn(5);
    Answer(503, "");
    SendAndWait(Skip);
    EXPECT_EQ(PendingAndConfirmed(), std::pair(5, 0));
}

TEST_F(PendingCheerTest, NothingPendingIsSentOnlyOnRequest) {
    bool isDone = false;
    pending.Send(kCandidate, Skip, [&] { isDone = true; });
    // With nothing to send, the callback runs before Send returns, and the single request counted
    // below comes from SendZero.
    EXPECT_TRUE(isDone);
    SendAndWait(SendZero);
    EXPECT_EQ(server.requests.size(), 1);
}

}  // namespace
}  // namespace tollivar
