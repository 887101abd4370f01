/*
 * Cuts the drawings into pieces of SVG text by id and renders a piece on demand. The constructor
 * reads the folder once; painting then fills the doll's entries into the stored text, wraps it in
 * a small document and parses that anew, so one part can be painted in many colours.
 */
#include "art/DollParts.h"

#include <QDirIterator>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "art/Ink.h"
#include "engine/Journal.h"

namespace tollivar {
namespace {

// Qt SVG does not clip to the view box, so a unit box draws a part in the painter's own coordinates.
constexpr QRectF kUnitBox{0, 0, 1, 1};
constexpr QLatin1String kDocument{
    R"(<svg viewBox="0 0 1 1"><g stroke="%1" stroke-width="10" stroke-linejoin="round" stroke-linecap="round")"
    R"( font-family="Noto Sans CJK TC" font-weight="bold" text-anchor="middle">%2</g></svg>)"};

}  // namespace

// An entry's own text is filled before it goes in, so entries must not name each other in a
// circle. With skin as "red", "a var(--skin) b" becomes "a red b"; an absent entry leaves nothing,
// and an opening without its closing bracket stays as it is.
QString FillIn(const QString& text, const QJsonObject& doll) {
    constexpr QLatin1String kOpening{"var(--"};
    QString filled;
    qsizetype done = 0;
    for (qsizetype at = text.indexOf(kOpening); at >= 0; at = text.indexOf(kOpening, done)) {
        const qsizetype name = at + kOpening.size();
        const qsizetype closing = text.indexOf(')', name);
        if (closing < 0) break;
        filled += text.mid(done, at - done) + FillIn(doll[text.mid(name, closing - name)].toString(), doll);
        done = closing + 1;
    }
    return filled + text.mid(done);
}

DollParts::DollParts(const QString& folder) {
    for (QDirIterator files(folder, {"*.svg"}, QDir::Files); files.hasNext();) Read(files.next());
}

void DollParts::Read(const QString& file) {
    QFile source(file);
    source.open(QIODevice::ReadOnly);
    const QString text = QString::fromUtf8(source.readAll());

    QXmlStreamReader xml(text);
    xml.readNextStartElement();
    while (xml.readNextStartElement()) {
        const QString id = xml.attributes().value("id").toString();
        // The reader has just passed the start tag, and a tag holds no second '<', so searching
        // backwards finds its beginning.
        const qsizetype start = text.lastIndexOf('<', xml.characterOffset() - 1);
        xml.skipCurrentElement();
        if (Has(id)) Log("Two doll parts are called " + id);
        parts_[id] = text.mid(start, xml.characterOffset() - start);
    }
    if (xml.hasError()) Log(file + ": " + xml.errorString());
}

void DollParts::Paint(QPainter& painter, const QString& id, const QJsonObject& doll) const {
    if (!Has(id)) {
        Log("Missing doll part: " + id);
        return;
    }
    QSvgRenderer(kDocument.arg(kOutlineInk.name(), FillIn(parts_[id], doll)).toUtf8()).render(&painter, kUnitBox);
}

}  // namespace tollivar
