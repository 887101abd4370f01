/*
 * Converts table rows to and from the service's JSON. The two keys travel both ways, while the
 * ETag and Timestamp are only read. A date is written as text with a type annotation beside it,
 * and that annotation is what makes it a date again on reading.
 */
#include "platform/Table.h"

#include <QJsonObject>

namespace tollivar {
namespace {

constexpr auto kTypeSuffix = "@odata.type";
constexpr auto kDateTimeType = "Edm.DateTime";

QDateTime ReadDateTime(const QJsonValue& value) {
    // Missing or malformed text gives an invalid QDateTime.
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

bool IsProperty(const QString& name) {
    return name != "PartitionKey" && name != "RowKey" && name != "Timestamp" && !name.contains("odata.");
}

}  // namespace

QJsonObject RowToJson(const TableRow& row) {
    QJsonObject json{{"PartitionKey", row.PartitionKey}, {"RowKey", row.RowKey}};
    for (const auto& [name, value] : row.properties.asKeyValueRange()) {
        if (value.typeId() == QMetaType::QDateTime) {
            json[name] = value.toDateTime().toUTC().toString(Qt::ISODateWithMs);
            json[name + kTypeSuffix] = kDateTimeType;
        } else {
            json[name] = QJsonValue::fromVariant(value);
        }
    }
    return json;
}

TableRow RowFromJson(const QJsonObject& json) {
    TableRow row{.PartitionKey = json["PartitionKey"].toString(),
                 .RowKey = json["RowKey"].toString(),
                 .ETag = json["odata.etag"].toString(),
                 .Timestamp = ReadDateTime(json["Timestamp"])};
    for (const QString& name : json.keys()) {
        if (!IsProperty(name)) continue;
        // Without an annotation the lookup is undefined and differs from the type name, so
        // date-like text stays a string.
        const bool isDateTime = json[name + kTypeSuffix] == kDateTimeType;
        row.properties[name] = isDateTime ? ReadDateTime(json[name]) : json[name].toVariant();
    }
    return row;
}

}  // namespace tollivar
