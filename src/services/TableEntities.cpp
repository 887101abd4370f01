/*
 * Converts between table rows and the typed entities the game uses, and reads and writes the
 * answer counters kept as JSON text inside a row. Each From and ToRow pair must use the same
 * property names, or stored values are lost on the way back. A property that a row lacks reads as
 * 0, an empty string or an invalid date.
 */
#include "services/TableEntities.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <climits>

#include "platform/Table.h"
#include "services/JsonNumbers.h"

namespace tollivar {
namespace {

TableEntity SystemProperties(const TableRow& row) {
    return {row.PartitionKey, row.RowKey, row.Timestamp, row.ETag};
}

// The ETag goes back with the row, so that a table can tell whether the row has changed since it
// was read.
TableRow RowOf(const TableEntity& entity, QVariantMap properties) {
    return {entity.PartitionKey, entity.RowKey, std::move(properties), entity.ETag, entity.Timestamp};
}

}  // namespace

std::optional<AnsDataModel> AnsDataModel::FromJson(const QString& text) {
    const QJsonArray counts = QJsonDocument::fromJson(text.toUtf8())["Count"].toArray();
    AnsDataModel model;
    for (int answer = 0; int& count : model.Count) {
        // Text that isn't JSON gives an empty array, and at() past its end gives an undefined
        // value, so both end as -1 and are refused. Entries after the third are ignored: [4,0,2,9]
        // reads as 4, 0, 2.
        count = WholeNumber(counts.at(answer++)).value_or(-1);
        if (count < 0) return std::nullopt;
    }
    return model;
}

QString AnsDataModel::ToJson() const {
    return QString(R"({"Count":[%1,%2,%3]})").arg(Count[0]).arg(Count[1]).arg(Count[2]);
}

void AnsDataModel::Add(int answer, int count) {
    if (answer < 0 || answer >= std::ssize(Count)) return;
    // Added in 64 bits and capped, so a counter at INT_MAX stays there and doesn't overflow into a
    // negative number, which FromJson would refuse.
    Count[answer] = static_cast<int>(std::min<qint64>(qint64{Count[answer]} + count, INT_MAX));
}

AnalysisEntity AnalysisEntity::From(const TableRow& row) {
    return {SystemProperties(row), row.properties["CandidateId"].toInt(), row.properties["AnsData"].toString()};
}

TableRow AnalysisEntity::ToRow() const {
    return RowOf(*this, {{"CandidateId", CandidateId}, {"AnsData", AnsData}});
}

MemberEntity MemberEntity::From(const TableRow& row) {
    const QVariantMap& values = row.properties;
    return {SystemProperties(row), values["UDID"].toString(), values["Name"].toString(), values["AgeTag"].toInt(),
            values["RegionTag"].toInt()};
}

TableRow MemberEntity::ToRow() const {
    return RowOf(*this, {{"UDID", UDID}, {"Name", Name}, {"AgeTag", AgeTag}, {"RegionTag", RegionTag}});
}

CloudDataEntity CloudDataEntity::From(const TableRow& row) {
    const QVariantMap& values = row.properties;
    return {SystemProperties(row), values["Email"].toString(), values["Name"].toString(),
            values["CloudData"].toString(), values["Updatetime"].toDateTime()};
}

TableRow CloudDataEntity::ToRow() const {
    return RowOf(*this, {{"Email", Email}, {"Name", Name}, {"CloudData", CloudData}, {"Updatetime", Updatetime}});
}

}  // namespace tollivar
