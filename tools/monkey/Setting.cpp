/*
 * Derives the starting conditions of a play from its seed and can fill a save to match. Network,
 * season and progress follow from the seed by arithmetic alone, while the contents of the save are
 * drawn from the engine's Random within the bounds of a Career. FillSave writes through the game's
 * own prefs, so a game must be running when it is called.
 */
#include "monkey/Setting.h"

#include <array>

#include "engine/Random.h"
#include "engine/Step.h"
#include "match/rules/AmazingCardManager.h"
#include "state/BadgeAward.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "state/QuizLibrary.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;

// Each number is drawn between a pair of bounds.
struct Career {
    using Bounds = std::pair<int, int>;
    // The upper bound is not drawn itself: a level of {1, 30} comes out as 1 to 29.
    Bounds level, tickets, packs, matches, challenge;
    int percentFound;  // of the candidates, questions, cards and badges
};

constexpr Career kMidGame{{1, 30}, {0, 1500}, {0, 4}, {1, 36}, {0, 20}, 25};
constexpr Career kLateGame{{90, 100}, {0, 2'000'000}, {0, 300}, {200, 3000}, {20, 36}, 97};

int Draw(Career::Bounds bounds) {
    return Random::Range(bounds.first, bounds.second);
}

// Each id gets a draw of its own, so the share found only tends towards percentFound. At 25, the
// draws 0 to 24 out of 0 to 99 count as found.
void ForEachFound(const Career& career, int count, const std::function<void(int)>& find) {
    for (int id = 0; id < count; ++id) {
        if (Random::Range(0, 100) < career.percentFound) find(id);
    }
}

void Train(const Career& career, int id) {
    Candidate record = CandidateManager::GetCandidate(id);
    record.isLock = false;
    Prefs::SaveCandidate(id, CandidateManager::CandidateUpgrade(record, Draw(career.level)));
}

// An answer is recorded in three places, for the player, for a random candidate and in the
// analysis, and all three must name the same question.
void Answer(QuizKind kind, int question) {
    const int candidate = Random::Range(0, kCandidateCount);
    Prefs::SaveAnswered(kind, question);
    Prefs::SaveAnsweredForCandidate(kind, candidate, question);
    Prefs::AddAnalysis(kind, candidate, question, Random::Range(0, 2));
}

void Live(const Career& career) {
    const int selected = Random::Range(0, kCandidateCount);
    Prefs::SaveSelectedCandidateID(selected);
    Prefs::SaveFinishTutorial(true);
    Prefs::SaveTicket(Draw(career.tickets));
    Prefs::SaveAmazingCardCount(Draw(career.packs));
    Prefs::SavePlayTimes(Draw(career.matches));
    Prefs::SaveChallengeCurrentID(Draw(career.challenge));
    Prefs::SaveIsLetterEnable(Random::Range(0, 2) == 0);
    // The selected candidate has to be unlocked whatever the draws below decide. If they find it
    // as well, it is trained a second time with a newly drawn level.
    Train(career, selected);
    ForEachFound(career, kCandidateCount, [&](int id) { Train(career, id); });
    ForEachFound(career, AmazingCardManager::AmazingCardCount, Prefs::SaveAmazingCardUnlocked);
    ForEachFound(career, kBadgeCount, Prefs::SaveBadgeUnlocked);
    for (const QuizKind kind : {QuizKind::Normal, QuizKind::Event}) {
        ForEachFound(career, QuizLibrary::Total(kind), [&](int question) { Answer(kind, question); });
    }
    // Comes last, when everything above has been saved.
    CandidateManager::GameInit();
}

}  // namespace

// Seed 7 gives 7 % 3 = 1, mid-game; 7 / 3 % 2 = 0, online; and 7 / 6 % 2 = 1, cheer period. The
// cast relies on the order of the Progress values.
Setting::Setting(std::uint64_t seed)
    : seed(seed),
      progress(static_cast<Progress>(seed % 3)),
      isOffline(seed / 3 % 2 == 1),
      isCheerPeriod(seed / 6 % 2 == 1) {}

QString Setting::Name() const {
    constexpr std::array kProgressNames{"fresh", "mid-game", "late-game"};
    return QString("seed %1 (%2, %3, %4)")
        .arg(seed)
        .arg(kProgressNames.at(static_cast<std::size_t>(progress)), isOffline ? "offline" : "online",
             isCheerPeriod ? "cheer period" : "no cheering");
}

Options Setting::OptionsIn(const QString& folder) const {
    // The first cheer period is met near its end, so that a long play sees it close.
    const QDate cheering = seed % 2 == 0 ? QDate(2027, 12, 5) : QDate(2024, 2, 8);
    Options options;
    options.dataDir = folder;
    options.seed = seed;
    // The clock starts at a fixed noon, so that a play does not depend on the day it is run.
    options.now = QDateTime(isCheerPeriod ? cheering : QDate(2026, 6, 1), QTime(12, 0));
    options.offline = isOffline;
    return options;
}

void Setting::FillSave() const {
    // Has to live until Live returns, as its scope is what joins the many saves into one step.
    const Step step;
    if (progress != Progress::Fresh) Live(progress == Progress::MidGame ? kMidGame : kLateGame);
}

}  // namespace tollivar
