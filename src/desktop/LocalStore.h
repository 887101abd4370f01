#pragma once

#include <optional>

#include "platform/Database.h"

namespace tollivar {

// local.db, shared by the local table, cheer ranking and leaderboards. It is opened when first needed.
class LocalStore {
public:
    explicit LocalStore(QString path) : path_(std::move(path)) {}

    Database& Open();
    // One statement that changes the file. When it finds the disk full, it is run once more if the caches give back
    // some room.
    bool Write(const std::string& sql, Database::Parameters parameters = {});

private:
    bool Prepare();

    QString path_;
    std::optional<Database> database_;
    bool isPrepared_ = false;
};

}  // namespace tollivar
