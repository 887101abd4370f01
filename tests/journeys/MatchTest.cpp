/*
 * Plays match days as a player would: a bubble opens a question, an answer is saved at once, its
 * effects are shown, and Done leads to the next morning or to an event. Begin writes a prepared
 * match to the save and opens it. The tests then set the saved record, which changes first,
 * against the screen, which catches up later. Others cover what may interrupt a day, such as the
 * rivals menu, the exit dialog and the card intro, and whether the texts fit their panels.
 */
#include "journeys/Campaign.h"
#include "match/game/GamesManager.h"
#include "state/QuizLibrary.h"

namespace tollivar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using enum Journal::Kind;

class Match : public Campaign {
protected:
    // Needed here as well as in Begin, because a test may open the match directly.
    Match() { BePlaying(); }

    // A long match without cards that nobody drops out of.
    void Begin(const std::function<void(Candidate&)>& change = {}) {
        BePlaying(0, CandidateManager::Max_Levels);
        SetUpMatch([&](Candidate& player) {
            MakeSturdy(player);
            TakeRivalsCards(player);
            player.AmazingCardCount = 0;
            // Comes after the defaults, so a test can put back a pack or set the days to the next
            // event.
            if (change) change(player);
        });
        Open("Game");
    }

    // Puts a match screen over the open one, for a test that calls its handlers itself.
    static GamesManager& OpenForCalls() {
        // The overlay takes ownership of the manager, and this pointer merely remembers it. The
        // reference returned is good for as long as the overlay lives.
        GamesManager* manager = nullptr;
        Game::ShowOverlay("match/game/Game", [&](const Widget& root) {
            auto made = std::make_unique<GamesManager>(root);
            manager = made.get();
            return made;
        });
        return *manager;
    }

    int BubblesOnShow() {
        // Each bool counts as 0 or 1, which gives a number from 0 to 3.
        return IsShown("Sprite_QuizIcon0") + IsShown("Sprite_QuizIcon1") + IsShown("Sprite_QuizIcon2");
    }
};

TEST_F(Match, ADayGoesFromABubbleToTheNextMorning) {
    Restart("2027-12-05T12:00:00");  // in the cheer period
    Begin([](Candidate& player) { player.NormalQuizArray.front() = 127; });
    Wait(3.2);
    Picture("Game");

    OpenQuestion();
    EXPECT_FALSE(CanTap("Panel_Ans_0"));
    Wait(2);
    // The number on show is one above the id, so question 127 reads 128.
    EXPECT_EQ(TextOf("Text_Number"), "128");
    EXPECT_EQ(TextOf("Text_Quiz_Real"), QuizLibrary::Load(QuizKind::Normal, 127)->question);
    Tap("Btn_QuizLike");
    EXPECT_TRUE(PlayerPrefsHelper::LoadIsLikeQuiz(127));
    Picture("Game-question");

    const QString supportersBefore = TextOf("Panel_Supporter_Main");
    Tap("Panel_Ans_1");
    // Read straight after the tap, before any feedback is shown. The day is already spent and
    // question 127 has gone to the unlock list, while the bar still says 8 until the day is over.
    const Candidate saved = Record();
    EXPECT_EQ(saved.remainingNumberofDays, 7);
    EXPECT_EQ(saved.NormalQuizArray.size(), 7U);
    EXPECT_THAT(saved.NormalQuizForMassSelectionUnlockList, ElementsAre(127));
    EXPECT_THAT(Take(Event), IsSupersetOf({"Like:Quiz:127", "QuizAnalyticsNormal:Quiz_127:Ans_1",
                                           "QuizAnalyticsCharacter:Character_0:Quiz_127:Ans_1"}));
    EXPECT_TRUE(PlayerPrefsHelper::LoadQuizAnswered(127) && PlayerPrefsHelper::LoadQuizAnsweredForCandidate(0, 127));
    EXPECT_EQ(PlayerPrefsHelper::LoadQuizAnalysis(0, 127, 1), 1);
    // The point depends on the date set at the start. AnEventUsesNoDay sets no date and expects 0
    // after its answers.
    EXPECT_EQ(PlayerPrefsHelper::LoadRootingForYourAidPointTemp(0), 1);

    Wait(3.2);
    EXPECT_TRUE(IsShown("FeedbackEmoji"));
    Picture("Game-answer");
    // While the answer's effects are playing, the back key must not bring up the exit dialog.
    Back();
    EXPECT_FALSE(IsShown("Panel_Exit"));

    Tap("Btn_UserSelection");
    Wait(1);
    EXPECT_TRUE(IsShown("Image_Ans_1_C_0"));
    Picture("Game-who-chose-what");
    Tap("Btn_UserSelectionClose");

    EndDay();
    // The bar still shows the old day here and changes to 7 during the following wait.
    EXPECT_EQ(TextOf("Text_Days"), "8");
    Wait(5);
    EXPECT_EQ(TextOf("Text_Days"), "7");
    EXPECT_NE(TextOf("Panel_Supporter_Main"), supportersBefore);
    EXPECT_FALSE(IsShown("FeedbackEmoji"));
    EXPECT_EQ(Record().EventDays, 1);
}

