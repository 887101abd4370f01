/*
 * Tests the profile screen and its editor, from the figures shown to what a save publishes, stores
 * and unlocks. SaveProfile enters a nickname, submits it and gives back the status picture, which
 * the tests compare before they look at the stored preferences. Tests of failure or delay change
 * the network or the table first and save afterwards. Some nicknames are codes, and Booms
 * recognises their effect by its sound.
 */
#include <QQuickItem>

#include "collections/badges/BadgeCatalogue.h"
#include "journeys/OnlineJourney.h"
#include "services/AzureCosmosDBClient.h"

namespace tollivar {
namespace {

using testing::ElementsAre;
using Prefs = PlayerPrefsHelper;

class Profile : public OnlineJourney {
protected:
    Profile() { BePlaying(2, 12); }

    bool IsSelected(const QString& tag) { return driver->See(tag)->item->property("selected").toBool(); }
    // Take empties the sounds it returns, so each call answers for the save it has just made and
    // not for an earlier boom.
    bool Booms(const QString& nickname) {
        EXPECT_EQ(SaveProfile(nickname), "Status/success");
        return Take(Journal::Kind::Sound).contains("Clip_Boom");
    }
};

TEST_F(Profile, ShowsThePlayedCandidatesRecordAndProgress) {
    // This is a copy, so the changed record counts only once SaveCandidate has stored it. Two wins
    // in three matches are 66.67%, which the screen cuts down to 66%.
    Candidate played = CandidateManager::GetSelectedCandidate();
    played.win = 2;
    played.lose = 1;
    Prefs::SaveCandidate(2, played);
    // A hundred answers shown as 13.79% fit a total of 725 questions, as 100 / 725 = 0.13793. The
    // 187 events make a full 100%.
    for (int question = 0; question < 100; ++question) Prefs::SaveQuizAnsweredForCandidate(2, question);
    for (int question = 0; question < 187; ++question) Prefs::SaveEventAnsweredForCandidate(2, question);
    // An answer of another candidate, which must not raise the percentage of candidate 2.
    Prefs::SaveQuizAnsweredForCandidate(3, 200);

    Open("Profile");
    Wait(1);
    EXPECT_EQ(TextOf("Text_Name") + TextOf("Text_Levels"), "還沒想好名字12");
    EXPECT_EQ(TextOf("Text_OnlineWithFriend_WinsPercentage"), "66%");
    EXPECT_EQ(TextOf("Text_Online_WinsPercentage"), "0%");
    EXPECT_EQ(TextOf("Text_TrainingProgress_Quiz"), "13.79%");
    EXPECT_EQ(TextOf("Text_TrainingProgress_Event"), "100%");
    Picture("Profile");

    Tap("Button_Tips");
    Wait(1);
    Picture("Profile-tips");
    Tap("Button_TipsClose");
    EXPECT_FALSE(IsShown("Panel_Tips"));
    Tap("Button_AmazingCardEdit");
    WaitForScene("AmazingCardEdit");
    Tap("Button_Back");
    WaitForScene("Profile");
    Back();
    WaitForScene("Menu");
}

TEST_F(Profile, ASavedProfileIsPublishedStoredAndShown) {
    Open("Profile");
    Tap("Button_Edit");
    Wait(2.5);
    EXPECT_FALSE(IsShown("Button_Update"));
    Tap("Area_21");
    Tap("Age_4");
    Wait(0.6);
    Picture("ProfileEdit");
    // The text is cut to 16 units before it is trimmed: the space and fifteen characters remain,
    // then the space goes and fifteen are kept. Trimming first would have kept a sixteenth.
    EXPECT_EQ(SaveProfile(" 一二三四五六七八九十甲乙丙丁戊己庚"), "Status/success");
    EXPECT_FALSE(IsShown("Button_Update"));
    EXPECT_EQ(TextOf("InputText"), "一二三四五六七八九十甲乙丙丁戊");
    Picture("ProfileEdit-saved");

    std::vector<MemberEntity> pool;
    AzureCosmosDBClient::instance->GetMemberEntityList(PartitionKeyMinorType::TemporaryData, 99,
                                                       [&](const auto& rows) { pool = rows.value(); });
    // The rows arrive through the callback, so `pool` may still be empty before this wait, and
    // back() needs at least one row.
    Wait(0.1);
    const MemberEntity& row = pool.back();
    // Row keys run from 0000 to 0029.
    EXPECT_THAT(row.RowKey.toStdString(), testing::MatchesRegex("00[0-2][0-9]"));
    EXPECT_EQ(std::tuple(row.UDID, row.Name, row.RegionTag, row.AgeTag),
              std::tuple(Prefs::LoadUDID(), Prefs::LoadNickname(), 21, 4));

    Tap("Button_Back");
    Wait(1);
    EXPECT_EQ(TextOf("Text_Name"), "一二三四五六七八九十甲乙丙丁戊");
    EXPECT_EQ(TextOf("Text_AreaTag") + TextOf("Text_AgeTag"), "#僑胞集結處#出國比賽得冠軍");
    Picture("Profile-long-name");
}

TEST_F(Profile, AnEmojiThatTheLimitCutsInTwoIsLeftOut) {
    Open("ProfileEdit");
    // The emoji takes two UTF-16 units. After fifteen characters only its first half fits within
    // 16, so it is dropped whole. After fourteen it ends exactly at 16 and stays.
    for (const auto& [typed, kept] : {std::pair{"一二三四五六七八九十甲乙丙丁戊🐻", "一二三四五六七八九十甲乙丙丁戊"},
                                      {"一二三四五六七八九十甲乙丙丁🐻", "一二三四五六七八九十甲乙丙丁🐻"}}) {
        EXPECT_EQ(SaveProfile(typed), "Status/success");
        EXPECT_EQ(TextOf("InputText"), kept);
        EXPECT_EQ(Prefs::LoadNickname(), kept);
    }
}

TEST_F(Profile, BackHintsOnceAtUnsavedEdits) {
    Open("ProfileEdit");
    Tap("Area_1");
    Wait(0.6);
    // Two presses in quick succession leave the editor open. The one after the pause leaves it,
    // and the tapped area is not stored.
    for (int presses = 0; presses < 2; ++presses) Back();
    Wait(0.6);
    EXPECT_EQ(SceneName(), "ProfileEdit");
    Back();
    WaitForScene("Profile");
    EXPECT_EQ(Prefs::LoadRegionTag(), 0);
}

TEST_F(Profile, AFailedSaveGoesBackToTheStoredValues) {
    Prefs::SaveRegionTag(3);
    GoOffline();
    Open("ProfileEdit");
    Tap("Area_20");
    // This nickname is also the code for badge 68, so the check below shows that a save which
    // failed unlocks nothing.
    EXPECT_EQ(SaveProfile("KX42P7"), "Status/failure");
    EXPECT_EQ(TextOf("InputText"), "還沒想好名字");
    EXPECT_TRUE(IsSelected("Area_3") && !IsSelected("Area_20"));
    EXPECT_FALSE(Prefs::LoadBadgeUnlocked(68));
    Picture("ProfileEdit-failed");

    Device::instance->SetNetwork(Device::Network::Reachable);
    // Nothing is chosen again here: the failure has put the stored values back into the editor, so
    // this saves area 3 and not area 20.
    Tap("Button_Update");
    Wait(0.1);
    EXPECT_EQ(SpriteOf("Image_Status"), "Status/success");
    EXPECT_EQ(Prefs::LoadRegionTag(), 3);
}

TEST_F(Profile, ASilentServerFailsTheSaveAndTheScreenCanBeLeft) {
    UseSilentTable();
    Open("ProfileEdit");
    EXPECT_EQ(SaveProfile("等到天荒地老"), "Status/failure");
    Tap("Button_Back");
    WaitForScene("Profile");
}

TEST_F(Profile, NothingCanBeChangedWhileSavingAndTheReplyIsStoredWithoutTheScreen) {
    // The server answers every request with 204, the HTTP success without a body. The reply takes
    // a real round trip, which leaves time to see the buttons disabled.
    LoopbackServer server(LoopbackServer::Always(LoopbackServer::Reply(204)));
    UseTableAt(server);
    Open("ProfileEdit");
    Wait(1);
    driver->Type("InputText", "mox_35");
    Tap("Button_Update");
    EXPECT_FALSE(CanTap("Area_1") || CanTap("Button_Update") || CanTap("Button_Back"));
    // Leaves the editor while its save is still under way. The nickname and its badge must be
    // stored although that screen is gone.
    Open("Profile");
    WaitForReply([] { return Prefs::LoadNickname() == "mox_35"; });
    EXPECT_TRUE(Prefs::LoadBadgeUnlocked(70));
}

TEST_F(Profile, EachNicknameCodeHasItsEffect) {
    Open("ProfileEdit");
    EXPECT_FALSE(Booms("#明天再來吧"));
    Prefs::SaveChallengeCurrentID(14);
    // The same code works now that challenge 14 is the current one. The trailing space turns the
    // saved name into an edit again, as Button_Update is hidden after a save, and it is ignored
    // when the code is matched.
    EXPECT_TRUE(Booms("#明天再來吧 "));
    EXPECT_EQ(Prefs::LoadChallenge14CurrentValue(), 2);

    EXPECT_TRUE(Booms("quor.t"));
    EXPECT_TRUE(Prefs::LoadIsApexMode());
    // This code sets the count to 450 and also ends the apex mode that the previous code turned
    // on.
    EXPECT_TRUE(Booms("_汪汪315"));
    EXPECT_EQ(Prefs::LoadPlayForLoveCount(), 450);
    EXPECT_FALSE(Prefs::LoadIsApexMode());

    // Each code is the answer to the riddle in its badge's hint.
    const std::tuple<int, QString, QString> riddles[] = {{68, "「7P24XK」。把順序倒過來", "kx42p7"},
                                                         {70, "MOX、一條底線，再接上七乘以五", "MOX_35"},
                                                         {71, "注音符號的第一個，再加上第四聲", "ㄅˋ"}};
    // The codes are matched without regard to case: the ones for badges 68 and 70 are typed
    // elsewhere in the opposite case. A repeated code gives no boom, and the two saves together
    // log a single badge event.
    for (const auto& [badge, riddle, code] : riddles) {
        EXPECT_TRUE(BadgeCatalogue().at(badge).Tips.contains(riddle));
        EXPECT_TRUE(Booms(code));
        EXPECT_FALSE(Booms(code + ' '));
        EXPECT_THAT(Take(Journal::Kind::Event), ElementsAre(QString("Badge:Get:%1").arg(badge)));
    }

    // The setting replaces the built-in code, so the old one stops working, and the new one is
    // matched without regard to case as well.
    RestartWith({{"ApexModeCode", "top"}});
    Open("ProfileEdit");
    EXPECT_FALSE(Booms("QUOR.T"));
    EXPECT_TRUE(Booms("Top"));
}

}  // namespace
}  // namespace tollivar
