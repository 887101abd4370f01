#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

class QPainter;

namespace tollivar {

// The drawn pieces of the paper dolls: every top-level group of the SVG files in a folder, known by its id.
class DollParts {
public:
    explicit DollParts(const QString& folder);

    bool Has(const QString& id) const { return parts_.contains(id); }
    // Paints around the painter's origin. Each var(--name) in the drawing takes that entry of the doll.
    void Paint(QPainter& painter, const QString& id, const QJsonObject& doll) const;

private:
    void Read(const QString& file);

    QHash<QString, QString> parts_;
};

// The text with each var(--name) replaced by that entry of the doll, which may in turn name another.
QString FillIn(const QString& text, const QJsonObject& doll);

}  // namespace tollivar
