/*
 * Reads a motif table from JSON into a vector whose index is the motif's id.
 */
#include "art/Motif.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/GameData.h"
#include "engine/Journal.h"

namespace tollivar {

std::vector<Motif> LoadMotifs(const QString& table) {
    QFile file(GameDataPath("assets/motifs/" + table + ".json"));
    const QJsonArray rows =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).array() : QJsonArray();
    if (rows.isEmpty()) Log("Unreadable motif table: " + file.fileName());

    std::vector<Motif> motifs;
    for (const QJsonValue row : rows) {
        // Ids must run 0, 1, 2 and so on. With 0, 1, 3 the loading stops at two motifs and reports
        // motif 2, since the row with id 3 would land at index 2.
        if (row["id"].toInt(-1) != std::ssize(motifs)) {
            Log(QString("Motif %1 is missing from %2").arg(motifs.size()).arg(file.fileName()));
            break;
        }
        motifs.push_back({.pieces = row["pieces"].toString().split(' ', Qt::SkipEmptyParts),
                          .layout = row["layout"].toString(),
                          .pattern = row["pattern"].toString(),
                          .colour = QColor(row["colour"].toString()),
                          .trim = row["trim"].toString()});
    }
    return motifs;
}

}  // namespace tollivar
