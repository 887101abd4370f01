#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace tollivar {

// The table service emulator on a free loopback port, with a fresh key and one empty table. It needs no game to be
// running. Throws when it is not installed (scripts/install-azurite.sh) or does not start.
class Azurite {
public:
    static constexpr auto kTableName = "tollivarTable";

    Azurite();
    ~Azurite();

    const QString& ConnectionString() const { return connectionString_; }

private:
    void Launch(const QString& key, quint16 port);
    void CreateTable() const;

    QTemporaryDir workingFolder_;
    QProcess process_;
    QString connectionString_;
};

}  // namespace tollivar
