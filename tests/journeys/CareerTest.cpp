// `ctest -R Career -V` shows how many matches each goal took.
#include "journeys/Career.h"

#include <QRegularExpression>
#include <cstdio>

#include "collections/badges/BadgeCatalogue.h"
#include "engine/Sprites.h"
#include "engine/Step.h"
#include "hub/profile/NicknameCodes.h"
#include "hub/progress/BadgeRules.h"
#include "hub/progress/Challenges.h"
#include "hub/progress/Collected.h"
#include "hub/progress/LoginRules.h"
#include "match/rules/DayRules.h"
#include "services/AdOffer.h"
#include "services/ApplovinInit.h"

namespace tollivar {
namespace {

enum Cast { kBear, kLeopardCat, kBoar, kCalicoCat, kMuntjac, kCastInUse };

constexpr int kTopLevel = CandidateManager::Max_Levels;

// Someone who reads the badge list, and gives an answer that the hint of a missing badge quotes.
class HintReader {
public:
    HintReader() {
        const QRegularExpression quoted("「(.+?)」");
        for (const BadgeItem& badge : BadgeCatalogue()) {
            // Each quoted phrase gets its own entry, without its brackets. The lazy pattern stops
            // at the first closing bracket, so two phrases in one tip do not run together.
            for (const auto& quote : quoted.globalMatch(badge.Tips)) quotes_.push_back({quote.captured(1), badge.Id});
        }
        std::ranges::stable_sort(quotes_, std::greater(), [](const Quote& quote) { return quote.words.size(); });
    }

    // Phrases of badges already earned are dropped before each question, so they no longer steer
    // the career. Among the rest, the longest phrase found in an answer decides; with none,
    // nullopt leaves the choice to the taste.
    std::optional<int> operator()(const Quiz& quiz) {
        std::erase_if(quotes_, [](const Quote& quote) { return PlayerPrefsHelper::LoadBadgeUnlocked(quote.badge); });
        for (const Quote& quote : quotes_) {
            for (int index = 0; index < std::ssize(quiz.answers); ++index) {
                if (quiz.answers[index].answer.contains(quote.words)) return index;
            }
        }
        return std::nullopt;
    }

private:
    struct Quote {
        QString words;
        int badge;
    };
    std::vector<Quote> quotes_;  // the longest, and so the most telling, first
};

// Being in the race counts as well, or a bankrupt player, who also has little money, would pass.
bool IsDownToSmallChange(const Candidate& match) {
    return match.IsInRace() && match.fundsOnGame <= 10'000;
}

void MeetEveryoneWhoAsks() {
    for (int set = 0; set < CandidateManager::AskingPeopleCount; ++set) {
        const auto people = Sprites::Under(QString("AskingPeople/asking_%1/").arg(set)).size();
        for (int picture = 0; picture < people; ++picture) {
            if (const auto badge = AskingPeopleBadge(set, picture)) AwardBadge(*badge);
        }
    }
}

// One tap each, which the journeys of those screens make.
void ShareAndWatchAds() {
    const Step oneCommit;
    for (int photo = 0; photo < 50; ++photo) PlayerPrefsHelper::AddTakePhotosAndShareCount();
    for (int badge = 0; badge < 10; ++badge) PlayerPrefsHelper::AddBadgeShareCount();
    const AdOffer offer;
    for (int ad = 0; ad < 500; ++ad) ApplovinInit::instance->OnRewardedVideoReceivedReward();
}

class BadgeCareer : public Career {
protected:
    // A goal already reached still costs one match, because PlayUntil plays before it asks. A
    // failure is only recorded, so the badges after it get their turn.
    void Earn(const std::vector<int>& badges, const Style& style) {
        const int before = Prefs::LoadPlayTimes();
        EXPECT_TRUE(PlayUntil(style, [&] { return std::ranges::all_of(badges, Prefs::LoadBadgeUnlocked); }));
        std::printf("Badges %s: %d matches\n", testing::PrintToString(badges).c_str(), Prefs::LoadPlayTimes() - before);
    }

