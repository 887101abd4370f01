/*
 * Closes a finished match: works out the tickets, pays them with card packs, counts the result,
 * and saves the match as ended. The flag isGameStart guards against paying twice, since BookMatch
 * clears it and refuses a match without it. The later steps depend on the raised number of matches
 * played, which decides what prompts are enabled.
 */
#include "match/rules/MatchBooking.h"

#include <algorithm>
#include <array>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Step.h"
#include "match/rules/MatchAwards.h"
#include "state/CandidateManager.h"
#include "state/CheerManager.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;

constexpr int kCheerPointsForAWin = 3;

int Scaled(int tickets, float factor) {
    return static_cast<int>(static_cast<float>(tickets) * factor);
}

void AddCardPacks() {
    constexpr int kSecondPackOneIn = 5;
    Prefs::AddNewAmazingCardCount();
    // The upper bound is excluded, so 0 is one of five outcomes and every fifth match on average
    // brings a second pack.
    if (Random::Range(0, kSecondPackOneIn) == 0) Prefs::AddNewAmazingCardCount();
}

void CountWinOrLoss(Candidate& match) {
    if (match.isWin) {
        // The conditional yields the field itself, so the increment lands in the match record and
        // must happen before that record is saved. Streaks, by contrast, are shared by online and
        // offline matches.
        ++(match.isOnline ? match.onlinewin : match.win);
        Prefs::AddStreakCount();
        Prefs::ResetLossCount();
    } else {
        ++(match.isOnline ? match.onlinelose : match.lose);
        Prefs::ResetStreakCount();
        Prefs::AddLossCount();
    }
}

bool IsMatchNumber(std::initializer_list<int> numbers) {
    return std::ranges::count(numbers, Prefs::LoadPlayTimes()) > 0;
}

void SetRate() {
    if (IsMatchNumber({5, 20, 35})) Prefs::SaveIsRateEnable(true);
}

void SetLetter() {
    if (IsMatchNumber({8})) Prefs::SaveIsLetterEnable(true);
}

void SetFundraising() {
    const QDateTime now = Clock::Now();
    const bool isRunning = now > QDate(2020, 1, 1).startOfDay() && now < QDate(2020, 11, 5).startOfDay();
    // Both ends of the period are excluded, and the match number must fit as well.
    if (isRunning && IsMatchNumber({1, 4, 7, 9, 11, 20, 35, 50})) Prefs::SaveIsFundraisingEnable(true);
}

// Nights in a row on which a match ended in the small hours.
void CountNightOwlDay() {
    constexpr int kDawnHour = 4;
    constexpr double kSameNightHours = 12;
    constexpr double kBrokenRunHours = 48;
    const double hours = Clock::HoursSince(Prefs::LoadNightCatsDaysLastPlayedTime());
    // Only hours 0 to 3 count, and a match within 12 hours of the last counted one belongs to the
    // same night.
    if (Clock::Now().time().hour() >= kDawnHour || hours < kSameNightHours) return;
    // The reset comes before the increment, so the current night opens the new run. A gap of 25
    // hours extends the run, one of 50 restarts it.
    if (hours > kBrokenRunHours) Prefs::ResetNightCatsDaysCount();
    Prefs::AddNightCatsDaysCount();
    Prefs::SaveNightCatsDaysLastPlayedTime(Clock::Now());
}

}  // namespace

int TicketReward(const Candidate& match) {
    constexpr float kPaidShare = 0.35f;
    // Funds are converted into supporters, so money left over earns tickets too.
    const std::int64_t backing = match.supporterOnGame + match.fundsOnGame / kFundsPerSupporter;
    const float votes = match.voterateOnGame * static_cast<float>(backing);
    // Fractions are dropped at each stage: votes worth 10.9 tickets become 10, then 10 * 0.35 =
    // 3.5 becomes 3. A player out of the race has that 3 scaled and cut once more.
    int tickets = Scaled(static_cast<int>(votes / kVotesPerTicket), kPaidShare);
    if (!match.IsInRace()) {
        tickets =
            Scaled(tickets, CandidateManager::GetCandidateDefaultValue(match.id).UpgradeMoneyParameter_WhenFailed);
    }
    return std::max(tickets, 0);
}

std::optional<int> BookMatch(Candidate& match) {
    if (!match.isGameStart) return std::nullopt;
    // Lives until the function returns, so all the saves below belong to one step.
    const Step step;
    const int tickets = TicketReward(match);
    AddCardPacks();
    Prefs::AddTicket(tickets);
    CountWinOrLoss(match);
    // Cleared before the save, so the stored record also says that the match is booked.
    match.isGameStart = false;
    Prefs::SaveCandidate(match.id, match);

    // Raised before the three checks below, which therefore see this match included.
    Prefs::AddPlayTimes();
    Prefs::AddPlayForLoveCount();
    SetRate();
    SetLetter();
    SetFundraising();
    if (match.isWin && CheerManager::instance->IsCheer()) {
        Prefs::AddRootingForYourAidPointTemp(match.id, kCheerPointsForAWin);
    }
    AdvanceMatchChallenge(match);
    CountNightOwlDay();
    return tickets;
}

}  // namespace tollivar
