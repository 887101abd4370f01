/*
 * Prepares saved matches and plays them through taps on the match screen. The set-up functions
 * write a candidate to the save, so they must run before the game scene is opened. Play is built
 * in layers: PlayMatch repeats PlayDay until the scene changes, PlayDay opens a question and
 * answers it, and WaitForAny tells these steps which button can be tapped next, or that the match
 * screen has been left.
 */
#include "journeys/Campaign.h"

#include "engine/Step.h"
#include "state/BadgeAward.h"
#include "support/FinishedMatch.h"

namespace tollivar {
namespace {

const QStringList kBubbles{"Sprite_QuizIcon0", "Sprite_QuizIcon1", "Sprite_QuizIcon2"};
const QStringList kDoneButtons{"Btn_ResultDone", "Btn_ResultDone_Votingdate"};
// What closes or accepts the card panels that come unasked.
const QStringList kCardButtons{"Button_AmazingCardIntoClose", "Button_CompetitorUsedClose", "Button_GetGift",
                               "Panel_AmazingCardResult/Panel_ResultContent/Btn_ResultDone"};

}  // namespace

// GameInit makes the match and Record reads it back; the change is made on that copy and counts
// only once it is saved.
void Campaign::SetUpMatch(const std::function<void(Candidate&)>& change) {
    CandidateManager::GameInit();
    Candidate player = Record();
    if (change) change(player);
    PlayerPrefsHelper::SaveCandidate(player.id, player);
}

void Campaign::MakeSturdy(Candidate& player) {
    const auto strengthen = [](Contestant& contestant) {
        contestant.supporterOnGame = 50'000'000;
        contestant.fundsOnGame = 900'000'000;
        contestant.voterateOnGame = 0.8f;
    };
    strengthen(player);
    std::ranges::for_each(player.CompetitorArray, strengthen);
}

void Campaign::TakeRivalsCards(Candidate& player) {
    for (Competitor& rival : player.CompetitorArray) rival.AmazingCardCount = 0;
}

void Campaign::SetUpFinishedMatch(const std::function<void(Candidate&)>& change) {
    SetUpMatch([&](Candidate& match) {
        // Finished first and changed afterwards, so the test's own values win.
        match = FinishedMatch(match);
        if (change) change(match);
    });
}

void Campaign::BeLateInTheGame() {
    using Prefs = PlayerPrefsHelper;
    const Step oneCommit;
    for (int id = 0; id < kCandidateCount; ++id) {
        BePlaying(id, 99 - id);
        // Candidate 4 gets questions 4, 7, 10 and so on below 725, so each candidate has about a
        // third of them.
        for (int question = id; question < 725; question += 3) {
            Prefs::SaveQuizAnswered(question);
            Prefs::SaveQuizAnsweredForCandidate(id, question);
            Prefs::SaveQuizAnalysis(id, question, id % 3, question + 1);
        }
    }
    CandidateManager::GameInit();
    for (int badge = 0; badge < kBadgeCount; badge += 2) AwardBadge(badge);
    Prefs::SaveTicket(123456);
    Prefs::SaveNickname("三連霸\"里長\"");
    Prefs::SaveFiveDayRewardLastDatetime(Clock::Now());
}

QString Campaign::WaitForAny(const QStringList& paths) {
    QString found;
    // With several items ready, the first in the list is named. Leaving the match screen also ends
    // the wait, with the name still empty, so that the end of a match does not keep the caller
    // waiting.
    const auto isFound = [&] {
        const auto path = std::ranges::find_if(paths, [this](const QString& one) { return CanTap(one); });
        if (path != paths.end()) found = *path;
        return path != paths.end() || SceneName() != "Game";
    };
    WaitUntil(isFound, paths.join(" or "));
    return found;
}

void Campaign::OpenQuestion() {
    while (SceneName() == "Game" && !IsShown("Panel_Quiz")) {
        // Card buttons stand before the bubbles in the list, so an open panel is dealt with before
        // a bubble is tapped.
        const QString path = WaitForAny(kCardButtons + kBubbles);
        if (!path.isEmpty()) driver->Tap(path);
        Wait(0.1);
    }
}

void Campaign::GiveAnswer(int index) {
    Tap(QString("Panel_Ans_%1").arg(index));
    WaitForAny(kDoneButtons);
}

void Campaign::EndDay() {
    Tap(WaitForAny(kDoneButtons));
}

void Campaign::PlayDay(int answer) {
    OpenQuestion();
    while (IsShown("Panel_Quiz")) {  // an event's bubble has the same name
        GiveAnswer(answer);
        EndDay();
    }
}

void Campaign::PlayMatch(int answer) {
    while (SceneName() == "Game") PlayDay(answer);
}

void Campaign::PlayFirstMatch() {
    Open("Disclaimer");
    Tap("Tile_1/Panel_Anim/Candidate");
    Tap("Btn_Done");
    Tap("Button_Done");
    WaitForScene("Game");
    PlayMatch();
    SeeTheResult();
    Tap("Bnt_Replay");
    WaitForScene("TutorialAfterGame");
    Tap("Button_Done");
    WaitForScene("Menu");
}

void Campaign::SeeTheResult() {
    // A player who is out skips the vote; both ways meet at the lucky wheel.
    if (SceneName() == "VotingDate") {
        Tap("Button_Done");
        WaitForScene("ResultDetail");
        Tap("Btn_ResultDone");
    }
    Tap("LuckyWheel/Button_Back");
}

}  // namespace tollivar
