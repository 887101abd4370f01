#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Singleton.h"

namespace tollivar {

struct CheerPointsRequestModel {
    QString ToJson() const;

    QString PartitionKey = "cheer";
    int CandidateID = 0;
    int Points = 0;
};

struct CheerCandidateModel {
    bool operator==(const CheerCandidateModel&) const = default;

    int CandidateID = 0;
    int Points = 0;
};

// The client of the two functions that keep the cheer ranking.
class CheerAPI : public Singleton<CheerAPI> {
public:
    // First place first; none when the request failed or its reply is not a ranking.
    using Rankings = std::optional<std::vector<CheerCandidateModel>>;

    CheerAPI(QString pointsEndpoint, QString rankingsEndpoint)
        : mCheerPointsENDPOINT(std::move(pointsEndpoint)), mCheerRankingsENDPOINT(std::move(rankingsEndpoint)) {}

    // True when the function took the points.
    void AddCheerPoints(int mCandidateID, int mPoints, std::function<void(bool)> done) const;
    void GetCheerRankings(std::function<void(const Rankings&)> done) const;
    void TestCall() const;

private:
    QString mCheerPointsENDPOINT;
    QString mCheerRankingsENDPOINT;
};

}  // namespace tollivar
