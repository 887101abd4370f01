/*
 * Builds the text ids of the leaderboards from a family name and a candidate id, and lists them
 * all for code that has to walk every board.
 */
#include "services/BoardIds.h"

#include "state/Limits.h"

namespace tollivar::BoardIds {
namespace {

// An id outside 0 to kCandidateCount - 1 becomes 0, so -1 in the cheer family gives "cheer_0",
// which All also lists.
QString ForCandidate(const QString& family, int candidateId) {
    return family + '_' + QString::number(candidateId >= 0 && candidateId < kCandidateCount ? candidateId : 0);
}

}  // namespace

QString SingleWins(int candidateId) {
    return ForCandidate("single", candidateId);
}

QString OnlineWins(int candidateId) {
    return ForCandidate("online", candidateId);
}

QString Cheer(int candidateId) {
    return ForCandidate("cheer", candidateId);
}

QString RichList() {
    return "rich";
}

std::vector<Board> All() {
    std::vector<Board> boards{{RichList(), Board::Kind::RichList}};
    for (int id = 0; id < kCandidateCount; ++id) {
        boards.push_back({SingleWins(id), Board::Kind::SingleWins, id});
        boards.push_back({OnlineWins(id), Board::Kind::OnlineWins, id});
        boards.push_back({Cheer(id), Board::Kind::Cheer, id});
    }
    return boards;
}

}  // namespace tollivar::BoardIds