// One of its lines comes out wider than the width it is given, which evening out the lines must survive.
TEST_F(Match, AQuestionWhoseLinesCannotBeNarrowedOpens) {
    Begin([](Candidate& player) { player.NormalQuizArray.front() = 612; });
    OpenQuestion();
    Wait(3);
    EXPECT_TRUE(TextOf("Text_Quiz_Real").contains("我KTV包廂"));
}

TEST_F(Match, EveryShippedQuestionFitsItsPanelAndEveryCommentItsBubble) {
    // Makes ShowWhole callable from the test, so that any question can be put on the panel without
    // playing up to it.
    struct AnyQuestion : QuestionPanel {
        using QuestionPanel::QuestionPanel;
        using QuestionPanel::ShowWhole;
    };
    Begin();
    OpenQuestion();
    GiveAnswer();
    const Widget canvas = driver->TheGame().Top()->Root();
    for (const char* comment : {"Panel_GoodComment", "Panel_BadComment"}) {
        // No answer is given in the loop below to bring the comments up, so they are made visible
        // by hand, along with their Image.
        for (const Widget& part : {canvas.Find(comment), canvas.Find(comment).Find("Image")}) {
            part.Show();
            part.SetAlpha(1);
        }
    }
    for (const QuizKind kind : kQuizKinds) {
        const AnyQuestion panel(canvas.Find(kind == QuizKind::Normal ? "Panel_Quiz" : "Panel_Event"));
        panel.Root().Show();
        for (const Widget& part :
             {panel.Root().Find("Panel_Ans_0"), panel.Root().Find("Panel_Ans_1"), panel.Root().Find("Panel_Ans_2")})
            part.SetAlpha(1);
        for (const Quiz& quiz : QuizLibrary::BuiltIn(kind)) {
            panel.ShowWhole(quiz);
            // One check for each answer, because its two comments share the bubbles with those of
            // the other answers.
            for (const Answer& answer : quiz.answers) {
                Text(canvas.Find("Text_GoodComment")).SetText(answer.goodfeedback);
                Text(canvas.Find("Text_BadComment")).SetText(answer.badfeedback);
                ASSERT_THAT(OverflowingTexts(), testing::IsEmpty()) << "question " << quiz.id;
            }
        }
    }
}

TEST_F(Match, AnEventUsesNoDay) {
    // With EventDays at 2, the next finished day brings the event. Afterwards the count is 1.
    Begin([](Candidate& player) { player.EventDays = 2; });
    const int event = Record().EventQuizArray.front();
    OpenQuestion();
    GiveAnswer();
    EndDay();
    ASSERT_TRUE(IsShown("Panel_Event"));
    Wait(2.5);
    EXPECT_FALSE(CanTap("Button_CompetitorMenu"));
    Picture("Game-event");

    GiveAnswer(1);
    EXPECT_THAT(Take(Event), Contains(QString("EventAnalyticsNormal:Event_%1:Ans_1").arg(event)));
    EXPECT_TRUE(PlayerPrefsHelper::LoadEventAnswered(event));
    EndDay();
    EXPECT_EQ(TextOf("Text_Days"), "7");
    // The question took the match from 8 days to 7, and the event took nothing more.
    EXPECT_EQ(Record().remainingNumberofDays, 7);
    EXPECT_EQ(Record().EventDays, 1);
    EXPECT_THAT(Record().EventQuizForMassSelectionUnlockList, ElementsAre(event));
    EXPECT_EQ(PlayerPrefsHelper::LoadRootingForYourAidPointTemp(0), 0);
    OpenQuestion();
}

TEST_F(Match, AnEventsNewTotalsAreFirstShownOnItsCard) {
    // Joined into one string, so a change in any of the three values shows up in a single
    // comparison.
    const auto totals = [this] {
        return TextOf("Panel_Supporter_Main") + TextOf("Panel_Funds_Main") + TextOf("Panel_Voterate_Main");
    };
    Begin([](Candidate& player) { player.EventDays = 2; });
    OpenQuestion();
    GiveAnswer();
    EndDay();
    WaitFor("Panel_Event/Panel_Ans_0");
    const QString before = totals();

    Tap("Panel_Event/Panel_Ans_0");
    // Looks at every frame, since new totals that flashed up on the bar for a moment would slip
    // past a longer wait. The limit of 600 frames is ten seconds.
    for (int frame = 0; !CanTap("Btn_ResultDone"); ++frame) {
        ASSERT_LT(frame, 600) << "the card never offers its Done";
        ASSERT_TRUE(!IsShown("Panel_CandidateValue") || totals() == before)
            << "on the bar first: " << totals().toStdString();
        Wait(1.0 / 60);
    }
    Wait(1);
    EXPECT_FALSE(IsShown("Panel_CandidateValue"));
    Picture("Game-event-answer");
    EndDay();
    Wait(5);
    EXPECT_NE(totals(), before);
}

