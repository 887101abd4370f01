/*
 * Plays the cards of a match: a pack is opened, its card is used, thrown away or given to a rival,
 * and a rival's card may arrive as a gift. Begin saves a prepared match and opens it, OpenPack
 * draws, and the tests then compare the saved record, the journal and the screen. What is drawn
 * depends on the seed, so tests that need a certain kind of card repeat their opening moves under
 * WithLuck and carry on from the attempt that succeeded.
 */
#include "journeys/Campaign.h"
#include "match/cards/AmazingCardDetailReceiver.h"
#include "match/game/GamesManager.h"

namespace tollivar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Journal::Kind;

class MatchCards : public Campaign {
protected:
    // Continues a three-day match in which the player has two packs and the rivals none.
    void Begin(const std::function<void(Candidate&)>& change = {}, bool isContinued = true) {
        BePlaying();
        // Two counts are kept, the player's stock here and the packs taken into the match below.
        // Opening a pack lowers both, from 5 to 4 and from 2 to 1.
        PlayerPrefsHelper::SaveAmazingCardCount(5);
        SetUpMatch([&](Candidate& player) {
            MakeSturdy(player);
            player.AmazingCardCount = 2;
            TakeRivalsCards(player);
            // Runs last so that a test can override the defaults, for example by handing the
            // rivals their cards back.
            if (change) change(player);
        });
        GamesManager::IsContinue = isContinued;
        Open("Game");
    }

    // Starts afresh with seed after seed until the attempt gets the luck it needs.
    void WithLuck(const std::function<bool()>& attempt) {
        // Restarting makes each attempt begin under its own seed. The lucky attempt's match stays
        // open for the test to continue, and after seed 199 the throw ends the test instead of
        // letting it go on with the wrong card.
        for (options.seed = 1; options.seed < 200; ++options.seed) {
            Restart();
            if (attempt()) return;
        }
        throw DriveError("no seed was lucky");
    }

    // Gives the start of the drawn card's events.
    QString OpenPack() {
        Tap("Button_AmazingCard");
        Wait(2.4);
        return QString("AmazingCard:Get:%1:").arg(ShownCard().Id);
    }

    // The card is recognised by its title, so one must be face up, with a title that the catalogue
    // holds.
    AmazingCardItem ShownCard() {
        return *std::ranges::find(catalogue.GetAmazingCardItemArray(), TextOf("Text_DetailTitle"),
                                  &AmazingCardItem::Title);
    }

    AmazingCardManager catalogue;
};

TEST_F(MatchCards, ANewMatchAnnouncesItsPacksAndOffersOneADay) {
    Begin({}, false);
    Wait(2);
    // The spaces keep a count such as 12 or 20 from passing as 2.
    EXPECT_THAT(TextOf("Text_AmazingCardIntoCountDesc").toStdString(), testing::HasSubstr(" 2 "));
    Picture("Cards-intro");
    Tap("Button_AmazingCardIntoClose");
    EXPECT_FALSE(IsShown("Button_AmazingCard"));

    PlayDay();
    Wait(3);
    Picture("Cards-button");
    Take(Sound);
    Take(Event);
    // The place is remembered because the second tap has to land there even if the first has
    // already removed the button. Both taps together may open one pack.
    const QPointF button = driver->See("Button_AmazingCard")->rect.center();
    driver->TapAt(button);
    driver->TapAt(button);
    EXPECT_EQ(Record().AmazingCardCount, 1);
    EXPECT_EQ(PlayerPrefsHelper::LoadAmazingCardCount(), 4);
    Wait(1.0);
    Picture("Cards-pack");
    Wait(0.4);
    EXPECT_FALSE(CanTap("Button_Trash"));
    Picture("Cards-reveal");
    Wait(1);
    Picture("Cards-in-hand");
    const int card = ShownCard().Id;
    EXPECT_TRUE(PlayerPrefsHelper::LoadAmazingCardUnlocked(card));

    // The draw is already saved by now, so equal records afterwards show that throwing a card away
    // changes nothing more.
    const Candidate before = Record();
    Tap("Button_Trash");
    EXPECT_THAT(Take(Sound), ElementsAre("Clip_OpenCard", "Clip_TrashCan"));
    EXPECT_THAT(Take(Event), ElementsAre(QString("AmazingCard:Get:%1:Throwaway").arg(card)));
    EXPECT_EQ(Record(), before);
    EXPECT_FALSE(IsShown("Button_AmazingCard"));

    PlayDay();
    OpenPack();
    EXPECT_EQ(Record().AmazingCardCount, 0);
}

