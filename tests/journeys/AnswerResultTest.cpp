/*
 * Plays one prepared question on the match screen and checks what follows the answer: the result
 * card, its linked picture, the photo step and the button that leads on. Each test goes through
 * Give, which saves a match, replaces the normal questions with a single one, opens the game and
 * taps the first answer; the test then lets game time pass and looks widgets up by name. The last
 * test also puts a receiver of its own on the open panel and hands it links directly, with
 * loopback servers standing in for the web.
 */
#include <QBuffer>

#include "journeys/Campaign.h"
#include "match/photo/EasterEggReceiver.h"
#include "state/QuizLibrary.h"
#include "support/LoopbackServer.h"
#include "support/Pump.h"

namespace tollivar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using enum Journal::Kind;
using enum ValueType;

class AnswerResult : public Campaign {
protected:
    // Starts a match without cards whose only question has this first answer, and gives it.
    void Give(Answer answer, const std::function<void(Candidate&)>& change = {}) {
        answer.answer = "包在我身上";
        Wait(1);  // for the start-up download, which would replace the question
        BePlaying();
        SetUpMatch([&](Candidate& player) {
            MakeSturdy(player);
            player.NormalQuizArray = {0, 0, 0};
            // Runs last, so a test can take back what MakeSturdy gave, as the one that leaves the
            // player a single supporter does.
            if (change) change(player);
        });
        QuizLibrary::Publish(QuizKind::Normal, {{Quiz{0, "你行嗎？", {answer, answer}}}});
        Open("Game");
        OpenQuestion();
        Tap("Panel_Ans_0");
    }

    // By bytes, since a Chinese character is wider than a letter.
    static QString Longest(QString Answer::*comment) {
        // Three letters and one common Chinese character both take 3 bytes; on such a tie the
        // first text found stays.
        QString longest;
        for (const QuizKind kind : {QuizKind::Normal, QuizKind::Event}) {
            for (const Quiz& quiz : QuizLibrary::BuiltIn(kind)) {
                for (const Answer& answer : quiz.answers) {
                    if ((answer.*comment).toUtf8().size() > longest.toUtf8().size()) longest = answer.*comment;
                }
            }
        }
        return longest;
    }

    static QByteArray Png(QSize size) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QBuffer bytes;
        picture.save(&bytes, "PNG");
        return bytes.data();
    }
};

TEST_F(AnswerResult, TheCardCountsToTheNewValuesAndLeadsToThePicture) {
    Give({.supporter = AddLarge,
          .funds = LessSmall,
          .goodfeedback = Longest(&Answer::goodfeedback),
          .badfeedback = Longest(&Answer::badfeedback),
          .EasterEggURL = " Answer/picture_0 "});
    WaitFor("Panel_Result");
    Wait(1.4);
    // The count has not moved yet: 9億 is the 900,000,000 from MakeSturdy. Once LessSmall is taken
    // off, the amount starts with 8億.
    EXPECT_EQ(TextOf("Panel_Funds_Current"), "9億");
    EXPECT_FALSE(IsShown("Btn_ResultDone"));
    Wait(2);
    EXPECT_TRUE(TextOf("Panel_Supporter_Value").startsWith('+'));
    EXPECT_TRUE(TextOf("Panel_Funds_Value").startsWith('-'));
    EXPECT_TRUE(TextOf("Panel_Funds_Current").startsWith("8億"));
    // The answer names no effect on the vote rate, so the flat text stands where a value would be.
    EXPECT_TRUE(IsShown("Text_VoterateFlat"));
    EXPECT_FALSE(IsShown("Panel_Voterate_Value"));
    Picture("Result");

    Tap("Btn_EasterEgg");
    Wait(1);
    EXPECT_TRUE(IsShown("Rimage"));
    Picture("Result-picture");
    Tap("Button_EasterEggClose");
    EXPECT_TRUE(CanTap("Btn_ResultDone"));
}

TEST_F(AnswerResult, TheLastDayLeadsToTheVoteUnlessThePlayerIsOut) {
    Give({.EasterEggLinkCandidate = "3", .EasterEggURL = "Answer/picture_0"},
         [](Candidate& player) { player.remainingNumberofDays = 1; });
    Wait(8);
    EXPECT_TRUE(CanTap("Btn_ResultDone_Votingdate"));
    EXPECT_FALSE(IsShown("Btn_ResultDone"));
    EXPECT_FALSE(IsShown("Btn_EasterEgg"));
    Picture("Result-last-day");

    // Again the last day, but a single supporter does not survive LessLarge, so the plain button
    // takes the place of the one that leads to the vote.
    Give({.supporter = LessLarge, .badfeedback = "連我媽都不投了"}, [](Candidate& player) {
        player.remainingNumberofDays = 1;
        player.supporterOnGame = 1;
    });
    Wait(8.5);
    EXPECT_TRUE(CanTap("Btn_ResultDone"));
    EXPECT_FALSE(IsShown("Btn_ResultDone_Votingdate"));
    Picture("Result-out");
}

