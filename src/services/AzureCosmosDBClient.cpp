/*
 * Stores answer counters, member entries and cloud saves as rows of the shared Table, with the
 * kind of data in the partition key. Counting an answer is a loop: ReadThenCount fetches the row,
 * WriteCount adds one and writes it on condition that nobody changed it meanwhile, and
 * CountAgainLater starts over after a conflict. The Counting value carries the keys, the answer,
 * the callback and the number of conflicts through the rounds. The other operations are a single
 * read or write whose result goes straight to the callback.
 */
#include "services/AzureCosmosDBClient.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/Journal.h"
#include "engine/Random.h"
#include "platform/Table.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {
namespace {

using Client = AzureCosmosDBClient;
using enum PartitionKeyMainType;
using enum Table::WriteMode;

// After a conflict the wait is random, within a window that doubles, so that rival writers spread out.
constexpr int kMostConflicts = 30;
constexpr float kFirstRetryWindow = 0.1f;
// The windows run 0.1, 0.2, 0.4, 0.8, 1.6 and 3.2 seconds; the next would be 6.4 and is cut to 4,
// as are all after it.
constexpr float kLongestRetryWindow = 4;

TableEntity CounterKeys(PartitionKeyMinorType type, int quizId, int candidateId) {
    // The row key joins quiz and candidate, so quiz 12 with candidate 3 has the row "12,3" and its
    // own counter.
    return {Client::GetPartitionKey(Analysis_TW, type), Client::GetAnalysisRowKey(quizId, candidateId)};
}

TableQuery PointQuery(const TableEntity& keys) {
    return {keys.PartitionKey, keys.RowKey, 1};
}

template <class Entity>
std::optional<Entity> FirstOf(const Table::Rows& rows) {
    // A failed read and an empty one look alike from here on, so a caller that must tell them
    // apart checks the rows first.
    if (!rows || rows->empty()) return std::nullopt;
    return Entity::From(rows->front());
}

auto AsSuccess(Client::Written done) {
    return [done = std::move(done)](Table::WriteResult result) { done(result == Table::WriteResult::Written); };
}

}  // namespace

QString AzureCosmosDBClient::GetPartitionKey(int mMain, int mMinor) {
    return QString("%1,%2").arg(mMain).arg(mMinor);
}

QString AzureCosmosDBClient::GetPartitionKey(PartitionKeyMainType mMain, PartitionKeyMinorType mMinor) {
    return GetPartitionKey(static_cast<int>(mMain), static_cast<int>(mMinor));
}

QString AzureCosmosDBClient::GetAnalysisRowKey(int mQuizID, int mCandidateID) {
    return QString("%1,%2").arg(mQuizID).arg(mCandidateID);
}

QString AzureCosmosDBClient::GetUDID() {
    return Random::Guid();
}

void AzureCosmosDBClient::UpdateAnalysisEntity(PartitionKeyMinorType mType, int mQuizID, int mAnsID, int mCandidateId,
                                               Written done) {
    ReadThenCount({CounterKeys(mType, mQuizID, mCandidateId), mAnsID, std::move(done)});
}

void AzureCosmosDBClient::ReadThenCount(const Counting& counting) {
    table_.Query(PointQuery(counting.keys), lifetime_.Guard([this, counting](const Table::Rows& rows) {
        // A failed read must not pass for a missing row, or the count would go on to insert a new
        // one.
        if (!rows) return counting.done(false);
        WriteCount(counting, FirstOf<AnalysisEntity>(rows));
    }));
}

void AzureCosmosDBClient::WriteCount(const Counting& counting, const std::optional<AnalysisEntity>& found) {
    // A missing row starts from an empty model. A row whose AnsData cannot be parsed gives none,
    // and the count stops before it overwrites that data.
    std::optional<AnsDataModel> model = found ? AnsDataModel::FromJson(found->AnsData) : AnsDataModel{};
    if (!model) return counting.done(false);
    model->Add(counting.answer, 1);

    // Builds on the row as it was read, since MergeIfUnchanged compares the ETag of the row it is
    // given.
    AnalysisEntity entity = found.value_or(AnalysisEntity{counting.keys});
    entity.AnsData = model->ToJson();
    const auto afterWrite = [this, counting](Table::WriteResult result) {
        // Two players may both read a count of 5. The first writes 6, the second meets a conflict,
        // reads 6 and writes 7, so neither answer is lost.
        if (result == Table::WriteResult::Conflict) return CountAgainLater(counting);
        counting.done(result == Table::WriteResult::Written);
    };
    // Insert covers the race for a new row: if a rival creates it first, this is a conflict too,
    // and the next round finds the row and merges.
    table_.Write(entity.ToRow(), found ? MergeIfUnchanged : Insert, lifetime_.Guard(afterWrite));
}

