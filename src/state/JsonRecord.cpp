/*
 * Converts single values to JSON text and back, as the leaf cases that the templates in the header
 * reach for a record's members. A Read that returns false makes the record around it fail too.
 */
#include "state/JsonRecord.h"

#include <QJsonDocument>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace tollivar::json {

QString Write(bool value) {
    return value ? "true" : "false";
}

QString Write(int value) {
    return QString::number(value);
}

QString Write(std::int64_t value) {
    return QString::number(value);
}

QString Write(float value) {
    // JSON has no notation for infinity or NaN. A record member read back from null keeps its
    // default.
    if (!std::isfinite(value)) return "null";
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return QString::fromLatin1(text.data(), end - text.data());
}

QString Write(const QString& value) {
    // Qt writes only whole documents, so the string travels in an array.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Cuts off the array's brackets, so ["a"] leaves the quoted and escaped "a".
    return QString::fromUtf8(array.sliced(1, array.size() - 2));
}

bool Read(const QJsonValue& from, bool& value) {
    value = from.toBool();
    return from.isBool();
}

bool Read(const QJsonValue& from, int& value) {
    std::int64_t wide = 0;
    // A whole number beyond the range of int, such as 3,000,000,000, is refused and leaves the
    // target as it was.
    if (!Read(from, wide) || !std::in_range<int>(wide)) return false;
    value = static_cast<int>(wide);
    return true;
}

bool Read(const QJsonValue& from, std::int64_t& value) {
    value = from.toInteger(0);
    return value == from.toInteger(1);  // what is not a whole number gives each default in turn
}

bool Read(const QJsonValue& from, float& value) {
    value = static_cast<float>(from.toDouble());
    // A number too large for a float fails here, though it is a valid JSON number.
    return from.isDouble() && std::isfinite(value);
}

bool Read(const QJsonValue& from, QString& value) {
    value = from.toString();
    return from.isString();
}

QJsonValue ParseText(const QString& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (document.isObject()) return document.object();
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(QJsonValue::Undefined);
}

}  // namespace tollivar::json
