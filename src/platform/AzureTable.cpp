/*
 * Reads and writes table rows as HTTP requests. A query becomes a filter in the address, and its
 * reply is checked row by row before it reaches the caller. A write picks its verb and address by
 * mode, and its reply is sorted into written, conflict or failed. The reply handlers hold copies
 * of what they need, not the table object.
 */
#include "platform/AzureTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include "engine/Journal.h"

namespace tollivar {
namespace {

constexpr int kNotFound = 404;
constexpr int kAlreadyExists = 409;
constexpr int kPreconditionFailed = 412;

// Doubling a quote keeps it inside the literal: O'Hara becomes 'O''Hara'.
QString Literal(QString key) {
    return '\'' + key.replace('\'', "''") + '\'';
}

QString Encoded(const QString& text) {
    // The second argument exempts the apostrophe, so literals keep their quotes while a space
    // becomes %20.
    return QUrl::toPercentEncoding(text, "'");
}

QString Filter(const TableQuery& query) {
    const QString partition = "PartitionKey eq " + Literal(query.partitionKey);
    return query.rowKey ? '(' + partition + ") and (RowKey eq " + Literal(*query.rowKey) + ')' : partition;
}

// A row under other keys would be written back under them.
bool Answers(const QJsonValue& row, const TableQuery& query) {
    const QJsonValue rowKey = row["RowKey"];
    return row["PartitionKey"] == query.partitionKey && (query.rowKey ? rowKey == *query.rowKey : rowKey.isString());
}

Table::Rows ReadRows(const HttpReply& reply, const TableQuery& query) {
    const QJsonValue values = QJsonDocument::fromJson(reply.body)["value"];
    // An empty array is a success with no rows; nullopt means the read failed. A body that is not
    // JSON has no array and ends here too.
    if (!reply.IsSuccess() || !values.isArray()) return std::nullopt;
    std::vector<TableRow> rows;
    for (const QJsonValue value : values.toArray()) {
        // One wrong row discards the whole reply.
        if (!Answers(value, query)) return std::nullopt;
        rows.push_back(RowFromJson(value.toObject()));
    }
    return rows;
}

// A row that went away since it was read has changed as much as one that another writer changed.
bool IsConflict(const HttpReply& reply, Table::WriteMode mode) {
    // In the other modes a 404 is a plain failure.
    if (mode == Table::WriteMode::MergeIfUnchanged && reply.status == kNotFound) return true;
    return reply.status == kAlreadyExists || reply.status == kPreconditionFailed;
}

}  // namespace

void AzureTable::Query(const TableQuery& query, std::function<void(const Rows&)> done) {
    const QString resource =
        tableName_ + "()?$filter=" + Encoded(Filter(query)) + "&$top=" + QString::number(query.take);
    Http::instance->Send(account_.Request("GET", resource), [query, done = std::move(done)](const HttpReply& reply) {
        const Rows rows = ReadRows(reply, query);
        if (!rows) Log("Table read failed: " + (reply.IsSuccess() ? "unreadable reply" : reply.error));
        done(rows);
    });
}

void AzureTable::Write(const TableRow& row, WriteMode mode, std::function<void(WriteResult)> done) {
    Http::instance->Send(WriteRequest(row, mode), [mode, done = std::move(done)](const HttpReply& reply) {
        if (reply.IsSuccess()) return done(WriteResult::Written);
        if (IsConflict(reply, mode)) return done(WriteResult::Conflict);
        Log("Table write failed: " + reply.error);
        done(WriteResult::Failed);
    });
}

HttpRequest AzureTable::WriteRequest(const TableRow& row, WriteMode mode) const {
    const QJsonObject body = RowToJson(row);
    // An insert goes to the table itself, with no keys in the address; a row that already exists
    // is answered with 409.
    if (mode == WriteMode::Insert) return account_.Request("POST", tableName_, body);

    const QString address = tableName_ + "(PartitionKey=" + Encoded(Literal(row.PartitionKey)) +
                            ",RowKey=" + Encoded(Literal(row.RowKey)) + ')';
    HttpRequest request = account_.Request(mode == WriteMode::InsertOrReplace ? "PUT" : "MERGE", address, body);
    // The service merges only if the stored ETag still matches, and otherwise answers 412, which
    // Write reports as a conflict.
    if (mode == WriteMode::MergeIfUnchanged) request.headers["If-Match"] = row.ETag.toUtf8();
    return request;
}

}  // namespace tollivar
