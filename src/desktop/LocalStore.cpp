#include "desktop/LocalStore.h"

#include <QFile>
#include <algorithm>
#include <array>

#include "engine/DiskRoom.h"
#include "engine/Journal.h"

namespace tollivar {
namespace {

// Nothing here is worth making a frame wait for the disk, hence NORMAL.
constexpr std::array kSetUp{
    "PRAGMA journal_mode=WAL",
    "PRAGMA synchronous=NORMAL",
    "CREATE TABLE IF NOT EXISTS rows(partitionKey TEXT, rowKey TEXT, json TEXT NOT NULL, version INTEGER NOT NULL,"
    " written INTEGER NOT NULL, PRIMARY KEY(partitionKey, rowKey))",
    "CREATE TABLE IF NOT EXISTS cheer(candidate INTEGER PRIMARY KEY, points INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS scores(board TEXT, week INTEGER, score INTEGER NOT NULL, PRIMARY KEY(board, week))",
};

bool IsDamage(const QString& error) {
    return error.contains("not a database") || error.contains("malformed");
}

// Each statement is a transaction of its own, so that running it again repeats nothing.
bool RunMakingRoom(Database& database, const std::string& sql, Database::Parameters parameters) {
    return database.Run(sql, parameters) ||
           (database.IsOutOfRoom() && DiskRoom::GiveBack() && database.Run(sql, parameters));
}

}  // namespace

// Set up again on each use until it has been once: a disk that was full when the file was first opened may have room
// now.
Database& LocalStore::Open() {
    if (isPrepared_ || (isPrepared_ = Prepare())) return *database_;
    Log("local.db cannot be used: " + database_->LastError());
    if (IsDamage(database_->LastError())) {
        database_.reset();
        QFile::remove(path_ + ".damaged");
        QFile::rename(path_, path_ + ".damaged");
        isPrepared_ = Prepare();
    }
    return *database_;
}

bool LocalStore::Write(const std::string& sql, Database::Parameters parameters) {
    return RunMakingRoom(Open(), sql, parameters);
}

bool LocalStore::Prepare() {
    if (!database_ || !database_->IsOpen()) database_.emplace(path_);
    return std::ranges::all_of(kSetUp,
                               [this](const char* statement) { return RunMakingRoom(*database_, statement, {}); });
}

}  // namespace tollivar