TEST_F(Match, TheRivalsMenuComparesEveryoneAndHoldsTheBubbles) {
    // The spaces around the name are to be trimmed, and the tags are to appear as plain characters
    // rather than turn the name bold.
    PlayerPrefsHelper::SaveNickname("  <b>巷口鹽酥雞永遠要加九層塔的那位熱心里民</b> ");
    // Awkward values for each column: a name of 60 characters, a tag number of 99, a blank name
    // that gets a placeholder, and negative funds.
    Begin([](Candidate& player) {
        player.isOnline = true;
        player.supporterRootingFor = ValueType::AddLarge;
        player.supporterOnGame = 123'456'789;
        player.fundsOnGame = 1'234'567'891;
        player.CompetitorArray[0].nickname = QString(60, u'讚');
        player.CompetitorArray[0].AreaTag = player.CompetitorArray[0].AgeTag = 99;
        player.CompetitorArray[1].nickname = " ";
        player.CompetitorArray[1].fundsOnGame = -5;
        player.CompetitorArray[1].IsBankrupt = true;
    });
    Wait(3);
    Tap("Button_CompetitorMenu");
    Wait(1);
    EXPECT_FALSE(CanTap("Sprite_QuizIcon1"));
    EXPECT_EQ(TextOf("Text_CompetitorMe_Nickname"), "<b>巷口鹽酥雞永遠要加九層塔的那位熱心里民</b>");
    EXPECT_EQ(TextOf("Text_Competitor1_Nickname"), "還沒想好名字");
    EXPECT_TRUE(IsShown("Image_CompetitorMeSupporterTop1") && IsShown("Image_Competitor1Status"));
    EXPECT_FALSE(IsShown("Image_CompetitorMeVoterateTop1"));
    Picture("Game-rivals");

    Tap("Button_SwitchMode");
    // Digits are grouped by ten thousands, so 1234567891 splits into 12, 3456 and 7891.
    EXPECT_EQ(TextOf("Panel_CompetitorMe_Funds"), "12億3456萬7891");
    EXPECT_TRUE(TextOf("Text_Competitor0Tag").startsWith('#'));
    Picture("Game-rivals-detail");
    Tap("Button_CompetitorMenu");
    OpenQuestion();
}

TEST_F(Match, TheExitDialogCoversTheBubbles) {
    Restart("2026-12-24T12:00:00");
    PlayerPrefsHelper::SaveAmazingCardCount(9);
    PlayerPrefsHelper::SaveFinishTutorial(false);
    Open("Game");
    // Nine cards are in stock, but with the tutorial unfinished neither the player nor rival 0
    // gets any for the match.
    EXPECT_EQ(Record().AmazingCardCount + Record().CompetitorArray[0].AmazingCardCount, 0);
    Wait(3.2);
    EXPECT_TRUE(IsShown("SnowHard"));
    Picture("Game-first-match-in-snow");

    // Taken while the bubble can be seen. The same tap fails under the dialog and works once it is
    // closed, which proves that the place was right.
    const QPointF bubble = driver->See("Sprite_QuizIcon2")->rect.center();
    Tap("Button_Exit");
    Wait(0.6);
    driver->TapAt(bubble);
    EXPECT_FALSE(IsShown("Panel_Quiz"));
    EXPECT_EQ(TextOf("Text_Exit"), "確定要離開遊戲嗎?");
    Picture("Game-exit");
    Back();
    driver->TapAt(bubble);
    EXPECT_TRUE(IsShown("Panel_Quiz"));
}

TEST_F(Match, TheBackKeyClosesAnExitDialogThatTheCardIntroCameUpUnder) {
    Begin([](Candidate& player) { player.AmazingCardCount = 1; });
    // The dialog opens first and the intro arrives underneath. The second press must still reach
    // the dialog.
    Back();
    WaitFor("Panel_AmazingCardInto");
    Back();
    EXPECT_FALSE(IsShown("Panel_Exit"));
}