    void PlayAndSignInForSevenNights() {
        for (int night = 1; night <= 7; ++night) {
            // Night 3 starts at 01:03 and night 4 at 01:04, so a little more than 24 hours lie
            // between one start and the next.
            Restart(QString("2026-07-0%1T01:0%1:00").arg(night));
            if (CheckFiveDayrewardsAuto()) ClaimStreakDay();
            PlayUntil({kBear, Winning}, [] { return true; });
        }
    }
};

TEST_F(BadgeCareer, EveryBadgeCanBeEarned) {
    PlayAndSignInForSevenNights();
    MeetEveryoneWhoAsks();
    ShareAndWatchAds();
    for (const char* code : {"KX42P7", "MOX_35", "ㄅˋ"}) NicknameCodes::instance->Apply(code);
    Earn({2, 12}, {kMuntjac, Saving});
    Earn({73}, {kMuntjac, Scraping, false, IsDownToSmallChange});
    Earn({9, 19, 36}, {kBear, Winning, true});
    Earn({18}, {kBear, Losing});

    // From here on a quoted phrase outranks the taste; the careers above are steered by their
    // taste alone.
    preferredAnswer = HintReader();
    for (int candidate = kBear; candidate < kCastInUse; ++candidate) ASSERT_TRUE(TrainTo(candidate, kTopLevel));
    Earn({7}, {kBoar, Scraping});
    Earn({35, 41}, {kBoar, Guessing});
    Earn({5, 24, 26}, {kLeopardCat, Guessing});
    Earn({1, 8, 30}, {kCalicoCat, Guessing});
    Earn({23}, {kBear, Saving});
    // Picks up whatever the aimed careers missed. The result is not checked here, since the loop
    // below names each badge still locked.
    PlayUntil({kBear, Guessing}, [] { return GetBadgeUnlockedCount() == kBadgeCount; });

    for (int id = 0; id < kBadgeCount; ++id) EXPECT_TRUE(Prefs::LoadBadgeUnlocked(id)) << "badge " << id;
    std::printf("Every badge: %d matches\n", Prefs::LoadPlayTimes());
}

class ChallengeCareer : public Career {
protected:
    // GoalValue is used in two ways: as the level to reach where one candidate is trained, and as
    // the number of candidates where several are. The matches started through play end as soon as
    // the challenge counts as passed.
    bool Meet(const ChallengeItem& challenge) {
        const auto play = [this](const Style& style) { return PlayUntil(style, CheckChallengeIsPass); };
        switch (challenge.Id) {
            case 1:
            case 5:
            case 13:
            case 18:
            case 21:
            case 32: return TrainTo(kBoar, challenge.GoalValue);
            case 30: return TrainSeveral(challenge.GoalValue, 60);
            case 34: return TrainSeveral(challenge.GoalValue, kTopLevel);
            case 4:
            case 24:
            case 26: return play({kBoar, Winning, true});
            case 23: return play({kBoar, Losing, true});
            case 12:
            case 29: return play({kBoar, Losing});
            // A short match leaves a tycoon too few days to lose it all.
            case 14: return TrainTo(kBoar, 60) && play({kBoar, Wasting});
            case 19: return play({kMuntjac, Wasting});
            case 15: return play({kMuntjac, Winning});
            case 9: return ShareACard();
            default: return play({kBoar, Winning});
        }
    }

    bool TrainSeveral(int count, int level) {
        // TrainTo plays a match even for a candidate already at the level, and its answer is not
        // used: the challenge itself decides.
        for (int candidate = 0; candidate < count; ++candidate) TrainTo(candidate, level);
        return CheckChallengeIsPass();
    }

    bool ShareACard() {
        int card = 0;
        while (!Prefs::LoadAmazingCardUnlocked(card)) ++card;
        Open("AmazingCardList");
        Wait(3);
        // 1 is the top of the list and 0 its end, so card 0 scrolls to 1 and a card halfway
        // through the list to 0.5.
        driver->Scroll("ScrollView", 1 - static_cast<float>(card) / AmazingCardManager::AmazingCardCount);
        Tap(QString("AmazingCardItem_%1").arg(card));
        Tap("Button_DetailShare");
        WaitUntil(CheckChallengeIsPass, "the share");
        Wait(1);
        Back();  // out of the share sheet
        return true;
    }

    // Back closes what covers the menu, one step at a time. When the exit panel appears there is
    // nothing left to close, so the loop stops there instead of going round for good.
    void TakeTheReward() {
        Open("Menu");
        Wait(2);
        while (!CanTap("Btn_Challenge") && !IsShown("Panel_Exit")) Back();
        Tap("Btn_Challenge");
        Tap("Button_ChallengeGet");
    }
};

TEST_F(ChallengeCareer, TheWholeChainCanBeFinishedWithNoSettings) {
    for (int id = 0; id < ChallengeCount; ++id) {
        const int before = Prefs::LoadPlayTimes();
        // A challenge that earlier matches have already met costs no play and prints 0. Taking the
        // reward must move the chain on by one, because CheckChallengeIsPass takes no id and so
        // asks about the current challenge.
        ASSERT_TRUE(CheckChallengeIsPass() || Meet(GetChallenge(id).value())) << "challenge " << id;
        TakeTheReward();
        ASSERT_EQ(Prefs::LoadChallengeCurrentID(), id + 1);
        std::printf("Challenge %d: %d matches\n", id, Prefs::LoadPlayTimes() - before);
    }
    EXPECT_TRUE(IsShown("Image_ChallengeFinished"));
}

}  // namespace
}  // namespace tollivar