void AzureCosmosDBClient::CountAgainLater(Counting counting) {
    // Uses the count before it is raised, so the first conflict gets the 0.1 second window.
    const float window = std::min(std::ldexp(kFirstRetryWindow, counting.conflicts), kLongestRetryWindow);
    // The thirtieth conflict reports failure, after 29 waits at most.
    if (++counting.conflicts == kMostConflicts) return counting.done(false);
    // Goes back to the read and not just the write, because both the count and the ETag are out of
    // date.
    Clock::After(Random::Fresh().Range(0.0f, window), lifetime_.Guard([this, counting] { ReadThenCount(counting); }));
}

void AzureCosmosDBClient::AddAnalysisEntity(PartitionKeyMinorType mType, int mQuizID, int mAnsID, int mCount,
                                            int mCandidateId, Written done) {
    // Nothing is read first: the model holds this one count alone, and the write does not depend
    // on an ETag, so it cannot add to a stored count as UpdateAnalysisEntity does.
    AnsDataModel model;
    model.Add(mAnsID, mCount);
    const AnalysisEntity entity{CounterKeys(mType, mQuizID, mCandidateId), 0, model.ToJson()};
    table_.Write(entity.ToRow(), InsertOrMerge, AsSuccess(std::move(done)));
}

void AzureCosmosDBClient::GetAnalysisEntity(PartitionKeyMinorType mType, int mQuizID, int mCandidateId,
                                            Read<AnalysisEntity> done) {
    // The callback captures nothing of this client, so it needs no lifetime guard.
    table_.Query(PointQuery(CounterKeys(mType, mQuizID, mCandidateId)), [done](const Table::Rows& rows) {
        const auto entity = FirstOf<AnalysisEntity>(rows);
        // An entity is passed on just when its AnsData parses, so the receiver can rely on that.
        done(entity && AnsDataModel::FromJson(entity->AnsData) ? entity : std::nullopt);
    });
}

void AzureCosmosDBClient::UpdateMemberEntity(PartitionKeyMinorType mType, const QString& mRowKey, QString mUDID,
                                             const QString& mName, int mAgeTag, int mRegionTag, Written done) {
    // A blank ID is replaced by a new one, saved locally before the write is sent, so a failed
    // write does not lose it and the player keeps the same ID next time.
    if (mUDID.trimmed().isEmpty()) {
        mUDID = GetUDID();
        PlayerPrefsHelper::SaveUDID(mUDID);
    }
    const MemberEntity entity{{GetPartitionKey(Mmember_TW, mType), mRowKey}, mUDID, mName, mAgeTag, mRegionTag};
    table_.Write(entity.ToRow(), InsertOrMerge, AsSuccess(std::move(done)));
}

void AzureCosmosDBClient::GetMemberEntityList(PartitionKeyMinorType mType, int mCount,
                                              Read<std::vector<MemberEntity>> done) {
    // Leaving out the row key asks for up to mCount rows of the whole partition.
    table_.Query({GetPartitionKey(Mmember_TW, mType), std::nullopt, mCount}, [done](const Table::Rows& rows) {
        if (rows) Log(QString::number(rows->size()));
        // No members and a failed read both give none, so the callback does not receive an empty
        // list.
        if (!rows || rows->empty()) return done(std::nullopt);
        std::vector<MemberEntity> members;
        std::ranges::transform(*rows, std::back_inserter(members), MemberEntity::From);
        done(members);
    });
}

void AzureCosmosDBClient::UpdateCloudDataEntity(PartitionKeyMinorType mType, const QString& mRowKey,
                                                const QString& mEmail, const QString& mName, const QString& mCloudData,
                                                Written done) {
    // The time of saving is kept in UTC, which makes saves from devices in different time zones
    // comparable.
    const CloudDataEntity entity{
        {GetPartitionKey(CloudData_TW, mType), mRowKey}, mEmail, mName, mCloudData, Clock::Now().toUTC()};
    table_.Write(entity.ToRow(), InsertOrReplace, AsSuccess(std::move(done)));
}

void AzureCosmosDBClient::GetCloudDataEntity(PartitionKeyMinorType mType, const QString& mRowKey,
                                             Read<CloudDataEntity> done) {
    // Drops the flag, so here a missing save and a failed read look the same.
    FindCloudDataEntity(mType, mRowKey, [done](const std::optional<CloudDataEntity>& row, bool) { done(row); });
}

void AzureCosmosDBClient::FindCloudDataEntity(PartitionKeyMinorType mType, const QString& mRowKey,
                                              std::function<void(const std::optional<CloudDataEntity>&, bool)> done) {
    table_.Query(PointQuery({GetPartitionKey(CloudData_TW, mType), mRowKey}),
                 [done](const Table::Rows& rows) { done(FirstOf<CloudDataEntity>(rows), rows.has_value()); });
}

}  // namespace tollivar
