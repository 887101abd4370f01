#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/Lifetime.h"
#include "engine/Singleton.h"

namespace tollivar {

class Database;
class FileLock;

// The save: ints and strings by key. Reads come from memory. What is set during a Step reaches the disk in one
// transaction when the step ends; what is set outside one is committed at once.
class PreferenceStore : public Singleton<PreferenceStore> {
public:
    enum class Opening {
        Fine,
        SetAside,    // the save was unreadable: it is now at SetAsidePath, and the game starts afresh
        Unreadable,  // the save was unreadable and could not be moved: it is left alone and every commit fails
        InUse,       // another copy of the game has the folder: nothing is read and every commit fails
    };

    // Keeps everything in memory.
    PreferenceStore();
    // Keeps save.db in the folder, which is made when missing.
    explicit PreferenceStore(const QString& folder);
    ~PreferenceStore();

    Opening HowItOpened() const { return opening_; }
    const QString& SetAsidePath() const { return setAsidePath_; }

    // A value of the other kind reads as the fallback, with a log line.
    int GetInt(const std::string& key, int fallback = 0) const;
    QString GetString(const std::string& key, const QString& fallback = {}) const;
    bool HasKey(const std::string& key) const { return values_.contains(key); }
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, const QString& value) { Set(key, value); }

    // Writes everything set so far, even inside a step. What a failed commit held is tried again after the next step.
    bool Commit();
    bool IsFailing() const { return isFailing_; }

    // Raised by the first failure of a run of them, and by the commit that ends the run.
    Event<> WriteFailed;
    Event<> WriteRecovered;

private:
    using Value = std::variant<int, QString>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const;
    void Set(const std::string& key, Value value);

    bool Read(bool withoutSharedMemory);
    bool SetAside();
    bool OpenForWriting();
    bool WriteUnsaved();
    // Tries again once when the write found the disk full and the caches have given back some room.
    bool MakingRoom(bool (PreferenceStore::*write)());

    std::optional<QString> path_;
    std::unique_ptr<FileLock> lock_;
    std::unique_ptr<Database> database_;
    std::unordered_map<std::string, Value> values_;
    std::unordered_set<std::string> unsaved_;
    Opening opening_ = Opening::Fine;
    QString setAsidePath_;
    bool isWritable_ = false;
    bool isFailing_ = false;
    Lifetime lifetime_;
};

}  // namespace tollivar
