#pragma once

#include "desktop/LocalStore.h"
#include "desktop/Overlays.h"
#include "engine/Lifetime.h"
#include "services/BoardIds.h"

namespace tollivar {

// The boards, kept in local.db: the player's best score of each week, ranked among the practice rivals.
class LocalLeaderboards : public Leaderboards {
public:
    struct Standing {
        QString name;
        std::optional<qint64> score;  // none until the player has sent one
        bool isPlayer = false;
    };

    LocalLeaderboards(LocalStore& store, Overlays& overlays) : store_(store), overlays_(overlays) {}

    void SignIn(bool debugLogging, std::function<void(SignInStatus)> done) override;
    void ReportScore(qint64 score, const QString& boardId, std::function<void(bool)> done) override;
    void ShowBoard(const QString& boardId, TimeSpan span) override;
    void ShowAllBoards() override;

    // First place first. The player is always there and wins ties.
    std::vector<Standing> Standings(const BoardIds::Board& board, TimeSpan span);

private:
    bool Keep(qint64 score, const QString& boardId);
    std::optional<qint64> BestScore(const QString& boardId, TimeSpan span);

    LocalStore& store_;
    Overlays& overlays_;
    Lifetime lifetime_;
};

}  // namespace tollivar
