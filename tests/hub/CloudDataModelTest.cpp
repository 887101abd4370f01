/*
 * Saves a state through Prefs, turns it into a JSON document with PrepareCloudData, and restores
 * it with RevertCloudData over a state that has changed meanwhile. The same PrepareCloudData text
 * also serves as a snapshot: two equal texts mean that a refused document left the uploaded state
 * alone. All saves go to the fixture's World, which has to exist before any of them.
 */
#include "hub/cloudsave/CloudDataModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "support/Mutator.h"
#include "support/World.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;

class CloudDocument : public testing::Test {
protected:
    CloudDocument() {
        // A few questions keep the documents small.
        for (const QuizKind kind : kQuizKinds) QuizLibrary::Publish(kind, QuizLibrary::List(8));
    }

    World world;
};

TEST_F(CloudDocument, FlagsAndCountsMergeAndTheRestIsReplaced) {
    Prefs::SaveIsLikeQuiz(5, true);
    Prefs::SaveNeedTipsBadge(73, false);
    Prefs::SaveEventAnalysis(14, 7, 2, 4);
    Prefs::SaveTicket(10);
    const QString document = PrepareCloudData();
    EXPECT_TRUE(document.startsWith(R"({"ChallengeCurrentID":0,"IsSFX":true,"IsMusic":true,"IsVibrations":true,)"));

    Prefs::SaveIsLikeQuiz(5, false);
    Prefs::SaveIsLikeQuiz(3, true);
    Prefs::SaveNeedTipsBadge(73, true);
    Prefs::SaveNeedTipsBadge(1, false);
    Prefs::SaveEventAnalysis(14, 7, 2, 9);
    Prefs::SaveEventAnalysis(0, 0, 0, 6);
    Prefs::SaveTicket(999);
    Prefs::SaveFiveDayRewardIsUnlockHiddenCharacter(true, 1);

    // What each side contributes differs by member. A like set on either side stays, and a badge
    // tip cleared on either side stays cleared. The document's count of 4 replaces the local 9,
    // while the local 6 survives where the document had no count saved. Tickets and the hidden
    // character's flag are simply taken from the document.
    ASSERT_TRUE(RevertCloudData(document));
    EXPECT_TRUE(Prefs::LoadIsLikeQuiz(3) && Prefs::LoadIsLikeQuiz(5));
    EXPECT_FALSE(Prefs::LoadNeedTipsBadge(1) || Prefs::LoadNeedTipsBadge(73));
    EXPECT_EQ(Prefs::LoadEventAnalysis(14, 7, 2), 4);
    EXPECT_EQ(Prefs::LoadEventAnalysis(0, 0, 0), 6);
    EXPECT_EQ(Prefs::LoadTicket(), 10);
    EXPECT_FALSE(Prefs::LoadFiveDayRewardIsUnlockHiddenCharacter(1));
}

TEST_F(CloudDocument, TheLastLoginTravelsAsItsTextAndIsLongAgoWhenLacking) {
    Prefs::SaveFiveDayRewardLastDatetime(Clock::Now());
    const QString member = R"("FiveDayRewardLastDatetime":"2026##06##01 12*00*00",)";
    QString document = PrepareCloudData();
    ASSERT_TRUE(document.contains(member));
    // QString::remove edits the document in place, so the member is really gone when it is
    // restored. Its absence is accepted and stored as the first day of year 1, a date that must
    // itself survive the next upload and restore.
    ASSERT_TRUE(RevertCloudData(document.remove(member)));
    EXPECT_EQ(world.store.GetString("FIVEDAYREWARDLASTDATETIME"), "0001##01##01 00*00*00");
    EXPECT_TRUE(RevertCloudData(PrepareCloudData()));
}

TEST_F(CloudDocument, OneFaultAnywhereRestoresNothing) {
    const QString sound = PrepareCloudData();
    // Makes the current state differ from the sound document, so that even a restore broken off
    // after its first member would show in the snapshot.
    Prefs::SaveChallengeCurrentID(9);
    const QString before = PrepareCloudData();
    // Each pair is a pattern and its replacement, covering broken syntax, lacking members, wrong
    // types, values out of range and lists of the wrong length. The lazy .*? ends at the first
    // closing brace, which keeps a match within one record.
    const std::pair<const char*, const char*> faults[] = {
        {R"(\}$)", ""},
        {R"(,"Udid":"")", ""},
        {R"("BadgeShareCount":0)", R"("BadgeShareCount":"0")"},
        {R"("Ticket":0)", R"("Ticket":-1)"},
        {R"("SelectedCandidateID":-1)", R"("SelectedCandidateID":15)"},
        {R"("RegionTag":0)", R"("RegionTag":22)"},
        {R"("level":1,)", R"("level":100,)"},
        {R"(\{"id":0,.*?\})", "{}"},
        {R"(,\{"id":14,.*?\})", ""},
        {R"("AId":2)", R"("AId":3)"},
        {"2018##06", "2018##13"},
        {R"("FiveDayRewardIsUnlockHiddenCharacter":\[false,false\])",
         R"("FiveDayRewardIsUnlockHiddenCharacter":[true])"},
    };
    for (const auto& [pattern, damage] : faults) {
        // A pattern that matches nothing fails here too, because the undamaged document would be
        // restored.
        EXPECT_FALSE(RevertCloudData(QString(sound).replace(QRegularExpression(pattern), damage))) << pattern;
        ASSERT_TRUE(PrepareCloudData() == before) << pattern;
    }
}

TEST_F(CloudDocument, AMutatedOneIsRefusedWholeOrLeavesASaveThatCanBeUploadedAgain) {
    Prefs::SaveSelectedCandidateID(2);
    CandidateManager::GameInit();
    const QString good = PrepareCloudData();
    // Saved after the good document was made, so these two exist only locally and every accepted
    // mutation has to merge with them.
    Prefs::SaveBadgeUnlocked(5);
    Prefs::SaveQuizAnalysis(1, 2, 0, 7);

    QString before = PrepareCloudData();
    ForEachMutation(good.toUtf8(), [&](const QByteArray& mutation) {
        const bool isRestored = RevertCloudData(QString::fromUtf8(mutation));
        const QString after = PrepareCloudData();
        // A restored state must produce a document that is itself accepted; a refused one must
        // change nothing. The count below is only required to be above 0, since a mutation may
        // bring another count in place of the 7.
        EXPECT_TRUE(isRestored ? RevertCloudData(after) : after == before);
        EXPECT_TRUE(Prefs::LoadBadgeUnlocked(5) && Prefs::LoadQuizAnalysis(1, 2, 0) > 0);
        EXPECT_THAT(
            world.Take(Journal::Kind::Log),
            testing::Each(testing::Truly([](const QString& line) { return !line.startsWith("The saved CANDIDATE"); })));
        // Mutations build on one another, so the next refusal is compared with whatever this one
        // left.
        before = after;
    });
}

}  // namespace
}  // namespace tollivar
