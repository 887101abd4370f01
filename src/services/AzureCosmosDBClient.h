#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Lifetime.h"
#include "engine/Singleton.h"
#include "services/TableEntities.h"

namespace tollivar {

class Table;

// The game's one link to the cloud table. Every callback comes later; a failed read gives none, a failed write false.
class AzureCosmosDBClient : public Singleton<AzureCosmosDBClient> {
public:
    template <class Result>
    using Read = std::function<void(const std::optional<Result>&)>;
    using Written = std::function<void(bool)>;

    explicit AzureCosmosDBClient(Table& table) : table_(table) {}

    static QString GetPartitionKey(int mMain, int mMinor);
    static QString GetPartitionKey(PartitionKeyMainType mMain, PartitionKeyMinorType mMinor);
    static QString GetAnalysisRowKey(int mQuizID, int mCandidateID);
    static QString GetUDID();

    // Counts one answer, without losing it to another player who counts at the same moment.
    void UpdateAnalysisEntity(PartitionKeyMinorType mType, int mQuizID, int mAnsID, int mCandidateId,
                              Written done = Ignore);
    // Writes a fresh counter row over whatever is there.
    void AddAnalysisEntity(PartitionKeyMinorType mType, int mQuizID, int mAnsID, int mCount, int mCandidateId,
                           Written done = Ignore);
    void GetAnalysisEntity(PartitionKeyMinorType mType, int mQuizID, int mCandidateId, Read<AnalysisEntity> done);

    // A blank member id is replaced by a new one, which is saved before anything is sent.
    void UpdateMemberEntity(PartitionKeyMinorType mType, const QString& mRowKey, QString mUDID, const QString& mName,
                            int mAgeTag, int mRegionTag, Written done);
    // None in place of an empty list.
    void GetMemberEntityList(PartitionKeyMinorType mType, int mCount, Read<std::vector<MemberEntity>> done);

    void UpdateCloudDataEntity(PartitionKeyMinorType mType, const QString& mRowKey, const QString& mEmail,
                               const QString& mName, const QString& mCloudData, Written done);
    void GetCloudDataEntity(PartitionKeyMinorType mType, const QString& mRowKey, Read<CloudDataEntity> done);
    // The same, telling a user with no row from a read that failed.
    void FindCloudDataEntity(PartitionKeyMinorType mType, const QString& mRowKey,
                             std::function<void(const std::optional<CloudDataEntity>&, bool isRead)> done);

private:
    struct Counting {
        TableEntity keys;
        int answer;
        Written done;
        int conflicts = 0;
    };

    static void Ignore(bool) {}

    void ReadThenCount(const Counting& counting);
    void WriteCount(const Counting& counting, const std::optional<AnalysisEntity>& found);
    void CountAgainLater(Counting counting);

    Table& table_;
    Lifetime lifetime_;
};

}  // namespace tollivar
