/*
 * Opens the developer scenes by name, works their controls through the driver and compares the
 * texts, positions and log entries that come out. With TOLLIVAR_LABS undefined nothing here is
 * compiled. Taking the log also empties it, so the fixture drains the start-up entries once, and a
 * later Logged() holds just what came after the previous call.
 */
#ifdef TOLLIVAR_LABS

#include <QDir>
#include <QQuickItem>

#include "journeys/Journey.h"
#include "state/QuizLibrary.h"

namespace tollivar {
namespace {

using testing::Contains;

class DeveloperScenes : public Journey {
protected:
    DeveloperScenes() {
        Wait(3);  // until the services have stopped writing to the log
        Logged();
    }

    QStringList Logged() { return Take(Journal::Kind::Log); }
    QPointF CentreOf(const QString& path) { return driver->See(path).value().rect.center(); }
};

TEST_F(DeveloperScenes, TheQuizCheckerReadsEveryEventWhateverTheTimeScale) {
    Open("QuizCheckLabs");
    Clock::instance->timeScale = 0;
    Tap("Button_CheckQuiz");
    Wait(4);
    const QStringList lines = Logged();
    // Each event logs two lines, its number and then its question, so number 186 stands at 2 * 186
    // = 372 and its text at 373.
    ASSERT_EQ(lines.size(), 2 * 187);
    EXPECT_EQ(lines[372], "186");
    EXPECT_EQ(lines[373], QuizLibrary::Load(QuizKind::Event, 186)->question);
    Picture("QuizCheckLabs");
}

TEST_F(DeveloperScenes, TheQuizCheckerGoesOnPastMissingQuestions) {
    QDir(folder.path()).mkdir("NormalQuiz");
    ASSERT_TRUE(QFile::copy(QuizLibrary::BuiltInPath(QuizKind::Normal, 700), folder.filePath("NormalQuiz/700.json")));
    QuizLibrary lastFileOnly(folder.path());
    // The folder library stands in until the tap is done. The pointer must be put back before
    // lastFileOnly is destroyed, or it would dangle.
    QuizLibrary* const whole = std::exchange(QuizLibrary::instance, &lastFileOnly);
    Open("QuizCheckLabs");
    Tap("Button_CheckNormalQuiz");
    QuizLibrary::instance = whole;
    Wait(13);
    EXPECT_THAT(Logged(), testing::AllOf(Contains("NormalQuiz/NormalQuiz_699 is missing"), Contains("724")));
}

TEST_F(DeveloperScenes, NumbersCountUp) {
    Open("AddScoreLabs");
    Wait(5.1);
    EXPECT_EQ(TextOf("Text_Score"), "25");
    Picture("AddScoreLabs");
    Tap("Button_Change");
    EXPECT_EQ(TextOf("Text_Score"), "279");
    Wait(1);
    EXPECT_EQ(TextOf("Text_Score"), "999");

    Open("TestMorv");
    Tap("Button_NumberAnim");
    Tap("Button_PercentageAnim");
    Wait(3);
    Tap("Button_tesjff");
    EXPECT_EQ(TextOf("TestPanel") + ' ' + TextOf("TestPanel2"), "1億2345萬6792 56.78%");
    EXPECT_THAT(Logged(), Contains("1"));
    Picture("TestMorv");
}

TEST_F(DeveloperScenes, LayoutsAreMeasured) {
    Open("BorderLabs");
    Tap("Button_Test");
    EXPECT_NEAR(TextOf("Text_Log").toDouble(), 40 + 240 + 24 + 300, 4);
    Picture("BorderLabs");

    Open("resolutionLabs");
    // The height is given in units that make the screen 1440 wide, so a 1080 by 1920 window gives
    // 1440 * 1920 / 1080 = 2560.
    EXPECT_NEAR(TextOf("Text_Log").toDouble(), 1440.0 * options.size.height() / options.size.width(), 1);
    Picture("resolutionLabs");
}

TEST_F(DeveloperScenes, ThePointerDragsAndHits) {
    Open("DragDropScene");
    const QPointF start = CentreOf("Image_Drag");
    const QPointF grip(20, 30);
    const QPointF travel(-100, 140);
    // The grab is off the centre, so a picture that jumped its centre to the pointer would end 20
    // + 30 = 50 away and fail the limit of 2.
    driver->Drag(start + grip, start + grip + travel);
    Wait(2.5);
    EXPECT_LT((CentreOf("Image_Drag") - start - travel).manhattanLength(), 2);
    Picture("DragDropScene");

    Open("TouchManager");
    // Drops what opening the scene logged, so that the empty log below speaks of the tap alone.
    Logged();
    driver->TapAt({5, 5});
    EXPECT_THAT(Logged(), testing::IsEmpty());
    driver->TapAt(CentreOf("Box"));
    EXPECT_THAT(Logged(), Contains("Box"));
    Picture("TouchManager");
}

TEST_F(DeveloperScenes, PicturesLoadAndFly) {
    Open("Labs");
    EXPECT_EQ(driver->See("Img").value().item->property("source").toString(), "AskingPeople/asking_1/17");
    Picture("Labs");

    Open("TicketEffectLabs");
    const auto isTicket = [](const Driver::Sight& sight) { return sight.path.endsWith("/Ticket"); };
    Wait(0.6);
    EXPECT_EQ(std::ranges::count_if(driver->Look(), isTicket), 11);
    Picture("TicketEffectLabs");
    Wait(2.3);
    EXPECT_FALSE(IsShown("Ticket"));
}

}  // namespace
}  // namespace tollivar

#endif