TEST_F(AnswerResult, APhotoIsShownAfterTheAnswerAndShared) {
    Give({.supporter = AddSmall});
    Wait(2);
    Picture("Photo-shutter");
    Tap("Button_Shutter");
    EXPECT_THAT(Take(Sound), Contains("Clip_CameraShutter"));
    EXPECT_THAT(Take(Event), Contains("Screenshot:Shot"));
    Back();  // the photo is not up yet
    EXPECT_FALSE(IsShown("Panel_Result"));

    WaitFor("Panel_Photo");
    Wait(1.2);
    EXPECT_FALSE(IsShown("Panel_Result"));
    Picture("Photo");
    for (int share = 0; share < 2; ++share) {
        Tap("Button_Share");
        Tap("Button_CloseShare");
    }
    const QString path = Device::TemporaryCachePath() + "/shared img.png";
    EXPECT_THAT(Take(Share), ElementsAre(path + " #2024Tollivar", path + " #2024Tollivar"));
    EXPECT_EQ(QImage(path).size(), options.size);
    EXPECT_EQ(PlayerPrefsHelper::LoadTakePhotosAndShareCount(), 2);

    Back();
    EXPECT_FALSE(IsShown("Panel_Photo"));
    EndDay();
    OpenQuestion();
    GiveAnswer();  // no photo this time
}

TEST_F(AnswerResult, OnlyTheLatestPictureFromTheWebOrOurOwnIsShown) {
    LoopbackServer server(LoopbackServer::Always(LoopbackServer::Reply(200, Png({60, 120}))));
    Give({.EasterEggURL = server.Url()});
    Tap("Btn_EasterEgg");
    ASSERT_TRUE(PumpUntil([&] { return IsShown("Rimage"); }));
    Wait(1);
    Picture("Result-picture-upright");

    const Widget panel = driver->TheGame().Top()->Root().Find("Panel_EasterEgg");
    const Image picture = panel.Find("Rimage");
    // The fit keeps the proportions and enlarges small pictures too: 60 by 120 grows to a height
    // of 1900 and so a width of 950, while 800 by 600 stops at a width of 1150 and so a height of
    // 862.5.
    EXPECT_EQ(picture.Size(), (Vec2{950, 1900}));
    EXPECT_EQ(EasterEggReceiver::FittedSize({800, 600}), (Vec2{1150, 862.5f}));

    EasterEggReceiver receiver(panel);
    receiver.ImageNeedLoaded = true;
    const auto load = [&](const QString& link) {
        receiver.ImageURL = link;
        receiver.Init();
    };
    const QString file = folder.filePath("private.png");
    // The file holds a real picture, so only the kind of link can keep it from the screen: a bare
    // path, a file scheme, and below a name outside Answer/.
    ASSERT_TRUE(QImage::fromData(Png({9, 9})).save(file));
    for (const QString& link : {file, "file://" + file, QString("Item/pack")}) {
        load(link);
        Wait(0.2);
        EXPECT_FALSE(IsShown("Rimage")) << link.toStdString();
    }
    Picture("Result-picture-missing");

    // A few bytes can declare a picture too large to decode.
    LoopbackServer huge(LoopbackServer::Always(LoopbackServer::Reply(200, Png({5000, 2}))));
    load(huge.Url());
    // Without this wait the picture could stay hidden merely because nobody had asked for it yet.
    ASSERT_TRUE(PumpUntil([&] { return huge.requests.size() == 1; }));
    EXPECT_FALSE(PumpUntil([&] { return IsShown("Rimage"); }, std::chrono::seconds(1)));

    load(server.Url("/older"));
    load("Answer/picture_1");
    // The picture from Give was the first request, so the second is the older link. Its reply must
    // not replace the picture that was chosen after it.
    ASSERT_TRUE(PumpUntil([&] { return server.requests.size() == 2; }));
    EXPECT_FALSE(PumpUntil([&] { return picture.Sprite() != "Answer/picture_1"; }, std::chrono::seconds(1)));
}

}  // namespace
}  // namespace tollivar
