/*
 * Keeps table rows as JSON in SQLite, with the keys, version and write time in columns of their
 * own. Query and Write copy their arguments and do the work on the next frame, going through
 * Connect first, so the first rows are in place before anything is read. Store reads the old row
 * through Select, lets the mode decide between conflict, merge and replacement, then writes the
 * whole row back.
 */
#include "desktop/LocalTable.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <utility>

#include "engine/Clock.h"
#include "platform/Device.h"

namespace tollivar {
namespace {

// What the Table service refuses: a key over 1 KiB of UTF-16, or one with any of these characters.
constexpr qsizetype kLongestKey = 512;

bool IsRefusedInKeys(QChar character) {
    return character == '/' || character == '\\' || character == '#' || character == '?' ||
           character.category() == QChar::Other_Control;
}

bool IsUsableKey(const QString& key) {
    return key.size() <= kLongestKey && std::ranges::none_of(key, IsRefusedInKeys);
}

}  // namespace

void LocalTable::Query(const TableQuery& query, std::function<void(const Rows&)> done) {
    Clock::NextFrame(lifetime_.Guard([this, query, done] {
        // The service refuses a negative take, where SQLite would read every row.
        done(Connect() && query.take >= 0 ? Select(query) : std::nullopt);
    }));
}

void LocalTable::Write(const TableRow& row, WriteMode mode, std::function<void(WriteResult)> done) {
    Clock::NextFrame(
        lifetime_.Guard([this, row, mode, done] { done(Connect() ? Store(row, mode) : WriteResult::Failed); }));
}

bool LocalTable::Connect() {
    if (!Device::IsNetworkReachable()) return false;
    // The exchange empties the list, so the first rows are tried once, on the first request made
    // online. Insert answers Conflict for a row that exists and leaves it as it was.
    for (const TableRow& row : std::exchange(firstRows_, {})) Store(row, WriteMode::Insert);
    return true;
}

Table::Rows LocalTable::Select(const TableQuery& query) {
    std::vector<TableRow> rows;
    const auto collect = [&rows, &query](const Database::Row& stored) {
        TableRow& row = rows.emplace_back(RowFromJson(QJsonDocument::fromJson(stored.Text(0).toUtf8()).object()));
        // Keys, ETag and time are set after the JSON is read, so the columns have the last word
        // over anything in the text.
        row.PartitionKey = query.partitionKey;
        row.RowKey = stored.Text(3);
        row.ETag = stored.Text(1);
        row.Timestamp = QDateTime::fromMSecsSinceEpoch(stored.Integer(2), Qt::UTC);
    };
    const std::string select = "SELECT json, version, written, rowKey FROM rows WHERE partitionKey = ? ";
    Database& database = store_.Open();
    // Both keys together are the primary key, so the first form finds one row at most and has no
    // use for the take. The second returns the lowest row keys first.
    const bool isRead =
        query.rowKey ? database.Query(select + "AND rowKey = ?", {query.partitionKey, *query.rowKey}, collect)
                     : database.Query(select + "ORDER BY rowKey LIMIT ?", {query.partitionKey, query.take}, collect);
    return isRead ? Rows(std::move(rows)) : std::nullopt;
}

Table::WriteResult LocalTable::Store(TableRow row, WriteMode mode) {
    if (!IsUsableKey(row.PartitionKey) || !IsUsableKey(row.RowKey)) return WriteResult::Failed;
    const Rows found = Select({row.PartitionKey, row.RowKey});
    // A failed read is not the same as no row: going on would insert over a row that could not be
    // seen.
    if (!found) return WriteResult::Failed;
    const TableRow* old = found->empty() ? nullptr : &found->front();
    if (mode == WriteMode::Insert && old) return WriteResult::Conflict;
    // The caller's ETag must be the one last stored. If a row was read at "3" and has since been
    // written, it is now at "4" and the merge is refused.
    if (mode == WriteMode::MergeIfUnchanged && (!old || old->ETag != row.ETag)) return WriteResult::Conflict;

    // New values win and the other old ones stay: {A: 1, B: 2} merged with {B: 3} gives {A: 1, B:
    // 3}. InsertOrReplace skips this and drops the old properties.
    if (old && mode != WriteMode::InsertOrReplace) {
        QVariantMap merged = old->properties;
        merged.insert(row.properties);
        row.properties = merged;
    }
    const QString json = QJsonDocument(RowToJson(row)).toJson(QJsonDocument::Compact);
    // The version is the ETag as a number, so "7" becomes 8 and a new row starts at 1. Replacing a
    // row counts on too, which makes older ETags stale.
    const std::int64_t version = old ? old->ETag.toLongLong() + 1 : 1;
    const bool isWritten =
        store_.Write("INSERT OR REPLACE INTO rows VALUES(?, ?, ?, ?, ?)",
                     {row.PartitionKey, row.RowKey, json, version, Clock::Now().toMSecsSinceEpoch()});
    return isWritten ? WriteResult::Written : WriteResult::Failed;
}

}  // namespace tollivar
