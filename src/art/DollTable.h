#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <vector>

namespace tollivar {

// One figure of a picture: rows of the tables, each laid over those before it.
using DollRows = QJsonArray;

struct DollPicture {
    // An entry of "frames" in rig.json.
    QJsonObject frame;
    std::vector<DollRows> figures;
};

// Reads the tables of assets/dolls: which figures each picture shows, and what each is made of.
class DollTable {
public:
    explicit DollTable(const QString& folder);

    const QHash<QString, DollPicture>& Pictures() const { return pictures_; }
    // The rows as one doll, with the animal, act, face and arms that they name looked up.
    QJsonObject Assemble(const DollRows& rows) const;

private:
    void AddCandidate(int id, const QJsonObject& candidate);
    void AddPublic(const QJsonObject& table);
    void Add(const QString& path, const QString& frame, std::vector<DollRows> figures);
    QJsonObject LookUp(const QString& section, const QJsonValue& name) const;

    QJsonObject rig_;
    QHash<QString, DollPicture> pictures_;
};

}  // namespace tollivar
