#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

#include "state/QuizKind.h"

namespace tollivar {

struct TableRow;

// A partition key is one number of each of these two. They are stored, so they never change.
enum class PartitionKeyMainType { Analysis_TW, Analysis_US, Mmember_TW, Mmember_US, CloudData_TW, CloudData_US };
enum class PartitionKeyMinorType { Quiz, Event, RealData, TemporaryData };

constexpr PartitionKeyMinorType MinorTypeOf(QuizKind kind) {
    return kind == QuizKind::Normal ? PartitionKeyMinorType::Quiz : PartitionKeyMinorType::Event;
}

// How often each answer of a question was chosen.
struct AnsDataModel {
    // None when a count is missing, negative or unreadable.
    static std::optional<AnsDataModel> FromJson(const QString& text);
    QString ToJson() const;
    // An answer outside 0 to 2 changes nothing.
    void Add(int answer, int count);

    std::array<int, 3> Count{};
};

// The system properties of every row.
struct TableEntity {
    QString PartitionKey;
    QString RowKey;
    QDateTime Timestamp;
    QString ETag;
};

// The answer counters of one question for one candidate.
struct AnalysisEntity : TableEntity {
    static AnalysisEntity From(const TableRow& row);
    TableRow ToRow() const;
    // AnsData, read. The client hands out only rows that can be read.
    std::array<int, 3> Counts() const { return AnsDataModel::FromJson(AnsData).value_or(AnsDataModel{}).Count; }

    int CandidateId = 0;
    QString AnsData;
};

// A public player profile.
struct MemberEntity : TableEntity {
    static MemberEntity From(const TableRow& row);
    TableRow ToRow() const;

    QString UDID;
    QString Name;
    int AgeTag = 0;
    int RegionTag = 0;
};

// One user's cloud save.
struct CloudDataEntity : TableEntity {
    static CloudDataEntity From(const TableRow& row);
    TableRow ToRow() const;

    QString Email;
    QString Name;
    QString CloudData;
    QDateTime Updatetime;
};

}  // namespace tollivar
