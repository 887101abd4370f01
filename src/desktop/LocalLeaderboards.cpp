/*
 * Ranks the player's stored scores among rivals whose scores are never stored but worked out
 * afresh from fixed seeds. ReportScore keeps the best score per board and week through Keep. The
 * board panel calls back into Standings, which joins BestScore with RivalStandings and sorts them.
 * Signing in and reporting answer on the next frame and fail while offline, but reading standings
 * needs no network.
 */
#include "desktop/LocalLeaderboards.h"

#include <algorithm>
#include <cmath>

#include "desktop/PracticeRivals.h"
#include "engine/Clock.h"
#include "engine/Journal.h"
#include "engine/Random.h"
#include "platform/Device.h"
#include "state/Limits.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {
namespace {

using BoardIds::Board;

// The rivals stand on a ladder: the lowest rung is soon passed, and each is about half as high again as the last.
constexpr float kRungGrowth = 1.5f;

// Rungs grow by half from here: with 12 rivals the rich list runs from 500 to 500 * 1.5^11, about
// 43249, before each is varied by up to 15%.
float LowestRung(Board::Kind kind) {
    if (kind == Board::Kind::RichList) return 500;
    return kind == Board::Kind::Cheer ? 8 : 1.2f;
}

// Weeks start on Monday, as Julian days do.
qint64 ThisWeek() {
    return Clock::Now().date().toJulianDay() / 7;
}

bool IsKnown(const QString& boardId) {
    return std::ranges::count(BoardIds::All(), boardId, &Board::id) > 0;
}

// The same on every visit. A week's scores are a part of the all-time ones, a different part each week.
std::vector<LocalLeaderboards::Standing> RivalStandings(const Board& board, Leaderboards::TimeSpan span) {
    // While candidate ids stay below kCandidateCount, no two pairs of kind and candidate share a
    // seed.
    const int seed = static_cast<int>(board.kind) * kCandidateCount + board.candidateId;
    RandomStream ladder(seed);
    // The weekly shares have a stream of their own. Drawn from the ladder, they would shift its
    // later numbers, and the rivals would change names and all-time scores between the two tabs.
    RandomStream week(seed + ThisWeek() * 100);
    std::vector<LocalLeaderboards::Standing> standings;
    float rung = LowestRung(board.kind);
    for (QStringList names = PracticeRivals::Names(); !names.isEmpty(); rung *= kRungGrowth) {
        const float allTime = rung * ladder.Range(0.85f, 1.15f);
        const float share = span == Leaderboards::TimeSpan::Weekly ? week.Range(0.45f, 0.9f) : 1;
        // The name is drawn after the score and taken off the list, so nobody appears twice. An
        // all-time 550 with a share of 0.5 makes 275 for the week.
        standings.push_back(
            {names.takeAt(ladder.Range(0, static_cast<int>(names.size()))), std::llround(allTime * share)});
    }
    return standings;
}

}  // namespace

void LocalLeaderboards::SignIn(bool /*debugLogging*/, std::function<void(SignInStatus)> done) {
    Clock::NextFrame(lifetime_.Guard(
        [done] { done(Device::IsNetworkReachable() ? SignInStatus::Success : SignInStatus::InternalError); }));
}

void LocalLeaderboards::ReportScore(qint64 score, const QString& boardId, std::function<void(bool)> done) {
    Clock::NextFrame(lifetime_.Guard([this, score, boardId, done] { done(Keep(score, boardId)); }));
}

void LocalLeaderboards::ShowBoard(const QString& boardId, TimeSpan span) {
    // An unknown id is ignored here, because the panel looks its page up by id and needs a match.
    if (IsKnown(boardId)) overlays_.ShowBoard(*this, boardId, span);
}

// The board's arrows lead through all the others.
void LocalLeaderboards::ShowAllBoards() {
    ShowBoard(BoardIds::All().front().id, TimeSpan::AllTime);
}

std::vector<LocalLeaderboards::Standing> LocalLeaderboards::Standings(const Board& board, TimeSpan span) {
    std::vector<Standing> standings = RivalStandings(board, span);
    // The player goes in front so that the stable sort leaves them ahead of equal scores. An empty
    // score compares below every number, so a player without one comes last.
    standings.insert(standings.begin(), {PlayerPrefsHelper::LoadNickname(), BestScore(board.id, span), true});
    std::ranges::stable_sort(standings, std::greater(), &Standing::score);
    return standings;
}

bool LocalLeaderboards::Keep(qint64 score, const QString& boardId) {
    if (!Device::IsNetworkReachable() || !IsKnown(boardId)) return false;
    Journal::Record(Journal::Kind::Score, boardId + ' ' + QString::number(score));
    // The key is board and week, so a lower score later in the week changes nothing, and a new
    // week starts a new row.
    return store_.Write(
        "INSERT INTO scores VALUES(?, ?, ?) ON CONFLICT DO UPDATE SET score = max(score, excluded.score)",
        {boardId, ThisWeek(), score});
}

std::optional<qint64> LocalLeaderboards::BestScore(const QString& boardId, TimeSpan span) {
    std::optional<qint64> best;
    // A flag of 1 makes the condition true for every week, and 0 leaves just the current one.
    store_.Open().Query("SELECT max(score) FROM scores WHERE board = ? AND (? OR week = ?)",
                        {boardId, span == TimeSpan::AllTime ? 1 : 0, ThisWeek()}, [&best](const Database::Row& row) {
                            // max() over no rows still returns one row, holding NULL, which must
                            // not be read as a score of 0.
                            if (row.IsInteger(0)) best = row.Integer(0);
                        });
    return best;
}

}  // namespace tollivar
