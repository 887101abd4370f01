#pragma once

#include <QColor>
#include <QStringList>
#include <vector>

namespace tollivar {

// One row of a table in assets/motifs: a few pieces on a ground.
struct Motif {
    QStringList pieces;  // the main one first; each an emoji or the path of a picture
    QString layout;      // where the pieces go: a name known to MotifSprites
    QString pattern;     // what the ground is printed with: a name known to PaintDisc
    QColor colour;       // of the printed ground
    QString trim;        // a medal's metal ("bronze", "silver", "gold") or the colour of a rosette's ribbon
};

// The rows of assets/motifs/<table>.json, indexed by id. A table that cannot be read is a log line and no rows.
std::vector<Motif> LoadMotifs(const QString& table);

}  // namespace tollivar
