/*
 * Checks the saved game from two sides: typed loads and saves through the helper, and the raw keys
 * and texts they leave in the store. Some tests write through the helper and inspect the store;
 * others plant a raw value and see how the helper reads it. The journal shows what else a call
 * did, such as a log line, a reported event or a played clip.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <climits>

#include "state/BadgeAward.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "support/World.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;

// GoogleTest builds a new object for each test, so the world starts over and its members are
// reached by their bare names.
class PlayerPrefs : public testing::Test, public World {};

TEST_F(PlayerPrefs, AFreshSaveReadsItsDefaults) {
    EXPECT_EQ(Prefs::LoadSelectedCandidateID(), -1);
    EXPECT_EQ(Prefs::LoadCheerRanking(1), -1);
    EXPECT_EQ(Prefs::LoadEnergyJarRemainingTimes(), 3);
    EXPECT_TRUE(Prefs::LoadIsSFX() && Prefs::LoadRootingForNeedTips() && Prefs::LoadNeedTipsBadge(4));
    // The two dates have defaults ten years apart, so reading one in place of the other would
    // show.
    EXPECT_EQ(Prefs::LoadDailyrewardsDatetime().toString(Qt::ISODate), "2008-06-23T18:56:37");
    EXPECT_EQ(Prefs::LoadPreDatetime().toString(Qt::ISODate), "2018-06-23T18:56:37");
    EXPECT_FALSE(Prefs::LoadCandidate(0) || Prefs::LoadOnlineOpponentInfoData());
    EXPECT_EQ(Prefs::LoadNickname(), "還沒想好名字");
    // After the load the default name stands in the store itself, not just in the answer.
    EXPECT_EQ(store.GetString("NICKNAME"), "還沒想好名字");
    // Missing keys are ordinary in a new save, so none of the reads above may log.
    EXPECT_EQ(Take(Journal::Kind::Log), QStringList());
}

TEST_F(PlayerPrefs, KeysAndValuesHaveTheirStoredForms) {
    // Adds one to a counter that does not exist yet, which is why it ends at 1 like the three
    // flags below.
    Prefs::AddQuizAnalysis(4, 117, 2);
    Prefs::SaveAnsweredForCandidate(QuizKind::Event, 4, 117);
    Prefs::SaveFiveDayRewardIsUnlockHiddenCharacter(true, 1);
    Prefs::SaveIsPromotionReaded(true);
    // Existing saves are found by these exact texts, so a changed key would lose what was stored.
    // Note the 1 joined on without an underscore, and the _0 that the promotion call does not
    // pass.
    for (const char* key : {"QUIZANALYSIS_4_117_2", "EVENTANSWEREDFORCANDIDATE_4_117",
                            "FIVEDAYREWARDISUNLOCKHIDDENCHARACTER1", "ISPROMOTIONREADED_0"}) {
        EXPECT_EQ(store.GetInt(key), 1) << key;
    }

    const QDateTime moment(QDate(2024, 2, 15), QTime(23, 59, 59));
    Prefs::SavePreDatetime(moment);
    // The text is not ISO: date parts are joined by ## and time parts by *, and the load has to
    // take the same form apart.
    EXPECT_EQ(store.GetString("NEXTDATETIME"), "2024##02##15 23*59*59");
    EXPECT_EQ(Prefs::LoadPreDatetime(), moment);

    store.SetString("COLLECTTYPE", "event");
    EXPECT_EQ(Prefs::LoadCollectType(), CollectItemType::Event);

    // A stored 2 is neither 0 nor 1. The badge reads it as off and the like as on, so the two
    // loads cannot share one conversion.
    store.SetInt("BADGEUNLOCKED_3", 2);
    store.SetInt("ISLIKEQUIZ_3", 2);
    EXPECT_FALSE(Prefs::LoadBadgeUnlocked(3));
    EXPECT_TRUE(Prefs::LoadIsLikeQuiz(3));
}

TEST_F(PlayerPrefs, CountersStopAtTheirLimits) {
    // One below the top, so adding 500 would overflow an int; the sum has to stop at INT_MAX.
    Prefs::SaveTicket(INT_MAX - 1);
    Prefs::AddTicket(500);
    EXPECT_EQ(Prefs::LoadTicket(), INT_MAX);
    // The other end: -5 plus INT_MIN would overflow downwards, so it stays at INT_MIN.
    Prefs::SaveTicket(-5);
    Prefs::AddTicket(INT_MIN);
    EXPECT_EQ(Prefs::LoadTicket(), INT_MIN);
    Prefs::SaveAmazingCardCount(3);
    Prefs::LessAmazingCardCount(5);
    // 3 less 5 gives 0, not -2: this count has a floor at zero, while tickets may be negative.
    EXPECT_EQ(Prefs::LoadAmazingCardCount(), 0);
}

TEST_F(PlayerPrefs, DerivedReadsOverQuestions) {
    Prefs::SaveQuizAnalysis(2, 10, 1, 3);
    Prefs::SaveQuizAnalysis(5, 10, 1, 7);
    // The load leaves out the first number of the save. Of the two stored counts it gives the 3
    // under 2, not the 7 under 5 or their sum.
    EXPECT_EQ(Prefs::LoadQuizAnalysis(10, 1), 3);
    EXPECT_EQ(Prefs::LoadEventAnalysis(10, 1), 0);

    for (const int id : {0, 4, 9, 10}) Prefs::SaveEventAnswered(id);
    Prefs::SaveNeedTipsEvent(4, false);
    // The bound is exclusive: 10 lies outside it and 4 has its tip turned off, which leaves 0 and
    // 9.
    EXPECT_EQ(Prefs::LoadEventTipsCount(10), 2);
    Prefs::CleanEventTipsCount(10);
    // Cleaning up to 10 cleared 0 and 9 but not 10 itself, which a bound of 11 now counts.
    EXPECT_EQ(Prefs::LoadEventTipsCount(11), 1);
    // Question 1 was never answered, and cleaning must leave its tip at the default.
    EXPECT_TRUE(Prefs::LoadNeedTipsEvent(1));
}

TEST_F(PlayerPrefs, BadValuesReadAsDefaultsWithALogLine) {
    store.SetInt("SELECTEDCANDIDATEID", 15);
    store.SetInt("REGIONTAG", 22);
    store.SetInt("AGETAG", -1);
    store.SetString("TICKET", "lots");
    store.SetString("COLLECTTYPE", "Cards");
    // The shape is right, but there is no month 13 or day 45, so the load falls back to its
    // default in 2018.
    store.SetString("NEXTDATETIME", "2024##13##45 23*59*59");
    EXPECT_EQ(Prefs::LoadSelectedCandidateID(), -1);
    EXPECT_EQ(Prefs::LoadRegionTag(), 0);
    EXPECT_EQ(Prefs::LoadAgeTag(), 0);
    EXPECT_EQ(Prefs::LoadTicket(), 0);
    EXPECT_EQ(Prefs::LoadCollectType(), CollectItemType::Quiz);
    EXPECT_EQ(Prefs::LoadPreDatetime().date().year(), 2018);
    // Six bad values were read once each, and each must leave its own line.
    EXPECT_EQ(Take(Journal::Kind::Log).size(), 6);
}

TEST_F(PlayerPrefs, AnUnreadableRecordIsKeptBeforeItIsReplaced) {
    // Four ways to be unreadable: cut off, a level out of range, text where a number belongs, and
    // an id that is not the key's.
    const std::pair<QString, const char*> cases[] = {
        {R"({"id":3,"level":4)", "CANDIDATE_3_UNREADABLE"},
        {R"({"id":3,"level":400})", "CANDIDATE_3_UNREADABLE_2"},
        {R"({"id":3,"level":4,"funds":"many"})", "CANDIDATE_3_UNREADABLE_3"},
        {R"({"id":77,"level":4})", "CANDIDATE_3_UNREADABLE_4"},
    };
    for (const auto& [text, sideKey] : cases) {
        // Copies from earlier passes stay, so each new one needs the next free side key, from no
        // number up to _4.
        store.SetString("CANDIDATE_3", text);
        EXPECT_FALSE(Prefs::LoadCandidate(3));
        EXPECT_EQ(CandidateManager::GetCandidate(3).level, 1);
        EXPECT_EQ(store.GetString(sideKey), text);
    }
}

TEST_F(PlayerPrefs, ABrokenMatchDoesNotCostTheLevels) {
    // Rival 99 makes the match unusable while the rest of the record is sound, so the level of 40
    // is kept and the match alone is dropped.
    store.SetString("CANDIDATE_3", R"({"id":3,"level":40,"isGameStart":true,"CompetitorArray":[{"id":1},{"id":99}]})");
    const Candidate candidate = CandidateManager::GetCandidate(3);
    EXPECT_EQ(candidate.level, 40);
    EXPECT_FALSE(candidate.isGameStart);
}

TEST_F(PlayerPrefs, AMatchInProgressReadsBackExactly) {
    // The selection comes before GameInit, and GameInit before the changes below, which need a
    // rival at index 1.
    Prefs::SaveSelectedCandidateID(3);
    CandidateManager::GameInit();
    Candidate candidate = CandidateManager::GetCandidate(3);
    // Values that a text form easily loses: funds beyond 32 bits, floats without a short exact
    // decimal, a name with a quote, a backslash and a line break, and a list that is not in rising
    // order.
    candidate.fundsOnGame = -5'000'000'001;
    candidate.voterateOnGame = 0.55f;
    candidate.voterate_NextUpgrade = 1.0204082e-5f;
    candidate.fundsRootingFor = ValueType::AddLarge;
    candidate.CompetitorArray[1].nickname = "\"熊\\\n🐻";
    candidate.EventQuizForMassSelectionUnlockList = {186, 0};
    Prefs::SaveCandidate(3, candidate);

    EXPECT_TRUE(Prefs::LoadCandidate(3) == candidate);
    const QString text = store.GetString("CANDIDATE_3");
    EXPECT_TRUE(text.startsWith(R"({"id":3,"isLock":false,"level":1,"win":0,)")) << text.toStdString();
    // 33 fields for the candidate and 22 for each of two rivals make 77. A field added to or
    // dropped from the record changes this count.
    EXPECT_EQ(text.count(QRegularExpression(R"("\w+":)")), 33 + 2 * 22);
}

TEST_F(PlayerPrefs, TheOpponentCacheDropsThePlayerAndMendsTags) {
    Prefs::SaveOnlineOpponentInfoData({});
    EXPECT_EQ(store.GetString("ONLINEOPPONENTINFODATA"), R"({"Inventory":[]})");

    // The player's own id has to be known before the list is handled, as it decides which entry is
    // dropped.
    Prefs::SaveUDID("me");
    Prefs::SaveOnlineOpponentInfoData({{"me", "我", 1, 1}, {"other", "你", 4, 500}});
    // Tag 4 is kept, while 500 is out of range and becomes 0 without costing the entry.
    const std::vector<OpponentEntityForPlayerPrefs> expected{{"other", "你", 4, 0}};
    EXPECT_TRUE(Prefs::LoadOnlineOpponentInfoData() == expected);
}

TEST_F(PlayerPrefs, TheNextChallengeIsReported) {
    Prefs::SaveChallengeCurrentID(4);
    Prefs::AddChallengeCurrentID();
    EXPECT_EQ(Prefs::LoadChallengeCurrentID(), 5);
    // One call reports the end of 4 and then the start of 5; setting the number directly reported
    // nothing.
    EXPECT_EQ(Take(Journal::Kind::Progression).join(' '), "Complete:Challenge_4 Start:Challenge_5");
}

TEST_F(PlayerPrefs, ABadgeIsAwardedOnce) {
    AwardBadge(12);
    EXPECT_TRUE(Prefs::LoadBadgeUnlocked(12) && Prefs::LoadIsGetNewBadge());
    // Clearing the mark first shows whether the second award sets it again.
    Prefs::SaveIsGetNewBadge(false);
    AwardBadge(12);
    EXPECT_FALSE(Prefs::LoadIsGetNewBadge());
    EXPECT_EQ(Take(Journal::Kind::Event).join(' '), "Badge:Get:12");
}

TEST_F(PlayerPrefs, TheSwitchesGovernSoundAndHaptics) {
    // Sets both switches, plays one clip and gives all that the journal recorded, in order.
    const auto play = [&](SFXType type, bool sound, bool haptics) {
        Prefs::SaveIsSFX(sound);
        Prefs::SaveIsVibrations(haptics);
        sfx.PlayClip(type);
        QStringList played;
        for (const Journal::Entry& entry : journal.Take()) played << entry.text;
        return played.join(' ');
    };
    // Close shares the clip of Tap, and the haptic comes before the sound.
    EXPECT_EQ(play(SFXType::Close, true, true), "selection Clip_Tap");
    EXPECT_EQ(play(SFXType::Tap, true, false), "Clip_Tap");
    EXPECT_EQ(play(SFXType::Tap, false, true), "selection");
    // Boo has a sound but no haptic, and Trash has neither, even with both switches on.
    EXPECT_EQ(play(SFXType::Boo, true, true), "Clip_Boo");
    EXPECT_EQ(play(SFXType::Trash, true, true), "");
}

}  // namespace
}  // namespace tollivar