TEST_F(MatchCards, ACardInHandIsLostWithTheAppButItsPackStaysSpent) {
    Begin();
    OpenPack();
    const int card = ShownCard().Id;
    Restart();
    EXPECT_EQ(Record().AmazingCardCount, 1);
    EXPECT_EQ(PlayerPrefsHelper::LoadAmazingCardCount(), 4);
    EXPECT_TRUE(PlayerPrefsHelper::LoadAmazingCardUnlocked(card));

    // The saved match is resumed by hand here, since Begin would write a fresh one and hide what
    // the restart had kept.
    GamesManager::IsContinue = true;
    Open("Game");
    Wait(3.5);
    EXPECT_FALSE(IsShown("Panel_AmazingCardUsed"));
    EXPECT_EQ(TextOf("Text_AmazingCardCount"), "1");
    OpenPack();
    EXPECT_EQ(Record().AmazingCardCount, 0);
}

TEST_F(MatchCards, AUsedCardMovesThePlayerAndSpendsNoDay) {
    QString event;
    WithLuck([&] {
        Begin();
        event = OpenPack();
        // A probability of 1 makes the change certain, and a value other than None makes it a real
        // one. Without both, the comparison of supporters below could fail by chance.
        return ShownCard().SupporterProbability == 1 && ShownCard().Supporter != ValueType::None;
    });
    const Candidate before = Record();
    const QString shownBefore = TextOf("Panel_Supporter_Main");
    Tap("Button_Use");
    EXPECT_THAT(Take(Event), Contains(event + "Used"));
    EXPECT_NE(Record().supporterOnGame, before.supporterOnGame);
    EXPECT_EQ(Record().CompetitorArray, before.CompetitorArray);
    Wait(1.4);
    EXPECT_EQ(TextOf("Panel_Supporter_Current"), "5000萬");
    EXPECT_FALSE(IsShown("Btn_ResultDone"));
    // Only the result breaks the news.
    EXPECT_TRUE(!IsShown("Panel_CandidateValue") || TextOf("Panel_Supporter_Main") == shownBefore);
    Wait(2);
    const QString total = TextOf("Panel_Supporter_Current");
    EXPECT_THAT(CandidateManager::GetCandidateDefaultValue(0).UseAmazingCardCommentStrArray,
                Contains(TextOf("Text_AmazingCardResultComment")));
    Picture("Cards-result");

    Tap("Btn_ResultDone");
    // The match began with three days, so the card has cost none, and the bar must then come to
    // the total that the result showed.
    EXPECT_EQ(TextOf("Text_Days"), "3");
    Wait(4);
    EXPECT_EQ(TextOf("Panel_Supporter_Main"), total);
    OpenQuestion();
}

TEST_F(MatchCards, ACardCanBankruptThePlayer) {
    WithLuck([&] {
        // With funds of 1, a card that takes money away is enough. Other cards leave the player
        // solvent and send WithLuck on to the next seed.
        Begin([](Candidate& player) { player.fundsOnGame = 1; });
        OpenPack();
        Tap("Button_Use");
        return Record().IsBankrupt;
    });
    Wait(4);
    EXPECT_TRUE(IsShown("Panel_AmazingCardResult/Panel_ResultContent/Image_Status"));
    Picture("Cards-result-bankrupt");
    Tap("Btn_ResultDone");
    WaitForScene("ResultOut");
}

TEST_F(MatchCards, AGivenCardMovesOnlyTheChosenRival) {
    QString event;
    WithLuck([&] {
        Begin();
        event = OpenPack();
        return ShownCard().FundsProbability == 1 && ShownCard().Funds != ValueType::None;
    });
    // The whole record is kept as the expectation. Later just rival 1 is replaced by its saved
    // state, so the final comparison fails if the gift touched the player, the other rival or the
    // days.
    Candidate expected = Record();
    // Looking at the standings and closing them must leave the card in hand, still ready to be
    // given.
    Tap("Button_CompetitorMenu");
    Wait(1);
    Picture("Cards-standings");
    Tap("Button_CompetitorMenu");
    Tap("Button_Gift");
    Wait(1);
    // A double tap on the way back must not land on Button_Use.
    const QPointF back =
        driver->See("Button_AmazingCardGift_Back")->rect.adjusted(0, 0, 0, -2).bottomLeft() + QPointF(40, 0);
    driver->TapAt(back);
    driver->TapAt(back);
    Tap("Button_Gift");
    Wait(1);
    Picture("Cards-chooser");
    Tap("Button_AmazingCardGift_Competitor_1");
    EXPECT_THAT(Take(Event), Contains(event + "Gift"));
    EXPECT_NE(Record().CompetitorArray[1].fundsOnGame, expected.CompetitorArray[1].fundsOnGame);
    expected.CompetitorArray[1] = Record().CompetitorArray[1];
    EXPECT_EQ(Record(), expected);

    Wait(0.3);
    Take(Sound);
    // Too early to close the thanks. The silence shows that this tap was ignored, while the one a
    // second later works.
    driver->Tap("Button_CompetitorGetGiftClose");
    EXPECT_THAT(Take(Sound), IsEmpty());
    Wait(1);
    Picture("Cards-thanks");
    Tap("Button_CompetitorGetGiftClose");
    OpenQuestion();
}

