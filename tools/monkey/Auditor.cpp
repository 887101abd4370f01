/*
 * Checks that tickets, packs and match pay still add up. Check compares the stored figures with
 * those of the call before; when a match seems to have been paid, CheckPayment judges it by the
 * match's identity. It lets through one payment for a match and one wheel prize after it.
 */
#include "monkey/Auditor.h"

#include "engine/Game.h"
#include "match/rules/MatchBooking.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;

// The rivals are drawn anew for every match and stay as they are throughout it.
QString IdentityOf(const Candidate& match) {
    QString identity = QString::number(match.id);
    for (const Competitor& rival : match.CompetitorArray) {
        identity += QString(" %1/%2/").arg(rival.id).arg(rival.funds) + rival.nickname;
    }
    for (const int question : match.NormalQuizArray) identity += ' ' + QString::number(question);
    return identity;
}

// A damaged save may come with a debt; the game must not make or deepen one.
bool FellBelowZero(int before, int now) {
    // From -5 to -3 is fine; from -5 to -8 is not, nor is from 2 to -1.
    return now < 0 && now < before;
}

// A counter at its limit cannot show a rise.
bool MayHaveRisen(int before, int now) {
    return now > before || now == keys::kNoLimit;
}

}  // namespace

Auditor::Balance Auditor::Balance::Load() {
    return {Prefs::LoadTicket(), Prefs::LoadAmazingCardCount(), Prefs::LoadNewAmazingCardCount(),
            Prefs::LoadPlayTimes(), Prefs::LoadWatchRewardedADsCount()};
}

std::optional<QString> Auditor::Check() {
    const Balance now = Balance::Load();
    // The first call has nothing to compare with, so it compares the figures with themselves and
    // finds no change.
    const Balance before = std::exchange(last_, now).value_or(now);
    if (FellBelowZero(before.tickets, now.tickets)) return "the tickets fell below 0";
    if (FellBelowZero(before.packs, now.packs) || FellBelowZero(before.newPacks, now.newPacks)) {
        return "the packs fell below 0";
    }
    // Tickets that rise outside the result scenes are not taken for a match's pay.
    const bool isPaidAtResult = now.tickets > before.tickets && Game::SceneName().startsWith("Result");
    return isPaidAtResult || now.matches != before.matches ? CheckPayment(before, now) : std::nullopt;
}

std::optional<QString> Auditor::CheckPayment(const Balance& before, const Balance& now) {
    const Candidate match = CandidateManager::GetSelectedCandidate();
    if (paid_.contains(IdentityOf(match))) {
        // Taken out here, so that a second prize for the same match finds nothing and counts as
        // paid twice.
        const std::optional<int> adverts = std::exchange(advertsBeforeWheel_, std::nullopt);
        const bool isWheelPrize = now.matches == before.matches && adverts && MayHaveRisen(*adverts, now.adverts);
        if (!isWheelPrize) return "a match was paid twice";
        return std::nullopt;
    }
    paid_.insert(IdentityOf(match));
    advertsBeforeWheel_ = now.adverts;
    if (match.isGameStart) return "a paid match is still in progress";
    // Widened to 64 bits because the difference of two stored ints far apart could overflow.
    if (std::int64_t{now.matches} - before.matches > 1 ||
        std::int64_t{now.tickets} - before.tickets > TicketReward(match)) {
        return "a match was paid more than it earned";
    }
    return std::nullopt;
}

}  // namespace tollivar
