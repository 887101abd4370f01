/*
 * Plays the collection screens by taps: the menu with its red dots, the lists of questions, badges
 * and cards, their details, and sharing. Each test starts as candidate 1 at level 10 and writes
 * unlocks and answer counts into the save before it opens the scene that shows them. Other
 * players' answers go in through the Cosmos client, and a restart at a later time tests how long
 * they are cached. Likes and shares are checked in the journal, which some tests empty just before
 * the tap they are about.
 */
#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

#include "engine/Step.h"
#include "hub/progress/Collected.h"
#include "journeys/Journey.h"
#include "services/AzureCosmosDBClient.h"
#include "support/Pump.h"

namespace tollivar {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Prefs = PlayerPrefsHelper;

constexpr int kCandidate = 1;
// These ids are chosen for their number of answers: the page of the second has no Panel_Ans_2.
constexpr int kThreeAnswers = 254;
constexpr int kTwoAnswers = 252;

class Collections : public Journey {
protected:
    // Level 10 is the lowest at which both the question and the event tile are open.
    Collections() { BePlaying(kCandidate, 10); }

    // Owns every item whose id is a multiple of `every`.
    static void Collect(int every) {
        // The step must be at least 1, or the loops never end. Id 0 is owned whatever the step;
        // with 3, the badges are 0, 3 and so on up to 72, which makes 25 of the 74.
        const Step step;
        for (const QuizKind kind : kQuizKinds) {
            for (int id = 0; id < QuizLibrary::Total(kind); id += every) Prefs::SaveAnswered(kind, id);
        }
        for (int id = 0; id < 74; id += every) Prefs::SaveBadgeUnlocked(id);
        for (int id = 0; id < 109; id += every) Prefs::SaveAmazingCardUnlocked(id);
    }

    void Enter(const QString& tile, const QString& scene) {
        Tap("CanvasGroup_" + tile);
        WaitForScene(scene);
    }

    int RedDots() {
        int total = 0;
        for (const char* tile : {"Quiz", "Event", "Badge", "AmazingCard"}) {
            const QString dot = QString("Image_%1Tips").arg(tile);
            // A hidden dot counts as zero, and must be skipped because TextOf throws on an item
            // that is not shown.
            if (IsShown(dot)) total += TextOf(dot).toInt();
        }
        return total;
    }

    // The detail scene takes its question from the save, so the type and id must be written before
    // it opens.
    void OpenQuestion(int id, CollectItemType type = CollectItemType::Quiz) {
        Prefs::SaveCollectType(type);
        Prefs::SaveCollectID(id);
        Open("CollectDetail");
        Wait(3.5);
    }

    void OthersAnswer(int id, int answer, int times) {
        AzureCosmosDBClient::instance->AddAnalysisEntity(PartitionKeyMinorType::Quiz, id, answer, times, kCandidate);
        Wait(1);
    }

    // The three percentages and the total, once they have run up.
    QString Shares() {
        Wait(2);
        // TextOf throws on an item that is not shown, so this works only on a page that shows all
        // three percentages.
        return QStringList{TextOf("Text_Percentage_0"), TextOf("Text_Percentage_1"), TextOf("Text_Percentage_2"),
                           TextOf("Panel_TotalAnswered")}
            .join(' ');
    }

    QString GroupSharesOnANewVisit(int id) {
        OpenQuestion(id);
        Tap("Toggle_Group");
        return Shares();
    }

    // Grows as the list moves down, from 0 at the top. The scene must be showing a ScrollView, as
    // the sight is used without a check.
    double Scrolled() { return driver->See("ScrollView")->item->property("contentY").toDouble(); }