TEST_F(MatchCards, OnlyARivalInTheRaceCanBeGivenACard) {
    Begin([](Candidate& player) { player.CompetitorArray[0].IsOut = true; });
    OpenPack();
    Tap("Button_Gift");
    Wait(1);
    EXPECT_FALSE(IsShown("Button_AmazingCardGift_Competitor_0"));
    EXPECT_TRUE(CanTap("Button_AmazingCardGift_Competitor_1"));

    // The rivals drop out for different reasons, one out and one bankrupt. With nobody left to
    // receive a card, the gift button itself goes.
    Begin([](Candidate& player) { player.CompetitorArray[0].IsOut = player.CompetitorArray[1].IsBankrupt = true; });
    OpenPack();
    EXPECT_TRUE(CanTap("Button_Use"));
    EXPECT_FALSE(IsShown("Button_Gift"));
}

TEST_F(MatchCards, ARivalsGiftMustBeTakenAndIsNotCollected) {
    WithLuck([&] {
        // Overrides the emptied hands that Begin gives the rivals, so that each has one card to
        // play when the day ends.
        Begin([](Candidate& player) {
            player.remainingNumberofDays = 2;
            for (Competitor& rival : player.CompetitorArray) {
                rival.AmazingCardCount = 1;
                rival.level = CandidateManager::Max_Levels;
            }
        });
        PlayDay();
        Wait(1.5);
        driver->Tap("Button_CompetitorUsedClose");  // too early
        Picture("Cards-rivals-opening");
        Wait(1.6);
        EXPECT_FALSE(CanTap("Button_AmazingCard"));
        if (!IsShown("Image_Competitor0_GiftYou")) return false;
        Picture("Cards-rivals");
        Tap("Button_CompetitorUsedClose");
        Wait(1);
        // Two things must come together: rival 0 gives its card to the player, and that card is
        // above the player's level and so shows a lock. Otherwise the next seed is tried.
        return IsShown("Image_Lock");
    });
    const AmazingCardItem gift = ShownCard();
    EXPECT_EQ(TextOf("Text_LockLevel").toInt(), gift.Level);
    EXPECT_FALSE(IsShown("Button_Trash"));
    Picture("Cards-gift");

    Take(Event);
    Tap("Button_GetGift");
    for (const Competitor& rival : Record().CompetitorArray) EXPECT_EQ(rival.AmazingCardUsed, 1);
    Wait(3);
    EXPECT_THAT(CandidateManager::GetCandidateDefaultValue(0).GetAmazingCardCommentStrArray,
                Contains(TextOf("Text_AmazingCardResultComment")));
    Tap("Btn_ResultDone");
    // The player's own draws are unlocked and reported as events, but a gift must leave neither
    // trace.
    EXPECT_FALSE(PlayerPrefsHelper::LoadAmazingCardUnlocked(gift.Id));
    EXPECT_THAT(Take(Event), IsEmpty());

    // The day's own pack is still there.
    OpenPack();
    EXPECT_FALSE(IsShown("Image_Lock"));
    EXPECT_FALSE(IsShown("Button_GetGift"));
}

TEST_F(MatchCards, EveryFaceFitsItsTextsAndNamesItsChances) {
    Begin();
    OpenPack();
    // A receiver of the test's own over the face on screen can show any card of the catalogue,
    // without the luck of drawing it.
    AmazingCardDetailReceiver face(driver->TheGame().Top()->Root().Find("AmazingCardFace"));
    const auto show = [&](int id) {
        face.mAmazingCardItem = catalogue.GetAmazingCardItem(id);
        face.Init();
    };
    const auto& cards = catalogue.GetAmazingCardItemArray();
    // The widest line is not always the one with the most characters.
    for (const AmazingCardItem& card : cards) {
        show(card.Id);
        ASSERT_THAT(OverflowingTexts(), IsEmpty()) << "card " << card.Id;
        // The locked face is checked separately, as its texts have to fit too.
        face.SetLocked();
        ASSERT_THAT(OverflowingTexts(), IsEmpty()) << "locked card " << card.Id;
    }
    // Length in characters merely picks a card for the picture. The loop above has already
    // measured them all.
    show(std::ranges::max(cards, {}, [](const auto& card) { return card.Title.size(); }).Id);
    Picture("Cards-longest-title");
    show(std::ranges::max(cards, {}, [](const auto& card) { return card.Description.size(); }).Id);
    Picture("Cards-longest-text");

    show(6);
    EXPECT_EQ(TextOf("Text_Supporter_Probability"), "15");
    EXPECT_EQ(TextOf("Text_Funds_AddValue"), "大幅減少");
    // Card 103 leaves supporters unchanged, so that row says so and hides its chance, while the
    // voter rate still names one.
    show(103);
    EXPECT_EQ(TextOf("Text_Supporter_AddValue"), "持平");
    EXPECT_FALSE(IsShown("Panel_Supporter_Probability"));
    EXPECT_EQ(TextOf("Text_Voterate_Probability"), "74");
    EXPECT_FALSE(IsShown("Image_Star_1"));
}

}  // namespace
}  // namespace tollivar
