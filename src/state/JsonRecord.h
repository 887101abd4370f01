#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

// JSON for plain records, with the members in a fixed order (QJsonObject would sort them). A record names its members
// once, for both directions:
//
//     template <>
//     struct json::Members<Point> {
//         static void Visit(auto& point, auto member) { member("x", point.x); member("y", point.y); }
//     };
namespace tollivar::json {

template <class Record>
struct Members;

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

QString Write(bool value);
QString Write(int value);
QString Write(std::int64_t value);
QString Write(float value);  // the shortest text that reads back to the same value
QString Write(const QString& value);

template <class T>
QString Write(const T& value) {
    QStringList items;
    if constexpr (std::is_enum_v<T>) {
        return Write(static_cast<int>(value));
    } else if constexpr (kIsList<T>) {
        for (const typename T::value_type& item : value) items << Write(item);
        return '[' + items.join(',') + ']';
    } else {
        Members<T>::Visit(
            value, [&](const char* name, const auto& member) { items << '"' + QString(name) + "\":" + Write(member); });
        return '{' + items.join(',') + '}';
    }
}

// False when the JSON value is of another type. A member that is missing or null keeps its default.
bool Read(const QJsonValue& from, bool& value);
bool Read(const QJsonValue& from, int& value);
bool Read(const QJsonValue& from, std::int64_t& value);
bool Read(const QJsonValue& from, float& value);
bool Read(const QJsonValue& from, QString& value);

template <class T>
bool Read(const QJsonValue& from, T& value) {
    if constexpr (std::is_enum_v<T>) {
        int number = 0;
        const bool isRead = Read(from, number);
        value = static_cast<T>(number);
        return isRead;
    } else if constexpr (kIsList<T>) {
        value.clear();
        for (const QJsonValue element : from.toArray()) {
            typename T::value_type item{};
            if (!Read(element, item)) return false;
            value.push_back(std::move(item));
        }
        return from.isArray();
    } else {
        const QJsonObject object = from.toObject();
        bool isRead = from.isObject();
        Members<T>::Visit(value, [&](const char* name, auto& member) {
            const QJsonValue found = object.value(QLatin1String(name));
            if (!found.isUndefined() && !found.isNull() && !Read(found, member)) isRead = false;
        });
        return isRead;
    }
}

// Undefined unless the text is an object or an array.
QJsonValue ParseText(const QString& text);

template <class T>
std::optional<T> Parse(const QString& text) {
    T value;
    if (!Read(ParseText(text), value)) return std::nullopt;
    return value;
}

}  // namespace tollivar::json
