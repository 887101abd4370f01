#pragma once

#include <QDateTime>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

class QJsonObject;

namespace tollivar {

struct TableRow {
    QString PartitionKey;
    QString RowKey;
    QVariantMap properties;  // each an int, a QString or a QDateTime
    // Set by the service.
    QString ETag;
    QDateTime Timestamp;
};

struct TableQuery {
    QString partitionKey;
    std::optional<QString> rowKey;
    int take = 1;
};

// A table of rows that many players share. Every answer comes later, on the main thread and inside a Step.
class Table {
public:
    enum class WriteMode { Insert, MergeIfUnchanged, InsertOrMerge, InsertOrReplace };
    // Conflict: Insert found a row there, or MergeIfUnchanged found another ETag than the row's, or no row.
    enum class WriteResult { Written, Conflict, Failed };
    // None when the read failed, which is not the same as no rows.
    using Rows = std::optional<std::vector<TableRow>>;

    virtual ~Table() = default;

    virtual void Query(const TableQuery& query, std::function<void(const Rows&)> done) = 0;
    virtual void Write(const TableRow& row, WriteMode mode, std::function<void(WriteResult)> done) = 0;
};

// A row's keys and properties in the Table service's JSON form, and back.
QJsonObject RowToJson(const TableRow& row);
TableRow RowFromJson(const QJsonObject& json);

}  // namespace tollivar
