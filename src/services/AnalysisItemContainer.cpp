/*
 * Reads and writes answer statistics as XML: a root element, a list inside it and one element per
 * item, with the numbers as attributes. Reading walks down one level at a time with EnterRoot and
 * EnterChild, and ReadItem consumes each item. Errors collect in the stream reader and are checked
 * once at the end.
 */
#include "services/AnalysisItemContainer.h"

#include <QXmlStreamReader>
#include <array>

#include "platform/Files.h"

namespace tollivar {
namespace {

constexpr QLatin1StringView kRoot("AnalysisItemsCollection");
constexpr QLatin1StringView kList("AnalysisItems");
constexpr QLatin1StringView kItem("AnalysisItem");
// Reading and writing both go through this table, so a counter added here is handled in both
// directions.
constexpr std::array<std::pair<const char*, int AnalysisItem::*>, 4> kAttributes{{
    {"Id", &AnalysisItem::Id},
    {"AnsCounter_0", &AnalysisItem::AnsCounter_0},
    {"AnsCounter_1", &AnalysisItem::AnsCounter_1},
    {"AnsCounter_2", &AnalysisItem::AnsCounter_2},
}};

bool EnterRoot(QXmlStreamReader& xml) {
    while (!xml.atEnd() && !xml.isStartElement()) {
        // A DTD comes before the root element, so this loop meets it before any item is read.
        if (xml.readNext() == QXmlStreamReader::DTD) return false;
    }
    return xml.isStartElement() && xml.name() == kRoot;
}

// Enters the next child of that name, passing over all others.
bool EnterChild(QXmlStreamReader& xml, QLatin1StringView name) {
    // Gives false at the end tag of the current parent, which lets the nested loops in
    // LoadFromText step back up one level.
    while (xml.readNextStartElement()) {
        if (xml.name() == name) return true;
        xml.skipCurrentElement();
    }
    return false;
}

AnalysisItem ReadItem(QXmlStreamReader& xml) {
    const QXmlStreamAttributes attributes = xml.attributes();
    AnalysisItem item;
    for (const auto& [name, member] : kAttributes) {
        bool isNumber = true;
        // A missing attribute leaves the field at 0, while one such as "x" raises an error that
        // ends the reading.
        if (attributes.hasAttribute(name)) item.*member = attributes.value(name).toInt(&isNumber);
        if (!isNumber) xml.raiseError("Not a number");
    }
    // Moves past the item's end tag, so that the next search looks at its siblings.
    xml.skipCurrentElement();
    return item;
}

}  // namespace

std::optional<AnalysisItemContainer> AnalysisItemContainer::LoadFromText(const QString& text) {
    QXmlStreamReader xml(text);
    if (!EnterRoot(xml)) return std::nullopt;
    AnalysisItemContainer container;
    while (EnterChild(xml, kList)) {
        while (EnterChild(xml, kItem)) container.AnalysisItems.push_back(ReadItem(xml));
    }
    // The loops stop in the same way at the end of the root and on an error, so only this check
    // tells a broken document from a complete one.
    if (xml.hasError()) return std::nullopt;
    return container;
}

std::optional<AnalysisItemContainer> AnalysisItemContainer::Load(const QString& path) {
    return LoadFromText(QString::fromUtf8(ReadFile(path).value_or("")));
}

bool AnalysisItemContainer::Save(const QString& path) const {
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(kRoot);
    xml.writeStartElement(kList);
    for (const AnalysisItem& item : AnalysisItems) {
        xml.writeEmptyElement(kItem);
        for (const auto& [name, member] : kAttributes) xml.writeAttribute(name, QString::number(item.*member));
    }
    // Also closes the two elements still open.
    xml.writeEndDocument();
    return ReplaceFile(path, text);
}

}  // namespace tollivar
