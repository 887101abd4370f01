/*
 * Runs rewarded ads through LocalAds and checks which events it reports and in what order.
 * LocalAds hands the callbacks of a spot to SpotStand, and the test calls them to click or close
 * it. Each show needs a load of its own before it, and the wait after each call gives the reports
 * time to arrive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/LocalAds.h"
#include "support/World.h"

namespace tollivar {
namespace {

using testing::ElementsAre;
using enum AdEvent;

// Holds the spot that is up, so the test can click it and close it as a player would.
struct SpotStand : Overlays {
    bool ShowSpot(const Advert& /*advert*/, SpotCallbacks callbacks) override {
        // Refusing the spot is what LocalAds has to report as DisplayFailed.
        if (isBusy) return false;
        spot = std::move(callbacks);
        return true;
    }
    bool ShowBoard(LocalLeaderboards& /*boards*/, const QString& /*boardId*/,
                   Leaderboards::TimeSpan /*span*/) override {
        return false;
    }
    bool ShowShared(const SharedFile& /*file*/, const QImage& /*picture*/) override { return false; }

    bool isBusy = false;
    SpotCallbacks spot;
};

TEST(LocalAds, ReportEachOfTheEightEventsWhereAPhoneNetworkWould) {
    World world;
    SpotStand stand;
    LocalAds ads(stand);
    Lifetime life;
    std::vector<AdEvent> reported;
    ads.Reported.Subscribe(life, [&reported](AdFormat format, AdEvent event) {
        // Reports about other formats are dropped, so the lists below hold rewarded ads only.
        if (format == AdFormat::Rewarded) reported.push_back(event);
    });
    const auto load = [&] {
        ads.Load(AdFormat::Rewarded, "spot");
        world.Wait(0.1);
    };
    const auto show = [&] {
        ads.Show(AdFormat::Rewarded, "spot");
        world.Wait(0.1);
    };

    // The first load happens without a network and gives the LoadFailed at the head of the list.
    // This round covers seven events, and DisplayFailed follows in the last one.
    world.device.SetNetwork(Device::Network::Unreachable);
    load();
    world.device.SetNetwork(Device::Network::Reachable);
    load();
    show();
    stand.spot.clicked();
    // True means watched to the end, so the reward has to be reported, and before Hidden.
    stand.spot.closed(true);
    EXPECT_THAT(reported, ElementsAre(LoadFailed, Loaded, Displayed, RevenuePaid, Clicked, RewardReceived, Hidden));

    reported.clear();
    load();
    show();
    stand.spot.closed(false);
    EXPECT_THAT(reported, ElementsAre(Loaded, Displayed, RevenuePaid, Hidden)) << "closed early, it earns nothing";

    reported.clear();
    load();
    stand.isBusy = true;
    show();
    EXPECT_THAT(reported, ElementsAre(Loaded, DisplayFailed));
    // A failed display uses up the loaded ad, so another load is needed before the next show.
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "spot"));
}

}  // namespace
}  // namespace tollivar
