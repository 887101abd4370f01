/*
 * Posts cheer points and fetches the ranking as JSON over HTTP. Both calls return at once and
 * answer through their callback. A failed request ends as false or as no ranking.
 */
#include "services/CheerAPI.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "services/APIHelper.h"
#include "services/JsonNumbers.h"

namespace tollivar {
namespace {

std::optional<int> Member(const QJsonObject& entry, const QString& name) {
    return entry.contains(name) ? WholeNumber(entry[name]) : 0;
}

CheerAPI::Rankings ReadRankings(const QString& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray()) return std::nullopt;
    std::vector<CheerCandidateModel> rankings;
    for (const QJsonValue entry : document.array()) {
        const auto id = Member(entry.toObject(), "CandidateID");
        const auto points = Member(entry.toObject(), "Points");
        // One bad entry discards the whole ranking, while an empty array is a valid ranking with
        // no places. The isObject test is needed because toObject turns any other value into an
        // empty object, which would read as candidate 0 with 0 points.
        if (!entry.isObject() || !id || !points) return std::nullopt;
        rankings.push_back({*id, *points});
    }
    return rankings;
}

}  // namespace

// Written by hand because QJsonObject would sort the members.
QString CheerPointsRequestModel::ToJson() const {
    return QString(R"({"PartitionKey":"%1","CandidateID":%2,"Points":%3})")
        .arg(PartitionKey)
        .arg(CandidateID)
        .arg(Points);
}

void CheerAPI::AddCheerPoints(int mCandidateID, int mPoints, std::function<void(bool)> done) const {
    const CheerPointsRequestModel request{.CandidateID = mCandidateID, .Points = mPoints};
    // Only the arrival of a reply counts; its text is not looked at.
    APIHelper::PostAsync(mCheerPointsENDPOINT, request.ToJson(),
                         [done = std::move(done)](const std::optional<QString>& reply) { done(reply.has_value()); });
}

void CheerAPI::GetCheerRankings(std::function<void(const Rankings&)> done) const {
    APIHelper::GetAsync(mCheerRankingsENDPOINT, [done = std::move(done)](const std::optional<QString>& reply) {
        done(ReadRankings(reply.value_or("")));
    });
}

void CheerAPI::TestCall() const {
    // Sends nine separate requests to the configured endpoint, so the points count there like any
    // others.
    for (int id = 7; id <= 15; ++id) AddCheerPoints(id, 5, [](bool) {});
}

}  // namespace tollivar
