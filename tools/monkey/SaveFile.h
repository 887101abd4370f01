#pragma once

#include <QString>
#include <map>

#include "platform/Database.h"

namespace tollivar {

// A save as it is on the disk, seen from outside the game.
class SaveFile {
public:
    using Contents = std::map<QString, Database::Parameter>;

    explicit SaveFile(const QString& folder) : database_(folder + "/save.db") {}

    Contents Read();
    void Write(const QString& key, const Database::Parameter& value);
    // The same for the same contents, in any process.
    QByteArray Fingerprint();
    // Whether someone else has committed since the last call.
    bool HasChanged();

private:
    Database database_;
    std::int64_t version_ = -1;
};

QString TextOf(const Database::Parameter& value);

}  // namespace tollivar