TEST_F(Match, TwoBubblesAreReshuffledButNotWhileTheRivalsMenuIsOut) {
    Begin();
    Wait(3.2);
    Tap("Button_CompetitorMenu");
    // Long enough for bubbles to leave if the menu did not hold them. With the menu closed, the
    // first goes within about four seconds.
    for (int second = 0; second < 10; ++second) {
        Wait(1);
        ASSERT_EQ(BubblesOnShow(), 3);
    }
    Tap("Button_CompetitorMenu");
    Wait(1.2);
    EXPECT_EQ(BubblesOnShow(), 3);
    WaitUntil([&] { return BubblesOnShow() == 2; }, "the first bubble to go", 2.7);
    WaitUntil([&] { return BubblesOnShow() == 1; }, "the second to follow", 3);
    WaitUntil([&] { return BubblesOnShow() == 3; }, "both to come back", 2.6);
}

TEST_F(Match, TheNewsGoesRoundInOneOrderAndHoldsForAQuestion) {
    Begin();
    const auto leading = [&] { return TextOf("BreakingNewsItem/Text_Content"); };
    const Widget strip = driver->TheGame().Top()->Root().Find("Panel_BreakingNewsMove");
    const auto place = [&] { return strip.Offset().x; };
    QStringList shown{leading()};
    // Sampled twice a second, noting each change of the leading item. The first 23 entries must
    // all differ and the 24th must repeat the first, which makes one full round.
    while (shown.size() < 24) {
        Wait(0.5);
        if (leading() != shown.back()) shown << leading();
    }
    EXPECT_EQ(QSet(shown.begin(), shown.end() - 1).size(), 23);
    EXPECT_EQ(shown.back(), shown.front());

    Wait(2);
    OpenQuestion();
    const float held = place();
    Wait(3);
    EXPECT_EQ(place(), held);
    GiveAnswer();
    EndDay();
    Wait(0.5);
    // The strip runs to the left, so moving on after the held question means a smaller offset.
    EXPECT_LT(place(), held);
}

TEST_F(Match, OneAnswerEndsOneDay) {
    Begin();
    GamesManager& manager = OpenForCalls();
    manager.EnableQuiz();
    manager.ClickNormalQuizAnswer(0);
    // The second call stands for a repeated Done and must not end another day. Calling the
    // handlers directly reaches them whatever the buttons would allow.
    manager.ClickResultDone();
    manager.ClickResultDone();
    EXPECT_EQ(Record().EventDays, 1);
}

TEST_F(Match, MeetingTwoPeopleInTheCrowdEarnsABadgeEach) {
    Begin();
    const Widget panel = driver->TheGame().Top()->Root().Find("Panel_Quiz");
    const std::map<int, QString> people{{29, Sprites::Under("AskingPeople/asking_1/").value(9)},
                                        {34, Sprites::Under("AskingPeople/asking_2/").value(1)}};
    QStringList met;
    for (int visit = 0; visit < 400; ++visit) {
        NormalQuizReceiver(panel, {}).CallAskingPerson();
        met << panel.Find("Image_QuizPeople").Get("source").toString();
        for (const auto& [badge, person] : people) {
            // Checked after every visit and in both directions: a badge is unlocked as soon as its
            // person has appeared, and not before.
            ASSERT_EQ(PlayerPrefsHelper::LoadBadgeUnlocked(badge), met.contains(person)) << badge;
        }
    }
    // Meeting the same person again must not report the badge twice. Both people also have to turn
    // up within the 400 visits.
    EXPECT_THAT(Take(Event), testing::UnorderedElementsAre("Badge:Get:29", "Badge:Get:34"));
}

TEST_F(Match, TheLongestTextsFitAndAMissingQuestionIsReplaced) {
    // The phrase has 10 characters, so six repeats give the 60 that the question uses in full.
    const auto text = [](int length) { return QString("選民的問題總是特別長").repeated(6).left(length); };
    const Answer answer{.answer = text(26), .goodfeedback = text(30), .badfeedback = text(30)};
    const Quiz longest{.id = 999, .question = text(60), .answers = {answer, answer, answer}};
    Begin([](Candidate& player) { player.EventDays = 2; });
    Wait(1);
    // Published after the match has been set up, so its saved ids are no longer in the library.
    // Opening a question must then put 999 in their place, and the event has to manage the same.
    for (const QuizKind kind : kQuizKinds) QuizLibrary::Publish(kind, QuizLibrary::List{longest});

    OpenQuestion();
    EXPECT_EQ(Record().NormalQuizArray.front(), 999);
    Wait(2.5);
    Picture("Game-longest-question");
    Tap("Panel_Ans_2");
    Wait(2.5);
    Picture("Game-longest-answer");
    Tap("Btn_UserSelection");
    Wait(1);
    Picture("Game-longest-who-chose-what");
    Tap("Btn_UserSelectionClose");
    Wait(4);
    Picture("Game-longest-comments");
    EndDay();
    Wait(2.5);
    ASSERT_TRUE(IsShown("Panel_Event"));
    Picture("Game-longest-event");
}

}  // namespace
}  // namespace tollivar
