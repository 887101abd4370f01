#pragma once

#include <QString>
#include <vector>

// The 46 leaderboards. A candidate id that does not exist gives candidate 0's board.
namespace tollivar::BoardIds {

QString SingleWins(int candidateId);
QString OnlineWins(int candidateId);
inline QString Wins(int candidateId, bool online) {
    return online ? OnlineWins(candidateId) : SingleWins(candidateId);
}
QString Cheer(int candidateId);
QString RichList();

struct Board {
    enum class Kind { SingleWins, OnlineWins, Cheer, RichList };

    QString id;
    Kind kind;
    int candidateId = -1;  // the rich list has none
};

std::vector<Board> All();

}  // namespace tollivar::BoardIds