    // The picture that the share sheet got, which also goes to the gallery.
    QImage SharedPicture(const QString& file) {
        // The panel must be up before the journal is read. ElementsAre then demands exactly one
        // share since the last Take, so a picture shared twice fails. Closing the panel leaves the
        // screen free for another share.
        WaitFor("Panel_Share");
        const QString path = Device::TemporaryCachePath() + '/' + file;
        EXPECT_THAT(Take(Journal::Kind::Share), ElementsAre(path + " #2024Tollivar"));
        QImage picture(path);
        if (const QString gallery = qEnvironmentVariable("TOLLIVAR_GALLERY"); !gallery.isEmpty()) {
            picture.save(gallery + '/' + file);
        }
        Tap("Button_CloseShare");
        return picture;
    }
};

TEST_F(Collections, QuestionTilesOpenAtLevelsFiveAndTen) {
    for (const int level : {10, 9, 5, 4}) {
        // BePlaying upgrades the stored record, so each round begins with a fresh one instead of
        // the higher level of the round before. The levels run downwards to end at 4, where both
        // tiles are locked for the checks after the loop.
        Prefs::SaveCandidate(kCandidate, CandidateManager::CandidateInit(kCandidate));
        BePlaying(kCandidate, level);
        Open("CollectMenu");
        Wait(1.5);
        EXPECT_EQ(CanTap("CanvasGroup_Quiz"), level >= 5) << level;
        EXPECT_EQ(CanTap("CanvasGroup_Event"), level >= 10) << level;
        EXPECT_EQ(IsShown("Image_EventLock"), level < 10) << level;
    }
    EXPECT_EQ(RedDots(), 0);
    EXPECT_FALSE(IsShown("Button_CleanRedDot"));
    Picture("CollectMenu-locked");
    Tap("Btn_Back");
    EXPECT_EQ(SceneName(), "Menu");
}

TEST_F(Collections, RedDotsGoOneByOne) {
    Collect(3);
    // Only the daily reward is kept from popping up. Badge 13 is no multiple of 3, so it is not
    // owned yet, and the first visit to the menu still announces it with the button tapped below.
    Prefs::SaveFiveDayRewardLastDatetime(Clock::Now());
    Open("Menu");
    Tap("Button_NewBadgeGoto");
    Tap("Btn_Back");
    Tap("Btn_Back");
    Wait(2.5);
    int dots = TextOf("Image_TotalTips").toInt();
    Tap("Btn_Collect");
    Wait(1.5);
    Picture("CollectMenu");
    EXPECT_EQ(RedDots(), dots);

    constexpr struct {
        const char *tile, *scene, *cell;
    } kVisits[] = {{"Quiz", "CollectList", "QuizItem_3"},
                   {"Event", "CollectList", "EventItem_3"},
                   {"Badge", "BadgeList", "BadgeItem_3"},
                   {"AmazingCard", "AmazingCardList", "AmazingCardItem_3"}};
    // Item 3 is owned in each of the four collections, as Collect ran with a step of 3.
    for (const auto& [tile, scene, cell] : kVisits) {
        Enter(tile, scene);
        Wait(3.5);
        Picture(QString("%1-%2").arg(scene, tile));
        EXPECT_TRUE(IsShown(cell + QString("/Image_Tips")));
        Tap(cell);
        Back();
        ASSERT_EQ(SceneName(), scene);
        EXPECT_FALSE(IsShown(cell + QString("/Image_Tips")));
        Back();
        Wait(1);
        // The expected total falls by exactly one for each visit, so a visit that cleared a whole
        // tile's dots would fail here.
        EXPECT_EQ(RedDots(), --dots) << tile;
    }
    Back();
    Wait(2.5);
    EXPECT_EQ(TextOf("Image_TotalTips").toInt(), dots);
}

TEST_F(Collections, RedDotsGoAllAtOnce) {
    Collect(1);
    Open("CollectMenu");
    Tap("Button_CleanRedDot");
    Wait(1.5);
    Picture("CollectMenu-clean");
    // The back key declines the question, after which all 1095 dots must still be there.
    Back();
    EXPECT_EQ(RedDots(), 725 + 187 + 74 + 109);

    Tap("Button_CleanRedDot");
    Tap("Button_SubmitCleanRedDot");
    EXPECT_EQ(RedDots(), 0);
    EXPECT_FALSE(IsShown("Button_CleanRedDot"));
    // After a restart the count comes from the saved state, so this shows that the clearing was
    // kept.
    Restart();
    EXPECT_EQ(LoadTotalTipsCount(), 0);
}

TEST_F(Collections, TheListKeepsItsPlaceUntilItIsLeft) {
    Collect(2);
    Open("CollectMenu");
    Enter("Quiz", "CollectList");
    Tap("CollectToggleItem_2");
    Wait(3);
    // Toggle 2 picks the third hundred, ids 200 to 299, so cell 99 is gone. Cell 201 is odd and
    // therefore not owned after Collect(2).
    EXPECT_FALSE(IsShown("QuizItem_99"));
    EXPECT_FALSE(CanTap("QuizItem_201"));
    driver->Scroll("ScrollView", 0.3f);
    const double place = Scrolled();

    Tap("QuizItem_254");
    // Titles count from 1 and ids from 0.
    EXPECT_EQ(TextOf("Text_Title"), "255");
    Wait(3);
    // Drops earlier events, so that only those of the three taps are compared.
    Take(Journal::Kind::Event);
    for (int tap = 0; tap < 3; ++tap) Tap("Btn_QuizLike");
    // Three taps switch the like on, off and on again. Only switching it on is reported, hence two
    // events, and the like is still there when the list is shown again.
    EXPECT_THAT(Take(Journal::Kind::Event), ElementsAre("Like:Quiz:254", "Like:Quiz:254"));
    Tap("Btn_Back");
    EXPECT_NEAR(Scrolled(), place, 1);
    EXPECT_TRUE(CanTap("QuizItem_254"));
    EXPECT_TRUE(IsShown("QuizItem_254/Image_Like"));
    Wait(0.5);
    Picture("CollectList-restored");

    Tap("Btn_Back");
    Enter("Event", "CollectList");
    // The place is kept for the return from a question, not for a new entry from the menu.
    EXPECT_EQ(Scrolled(), 0);
    WaitFor("EventItem_0");
    EXPECT_FALSE(IsShown("EventItem_99"));
}

TEST_F(Collections, ADownloadedListSetsThePagesAndAMissingQuestionLeadsBack) {
    // The 1250 entries are blank, so question 7 has nothing to show. Pages hold 100 each, which
    // leaves the thirteenth, at index 12, with the last 50.
    QuizLibrary::Publish(QuizKind::Normal, QuizLibrary::List(1250));
    OpenQuestion(7);
    ASSERT_EQ(SceneName(), "CollectList");
    EXPECT_EQ(TextOf("CollectToggleItem_12"), "1201-1250");
    Picture("CollectList-long");
}

TEST_F(Collections, OwnSharesEndOnTheRoundedPercentage) {
    Prefs::SaveQuizAnalysis(kCandidate, kThreeAnswers, 0, 53);
    Prefs::SaveQuizAnalysis(kCandidate, kThreeAnswers, 2, 47);
    // These nine answers belong to another candidate. If they were counted, the total would be 109
    // and not 53 + 47 = 100.
    Prefs::SaveQuizAnalysis(kCandidate + 1, kThreeAnswers, 1, 9);
    OpenQuestion(kThreeAnswers);
    EXPECT_EQ(Shares(), "53% 0% 47% 已回答過100次");
    Picture("CollectDetail");

    OpenQuestion(kTwoAnswers);
    EXPECT_FALSE(IsShown("Panel_Ans_2"));
    Picture("CollectDetail-two");

    Prefs::SaveEventAnalysis(kCandidate, 3, 1, 2);
    OpenQuestion(3, CollectItemType::Event);
    EXPECT_EQ(TextOf("Text_Percentage_1"), "100%");
    Picture("CollectDetail-event");
}

TEST_F(Collections, GroupSharesAreCachedForADayUnlessThereAreNone) {
    OpenQuestion(kThreeAnswers);
    Tap("Toggle_Group");
    WaitFor("Panel_NoData");
    Picture("CollectDetail-nodata");
    Tap("Toggle_Me");
    EXPECT_FALSE(IsShown("Panel_NoData"));

    // The empty result must not have been cached, or these answers would stay hidden. The shown
    // total is 113 for each answer: 2 × 113 = 226.
    OthersAnswer(kThreeAnswers, 1, 2);
    Tap("Toggle_Group");
    EXPECT_EQ(Shares(), "0% 100% 0% 已有226人次回答過");

    // Two billion still fits a signed 32-bit integer, but the total shown for it does not.
    OthersAnswer(kThreeAnswers, 0, 2'000'000'000);
    // The counts were cached shortly after 12:00 the day before. At 11:59 the old ones must still
    // show despite the new answers; at 12:01 they are fetched again, so the visit in between must
    // not have prolonged the cache.
    Restart("2026-06-02T11:59:00");
    EXPECT_EQ(GroupSharesOnANewVisit(kThreeAnswers), "0% 100% 0% 已有226人次回答過");
    Restart("2026-06-02T12:01:00");
    EXPECT_EQ(GroupSharesOnANewVisit(kThreeAnswers), "100% 0% 0% 已有226000000000人次回答過");
    Picture("CollectDetail-group");
}

TEST_F(Collections, GroupCountsThatComeLateAreCachedButNotShown) {
    for (const int id : {kThreeAnswers, kTwoAnswers}) OthersAnswer(id, 1, 5);
    // Two taps within one frame, which is quicker than any reply.
    const auto click = [this](const char* path) { QMetaObject::invokeMethod(driver->See(path)->item, "clicked"); };

    OpenQuestion(kThreeAnswers);
    click("Toggle_Group");
    Picture("CollectDetail-loading");
    ASSERT_TRUE(IsShown("Panel_DataLoading"));
    click("Toggle_Me");
    EXPECT_EQ(Shares(), "0% 0% 0% 已回答過0次");
    EXPECT_FALSE(IsShown("Panel_DataLoading"));

    // This time the whole scene is left before the reply comes, and not just the group view. The
    // five answers must reach the save in both cases.
    OpenQuestion(kTwoAnswers);
    click("Toggle_Group");
    Open("CollectMenu");
    Wait(1);
    for (const int id : {kThreeAnswers, kTwoAnswers})
        EXPECT_EQ(Prefs::LoadGroupAnalysisAzureQuiz(kCandidate, id, 1), 5);
}

TEST_F(Collections, AHintSaysHowFarThePlayerIs) {
    Prefs::SavePlayForLoveCount(123);
    Prefs::SaveWatchRewardedADsCount(44);
    Prefs::SaveGetAmazingCard79Count(2);
    Prefs::SaveGetAmazingCard78Count(4);
    Prefs::SaveNightCatsDaysCount(6);
    Open("BadgeList");
    Wait(2.5);
    // Badge 35 has no counter, so its hint ends in a plain sentence. Badges 44 and 66 share the
    // count of watched ads, 44, with different goals.
    const std::map<int, std::string> endings{
        {0, "\n目前累積:123/500"}, {35, "打完比賽。"},     {36, "\n目前累積:0/100"}, {44, "\n目前累積:44/100"},
        {57, "\n目前累積:2/3"},    {58, "\n目前累積:4/5"}, {60, "\n目前累積:6/7"},   {66, "\n目前累積:44/500"}};
    for (const auto& [id, ending] : endings) {
        // The position runs from 1 at the top to 0 at the bottom. With ids 0 to 73, badge 0 gives
        // 1 and badge 66 about 0.1, which brings the cell into view for the tap.
        driver->Scroll("ScrollView", 1 - static_cast<float>(id) / 73);
        Tap(QString("BadgeItem_%1").arg(id));
        Wait(0.6);
        EXPECT_THAT(TextOf("Text_TipsContent").toStdString(), EndsWith(ending));
        if (id == 0) Picture("BadgeList-hint");
        Tap("Button_TipsClose");
    }
}

TEST_F(Collections, ABadgeIsSharedEvenWhenItsDetailIsClosedMeanwhile) {
    Prefs::SaveBadgeUnlocked(1);
    Open("BadgeList");
    Tap("BadgeItem_1");
    Wait(1.5);
    Picture("BadgeList-detail");
    Tap("Button_DetailTips");
    Wait(0.5);
    Picture("BadgeList-detail-tip");

    Take(Journal::Kind::Event);
    Tap("Button_DetailShare");
    // No wait comes between the tap and the back key, so the detail closes while the share is
    // still under way.
    Back();
    EXPECT_EQ(SharedPicture("BadgeImg.png").size(), QSize(1270, 1270));
    EXPECT_EQ(Prefs::LoadBadgeShareCount(), 1);
    EXPECT_THAT(Take(Journal::Kind::Event), ElementsAre("Badge:Share:1"));
}

TEST_F(Collections, SharingACardCompletesOnlyItsOwnChallengeEvenWhenItsDetailIsClosedMeanwhile) {
    Prefs::SaveAmazingCardUnlocked(4);
    Open("AmazingCardList");
    Tap("AmazingCardItem_4");
    Wait(1.5);
    Picture("AmazingCardList-detail");
    Take(Journal::Kind::Event);
    // Sharing during challenge 8 must leave the value of challenge 9 at 0, and sharing during
    // challenge 9 must make it 1. The detail stays open after the first round, so its share button
    // can be tapped again.
    for (const int challenge : {8, 9}) {
        Prefs::SaveChallengeCurrentID(challenge);
        Tap("Button_DetailShare");
        if (challenge == 9) Back();
        EXPECT_EQ(SharedPicture("AmazingCardImg.png").size(), QSize(1300, 1799));
        EXPECT_EQ(Prefs::LoadChallenge9CurrentValue(), challenge == 9);
    }
    EXPECT_FALSE(IsShown("Panel_AmazingCardDetail"));
    // Unlike a badge, a shared card reports no event.
    EXPECT_THAT(Take(Journal::Kind::Event), IsEmpty());
}

TEST_F(Collections, ACardShowsALockOrItsLevelUntilItIsDrawn) {
    Prefs::SaveAmazingCardUnlocked(31);
    Open("AmazingCardList");
    Wait(3.5);
    EXPECT_TRUE(IsShown("AmazingCardItem_0/Image_Locked"));
    EXPECT_FALSE(CanTap("AmazingCardItem_0"));
    // Card 30 of ids 0 to 108 lies at about 1 - 30 / 108 = 0.72.
    driver->Scroll("ScrollView", 0.72f);
    Picture("AmazingCardList-levels");
    EXPECT_EQ(TextOf("AmazingCardItem_30/Panel_LevelLocked/Text_LevelLocked"), "55");
    EXPECT_FALSE(IsShown("AmazingCardItem_30/Image_Locked"));
    EXPECT_FALSE(IsShown("AmazingCardItem_31/Panel_LevelLocked"));
    EXPECT_TRUE(CanTap("AmazingCardItem_31"));
}

TEST_F(Collections, ListsScrollByDragWheelAndFlickWithoutOpeningACell) {
    Collect(1);
    // Everything is owned and still has its dot, so a drag or flick mistaken for a tap would open
    // a cell and lower this count.
    const int dots = LoadTotalTipsCount();
    for (const char* scene : {"CollectList", "BadgeList", "AmazingCardList"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        Wait(3.5);
        const QPointF middle = driver->See("ScrollView")->rect.center();
        const QPointF above = middle - QPointF(0, 150);
        driver->Drag(middle, above);
        EXPECT_GT(Scrolled(), 200);

        const double dragged = Scrolled();
        // An angle of 120 is one notch of a common wheel, and the minus sign moves the list down.
        QWheelEvent notch(middle, middle, {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&driver->TheGame().Window(), &notch);
        EXPECT_GT(Scrolled(), dragged + 200);

        // Back at the top, the list has room to coast.
        driver->Scroll("ScrollView", 1);
        driver->Flick(middle, above);
        // Read after the finger has left, so any further movement comes from coasting.
        const double flicked = Scrolled();
        // A list coasts in real time.
        EXPECT_TRUE(PumpUntil([&] { return Scrolled() > flicked + 100; }, std::chrono::seconds(5)));
    }
    EXPECT_EQ(LoadTotalTipsCount(), dots);
}

}  // namespace
}  // namespace tollivar
