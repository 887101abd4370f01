/*
 * Registers handlers that answer HTTP requests from local data: cheers are added to and ranked
 * from the store, and bundles come out of a folder. The cheer handlers hold the store by
 * reference, so it must outlive them, while the bundle handler has its own copy of the folder's
 * path.
 */
#include "desktop/LocalHosts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <algorithm>
#include <climits>

#include "desktop/LocalStore.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "services/CheerAPI.h"
#include "state/Limits.h"

namespace tollivar::LocalHosts {
namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

HttpReply AddPoints(LocalStore& store, const QJsonDocument& body) {
    // A missing field, a wrong type or a body that is not JSON all give -1, which the range check
    // below turns into a bad request.
    const int candidate = body["CandidateID"].toInt(-1);
    const int points = body["Points"].toInt(-1);
    if (candidate < 0 || candidate >= kCandidateCount || points < 0) return HttpReply::Answered(kBadRequest);
    // SQLite adds in 64 bits, so the cap is applied to the true sum: 2147483000 + 1000 is stored
    // as 2147483647. That keeps the total within the int that Rankings casts it to.
    const bool isAdded = store.Write(
        "INSERT INTO cheer VALUES(?, ?) ON CONFLICT DO UPDATE SET points = min(points + excluded.points, ?)",
        {candidate, points, INT_MAX});
    return HttpReply::Answered(isAdded ? kOk : kServerError);
}

// All the candidates, cheered or not; the lower id wins a tie.
HttpReply Rankings(Database& database) {
    std::vector<CheerCandidateModel> entries;
    for (int id = 0; id < kCandidateCount; ++id) {
        // The 0 stands when the candidate has no row, as the reader is then not called. The
        // reference holds only until the next emplace_back, which may move the entries.
        CheerCandidateModel& entry = entries.emplace_back(CheerCandidateModel{id, 0});
        const auto read = [&entry](const Database::Row& row) { entry.Points = static_cast<int>(row.Integer(0)); };
        if (!database.Query("SELECT points FROM cheer WHERE candidate = ?", {id}, read)) {
            return HttpReply::Answered(kServerError);
        }
    }
    // Entries were added in id order and a stable sort keeps equal ones so, which settles ties.
    std::ranges::stable_sort(entries, std::greater(), &CheerCandidateModel::Points);

    QJsonArray json;
    for (const auto& entry : entries) json << QJsonObject{{"CandidateID", entry.CandidateID}, {"Points", entry.Points}};
    return HttpReply::Answered(kOk, QJsonDocument(json).toJson(QJsonDocument::Compact));
}

}  // namespace

void ServeCheer(Http& http, LocalStore& store) {
    http.Serve(kCheerPoints, [&store](const HttpRequest& request) {
        return AddPoints(store, QJsonDocument::fromJson(request.body));
    });
    http.Serve(kCheerRankings, [&store](const HttpRequest&) { return Rankings(store.Open()); });
}

void ServeBundles(Http& http, const QString& folder) {
    http.Serve(kBundles, [folder](const HttpRequest& request) {
        const auto file = ReadFile(folder + '/' + QUrl(request.url).fileName());
        return file ? HttpReply::Answered(kOk, *file) : HttpReply::Answered(kNotFound);
    });
}

}  // namespace tollivar::LocalHosts
