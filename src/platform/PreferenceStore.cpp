/*
 * Keeps ints and strings in memory and writes the changed ones to an SQLite file. Opening takes
 * the lock, reads the table into values_, renames a save that cannot be read, and prepares for
 * writing. Set changes values_ and notes the key in unsaved_; Commit writes the noted keys in one
 * transaction and forgets them only on success, so a failure leaves them for the next try.
 */
#include "platform/PreferenceStore.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/DiskRoom.h"
#include "engine/Journal.h"
#include "engine/Step.h"
#include "platform/Database.h"
#include "platform/FileLock.h"

namespace tollivar {
namespace {

// The value column has no type, so SQLite keeps integers and text as they were given and Read can
// tell them apart.
constexpr auto kMakeTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const QString& folder) : path_(QDir(folder).absoluteFilePath("save.db")) {
    Step::Ended.Subscribe(lifetime_, [this] { Commit(); });
    QDir().mkpath(folder);
    // Taken before the save is touched, since what follows may rename a file that another copy is
    // using.
    lock_ = std::make_unique<FileLock>(QDir(folder).filePath("save.lock"));
    if (lock_->IsHeldElsewhere()) {
        opening_ = Opening::InUse;
        return;
    }
    // A full disk has no room for SQLite's shared-memory file, and that must not pass for damage.
    const bool isReadable = !QFile::exists(*path_) || Read(false) || Read(true);
    if (!isReadable) opening_ = SetAside() ? Opening::SetAside : Opening::Unreadable;
    // The result can be ignored: WriteUnsaved opens again when this failed.
    MakingRoom(&PreferenceStore::OpenForWriting);
}

PreferenceStore::~PreferenceStore() {
    // Writes without Commit, so no event is raised during destruction. The database then closes
    // before the lock is released, because members are destroyed in reverse order.
    if (!unsaved_.empty()) MakingRoom(&PreferenceStore::WriteUnsaved);
}

template <class T>
T PreferenceStore::Get(const std::string& key, const T& fallback) const {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return fallback;
    if (const T* value = std::get_if<T>(&entry->second)) return *value;
    Log(QString("The saved %1 is of the wrong kind; using its default").arg(key.c_str()));
    return fallback;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

QString PreferenceStore::GetString(const std::string& key, const QString& fallback) const {
    return Get(key, fallback);
}

void PreferenceStore::Set(const std::string& key, Value value) {
    const auto [entry, isNew] = values_.try_emplace(key, value);
    // An unchanged value costs no write. If its last commit failed, the key is still in unsaved_.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    if (!path_) return;
    unsaved_.insert(key);
    // Outside a step no end is coming that would commit this.
    if (!Step::IsOpen()) Commit();
}

bool PreferenceStore::Commit() {
    if (unsaved_.empty()) return true;
    if (MakingRoom(&PreferenceStore::WriteUnsaved)) {
        unsaved_.clear();
        // The flag changes before the event is raised. Three failures and then a success raise
        // WriteFailed once and WriteRecovered once.
        if (std::exchange(isFailing_, false)) WriteRecovered.Raise();
        return true;
    }
    if (!std::exchange(isFailing_, true)) {
        Log("The save could not be written: " + (database_ ? database_->LastError() : "it is not open"));
        WriteFailed.Raise();
    }
    return false;
}

bool PreferenceStore::Read(bool withoutSharedMemory) {
    database_ = std::make_unique<Database>(*path_);
    // Set before the first access, this makes SQLite keep the index of its write-ahead log in its
    // own memory instead of a shared-memory file.
    if (withoutSharedMemory) database_->Run("PRAGMA locking_mode=EXCLUSIVE");

    bool hasTables = false;
    const auto keep = [this](const Database::Row& row) {
        // An integer too large for an int is taken as text, since a cast would change it:
        // 3000000000 would turn into -1294967296.
        const bool isInt = row.IsInteger(1) && std::in_range<int>(row.Integer(1));
        // A damaged index lets a key be written twice; the later row is the newer.
        values_.insert_or_assign(std::string(row.Utf8(0)),
                                 isInt ? Value(static_cast<int>(row.Integer(1))) : Value(row.Text(1)));
    };
    // A game killed during its very first start leaves a file with no table.
    if (database_->IsIntact() &&
        database_->Query("SELECT 1 FROM sqlite_master", {}, [&](const Database::Row&) { hasTables = true; }) &&
        (!hasTables || database_->Query("SELECT key, value FROM prefs", {}, keep))) {
        database_->Run("PRAGMA shrink_memory");  // from here on the values are read from memory
        return true;
    }
    Log("The save could not be read: " + database_->LastError());
    database_->LeaveUntouched();
    database_.reset();
    // The query may have failed after some rows, and these must not mix with a second reading or a
    // fresh start.
    values_.clear();
    return false;
}

bool PreferenceStore::SetAside() {
    QString target;
    // The empty target makes the loop run at least once; it stops at the first free number, so
    // with .damaged-1 taken it picks .damaged-2.
    for (int number = 1; target.isEmpty() || QFile::exists(target); ++number) {
        target = *path_ + ".damaged-" + QString::number(number);
    }
    if (!QDir().rename(*path_, target)) return false;
    // SQLite finds these by the database's name, so they move along with it and do not stay beside
    // the new save. Either may be missing, so a failed rename is ignored.
    for (const char* companion : {"-wal", "-shm"}) QDir().rename(*path_ + companion, target + companion);
    setAsidePath_ = target;
    return true;
}

bool PreferenceStore::OpenForWriting() {
    if (opening_ == Opening::InUse || opening_ == Opening::Unreadable) return false;
    if (isWritable_) return true;
    // Nothing is open after a save was set aside, and a connection that has met an error is
    // replaced by a new one.
    if (!database_ || !database_->LastError().isEmpty()) database_ = std::make_unique<Database>(*path_);
    isWritable_ = database_->MakeDurable() && database_->Run(kMakeTable);
    return isWritable_;
}

bool PreferenceStore::MakingRoom(bool (PreferenceStore::*write)()) {
    if ((this->*write)()) return true;
    return database_ && database_->IsOutOfRoom() && DiskRoom::GiveBack() && (this->*write)();
}

bool PreferenceStore::WriteUnsaved() {
    // Set puts a key into values_ before unsaved_, and nothing is removed once opening is over, so
    // at() finds it.
    const auto write = [this](const std::string& key) {
        const auto value = std::visit([](const auto& held) { return Database::Parameter(held); }, values_.at(key));
        return database_->Run("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)",
                              {QString::fromStdString(key), value});
    };
    if (!OpenForWriting()) return false;
    if (database_->Transaction([&] { return std::ranges::all_of(unsaved_, write); })) return true;

    // The check at the start does not look into the index, where damage would fail every commit from now on.
    return database_->HasMetDamage() && database_->Transaction([&] {
        if (!database_->Run("DROP TABLE prefs") || !database_->Run(kMakeTable)) return false;
        // Goes through values_ and not unsaved_, because the dropped table also held the keys that
        // have not changed.
        for (const auto& [key, value] : values_) {
            if (!write(key)) return false;
        }
        return true;
    });
}

}  // namespace tollivar
