#include <gmock/gmock.h>

#include "platform/Leaderboards.h"
#include "platform/Notifications.h"
#include "services/AdOffer.h"
#include "services/ApplovinInit.h"
#include "services/FirebaseInit.h"
#include "services/GooglePGS.h"
#include "services/MobileNotificationsManager.h"
#include "services/_Brinlo_NotificationManager.h"
#include "state/PlayerPrefsHelper.h"
#include "support/World.h"

namespace tollivar {
namespace {

using testing::ElementsAre;

struct ScriptedAds : AdNetwork {
    void Initialize(const QString&, std::function<void()> initialized) override { initialized(); }
    void Load(AdFormat, const QString&) override { ++loads; }
    bool IsReady(AdFormat, const QString&) const override { return isReady; }
    // Uses up the ready ad, and fails the test if an ad is shown when none is ready.
    void Show(AdFormat, const QString&) override { EXPECT_TRUE(std::exchange(isReady, false)); }
    void HideBanner(const QString&) override {}
    void ShowMediationDebugger() override {}

    int loads = 0;
    bool isReady = false;
};

TEST(Ads, FailedLoadsBackOffUntilOneSucceeds) {
    World world;
    ScriptedAds network;
    ApplovinInit ads(network, {});
    ads.Start();
    ads.ShowRewardedAd();
    // Reports a failed load, then counts the seconds until the next Load. The limit of 200 ends
    // the loop if no retry comes.
    const auto secondsToRetry = [&] {
        network.loads = 0;
        network.Reported.Raise(AdFormat::Rewarded, AdEvent::LoadFailed);
        int seconds = 0;
        for (; network.loads == 0 && seconds < 200; ++seconds) world.Wait(1);
        return seconds;
    };
    // The delay doubles from 2 and stays at 64, which is why 64 stands twice.
    for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToRetry(), seconds);
    network.Reported.Raise(AdFormat::Rewarded, AdEvent::Loaded);
    // A successful load resets the delay, so the next failure waits 2 seconds again.
    EXPECT_EQ(secondsToRetry(), 2);
}

TEST(Ads, ARewardIsAlwaysCountedButPaysOnlyTheOfferThatShowedItOnce) {
    World world;
    ScriptedAds network;
    ApplovinInit ads(network, {});
    ads.Start();
    // Held by pointer so that the test can destroy the offer while its ad is still showing.
    auto offer = std::make_unique<AdOffer>();
    QStringList paid;
    const auto show = [&](const char* name, bool isReady = true) {
        network.isReady = isReady;
        EXPECT_EQ(offer->Show([&paid, name] { paid << name; }), isReady);
    };
    const auto report = [&](AdEvent event) { network.Reported.Raise(AdFormat::Rewarded, event); };

    show("closed early");
    show("watched");
    // This offer is refused, and must not displace "watched", which is still waiting for its
    // reward.
    show("never shown", false);
    report(AdEvent::RewardReceived);
    // A repeated reward for the same showing must not pay again.
    report(AdEvent::RewardReceived);
    show("failed to display");
    // Drops the waiting offer, so the reward that follows finds nobody to pay.
    report(AdEvent::DisplayFailed);
    report(AdEvent::RewardReceived);
    show("screen gone");
    offer.reset();
    // The offer is gone by now, so its callback must not run.
    report(AdEvent::RewardReceived);

    EXPECT_THAT(paid, ElementsAre("watched"));
    EXPECT_EQ(PlayerPrefsHelper::LoadWatchRewardedADsCount(), 3);
}

struct ScriptedBoards : Leaderboards {
    void SignIn(bool, std::function<void(SignInStatus)> done) override { done(signIn); }
    void ReportScore(qint64, const QString&, std::function<void(bool)> done) override { done(takesScores); }
    void ShowBoard(const QString& id, TimeSpan span) override {
        // Only the weekly span leaves a mark, so a bare id in shown means another span was passed.
        shown << id + (span == TimeSpan::Weekly ? " weekly" : "");
    }
    void ShowAllBoards() override { shown << "all"; }

    SignInStatus signIn = SignInStatus::Canceled;
    bool takesScores = true;
    QStringList shown;
};

TEST(Boards, OpenOnlyAfterASignInAndATakenScoreInAKnownSpan) {
    ScriptedBoards service;
    GooglePGS boards(service);
    // The scripted sign-in is still Canceled, so no board opens and "cancelled" is missing from
    // the list below.
    boards.SubmitScoreWithShowLeaderboardUI(1, "cancelled");
    EXPECT_FALSE(boards.IsAuthenticate);

    service.signIn = Leaderboards::SignInStatus::Success;
    boards.SubmitScoreWithShowLeaderboardUI(1, "wins");
    boards.LeaderboardTimeSpanStr = "Weekly";
    boards.SubmitScoreWithShowLeaderboardUI(1, "cheer");
    boards.ShowLeaderboardUI("wins");
    // Sign-in still succeeds, but a refused score must keep the board closed.
    service.takesScores = false;
    boards.SubmitScoreWithShowLeaderboardUI(1, "refused");
    // A span the wrapper does not know opens nothing, rather than falling back to another span.
    boards.LeaderboardTimeSpanStr = "Daily";
    boards.ShowLeaderboardUI("daily");
    EXPECT_THAT(service.shown, ElementsAre("wins", "cheer weekly", "wins weekly"));
}

// Mirrors what the system would hold: scheduling adds and cancelling empties, so reminders that
// were not cancelled would show up as extras.
struct PendingNotifications : Notifications {
    void RegisterChannel(const NotificationChannel&) override {}
    void Schedule(const Notification& notification) override { pending.push_back(notification); }
    void CancelAllScheduled() override { pending.clear(); }

    std::vector<Notification> pending;
};

TEST(Reminders, ThreeArePendingWhileAPlayerWithACandidateIsAway) {
    World world;
    PendingNotifications service;
    // The reminders are not handed this object, yet what they schedule has to arrive in service.
    _Brinlo_NotificationManager notifications(service);
    const MobileNotificationsManager reminders;
    reminders.OnApplicationPause(true);
    EXPECT_TRUE(service.pending.empty());

    PlayerPrefsHelper::SaveSelectedCandidateID(3);
    // Constructed with false, the manager schedules nothing even though a candidate is now
    // selected.
    MobileNotificationsManager(false).OnApplicationPause(true);
    EXPECT_TRUE(service.pending.empty());

    QStringList titles;
    for (int visit = 0; visit < 20; ++visit) {
        reminders.OnApplicationPause(false);
        reminders.OnApplicationPause(true);
        std::vector<qint64> days;
        for (const Notification& reminder : service.pending) {
            days.push_back(Clock::Now().daysTo(reminder.fireTime));
            titles << reminder.title;
        }
        // Three in this order after each visit; if coming back left the old ones in place, the
        // second visit would find six.
        ASSERT_THAT(days, ElementsAre(3, 7, 1));
    }
    // A given title need not appear on each visit, so it is looked for among the sixty gathered.
    EXPECT_TRUE(titles.contains("招財桑吵著要當總統"));
}

TEST(Push, TheTokenStaysOutOfTheLog) {
    struct : PushMessaging {
        void LogLoginEvent() override {}
    } service;
    World world;
    FirebaseInit push(service);
    push.Start();
    service.TokenReceived.Raise("SECRET");
    service.MessageReceived.Raise({"news"});
    // Matches the complete log, so the token would fail the test wherever it was written.
    EXPECT_THAT(world.Take(Journal::Kind::Log),
                ElementsAre("Received Registration Token: ", "Received a new message from: news"));
}

}  // namespace
}  // namespace tollivar
