#include "platform/Database.h"

#include <sqlite3.h>

#include <cerrno>

namespace tollivar {
namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;

void Bind(sqlite3_stmt* statement, int position, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<std::int64_t>(&parameter)) {
        sqlite3_bind_int64(statement, position, *number);
        return;
    }
    const QByteArray text = std::get<QString>(parameter).toUtf8();
    sqlite3_bind_text(statement, position, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

bool Database::Row::IsInteger(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_INTEGER;
}

std::int64_t Database::Row::Integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string_view Database::Row::Utf8(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

QString Database::Row::Text(int column) const {
    const std::string_view text = Utf8(column);
    return QString::fromUtf8(text.data(), std::ssize(text));
}

Database::Database(const QString& path) {
    if (sqlite3_open(qUtf8Printable(path), &connection_) == SQLITE_OK) {
        sqlite3_busy_timeout(connection_, kBusyTimeoutMilliseconds);
        return;
    }
    Fail();
    sqlite3_close(connection_);
    connection_ = nullptr;
}

Database::~Database() {
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(connection_);
}

bool Database::Run(const std::string& sql, Parameters parameters) {
    return Query(sql, parameters, [](const Row&) {});
}

bool Database::Query(const std::string& sql, Parameters parameters, const std::function<void(const Row&)>& eachRow) {
    if (!connection_) return false;
    sqlite3_stmt* statement = Prepare(sql);
    if (!statement) return Fail();

    int position = 0;
    for (const Parameter& parameter : parameters) Bind(statement, ++position, parameter);
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) eachRow(Row(statement));
    const bool isDone = status == SQLITE_DONE || Fail();
    sqlite3_reset(statement);
    return isDone;
}

bool Database::Transaction(const std::function<bool()>& work) {
    if (!Run("BEGIN IMMEDIATE")) return false;
    if (work() && Run("COMMIT")) return true;
    // After some errors SQLite has rolled back by itself.
    if (!sqlite3_get_autocommit(connection_)) Run("ROLLBACK");
    return false;
}

bool Database::MakeDurable() {
    return Run("PRAGMA journal_mode=WAL") && Run("PRAGMA synchronous=FULL");
}

bool Database::IsIntact() {
    QString verdict;
    if (!Query("PRAGMA quick_check(1)", {}, [&](const Row& row) { verdict = row.Text(0); })) return false;
    if (verdict == "ok") return true;
    lastError_ = verdict;
    return false;
}

void Database::LeaveUntouched() {
    if (connection_) sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

sqlite3_stmt* Database::Prepare(const std::string& sql) {
    sqlite3_stmt*& statement = statements_[sql];
    if (!statement) sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr);
    return statement;
}

bool Database::Fail() {
    lastError_ = QString::fromUtf8(sqlite3_errmsg(connection_));
    const int code = sqlite3_errcode(connection_);
    if (code == SQLITE_CORRUPT) hasMetDamage_ = true;
    // SQLite reports a write that finds the disk full as SQLITE_FULL, but the end of a quota, or a flush or a shared
    // memory that finds no room, as an I/O error, and keeps the system's reason only for some of those: none for a
    // commit's. So any write that the system refused counts as one that may have found no room. At worst the caches
    // give back their room for nothing, and the write fails again.
    const int reason = sqlite3_system_errno(connection_);
    const int kind = sqlite3_extended_errcode(connection_);
    isOutOfRoom_ = code == SQLITE_FULL || reason == ENOSPC || reason == EDQUOT || kind == SQLITE_IOERR_WRITE ||
                   kind == SQLITE_IOERR_FSYNC || kind == SQLITE_IOERR_DIR_FSYNC || kind == SQLITE_IOERR_TRUNCATE ||
                   kind == SQLITE_IOERR_SHMSIZE || kind == SQLITE_IOERR_SHMMAP;
    return false;
}

}  // namespace tollivar
