/*
 * Damages data by choices drawn from a seeded stream and runs checks over many such damages.
 * Mutate picks between raw bytes and the JSON tree for each change. In the tree, Change goes down
 * through ChangeList and ChangeObject until it alters a value, and hands texts back to Json, as
 * they may hold JSON of their own. Since every choice comes from one stream in a fixed order, the
 * round's number is enough to repeat a failure, and an added draw shifts all that follow.
 */
#include "support/Mutator.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <climits>

namespace tollivar {
namespace {

constexpr int kMostBytes = 24;
constexpr int kMostChanges = 3;
constexpr int kShownBytes = 2000;

// Pieces that upset a reader in different ways: some break the structure, \xff\xfe is not valid
// UTF-8, and 1e999 is beyond the range of a double.
constexpr std::array kOddBytes{"\"", "\\", "\n", ":", ",",   "-",  "0",        "9999999999", "[",
                               "}",  "<",  "&",  "'", "../", "%1", "\xff\xfe", "\\ud800",    "1e999"};

// Well-formed values that code may not expect at this place, such as INT_MAX + 1.0, the first
// whole number past an int.
QJsonArray OddValues() {
    return {QJsonValue::Null, true,          0,         -1,        15,  0.5,    INT_MAX,     INT_MIN,
            INT_MAX + 1.0,    -1e300,        "",        " ",       "7", "<b>🐻", "../../%1'", QString(5000, 'x'),
            QJsonArray(),     QJsonObject(), LLONG_MAX, LLONG_MIN, 3e38};
}

QJsonValue Parse(const QByteArray& data) {
    const QJsonDocument document = QJsonDocument::fromJson(data);
    // Undefined means that the data is not JSON, which Json takes as its sign to change bytes
    // instead.
    if (document.isNull()) return QJsonValue::Undefined;
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// A document cannot be a bare number or text, so the value is written inside a list.
QByteArray Write(const QJsonValue& value) {
    QJsonArray list;
    list.append(value);
    // Takes off the list's own brackets: [7] becomes 7.
    return QJsonDocument(list).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

}  // namespace

QByteArray Mutator::Bytes(QByteArray data) {
    const int at = Below(data.size());
    const int length = 1 + Below(kMostBytes);
    switch (Below(5)) {
        case 0: return data.remove(at, length);
        // Repeats a run from elsewhere in the data; it is shorter than asked where the data ends
        // first.
        case 1: return data.insert(at, data.mid(Below(data.size()), length));
        case 2: return data.insert(at, kOddBytes.at(Below(kOddBytes.size())));
        case 3: return data.left(at);
        default:
            if (!data.isEmpty()) data[at] = static_cast<char>(data[at] ^ (1 << Below(CHAR_BIT)));
            return data;
    }
}

QByteArray Mutator::Json(const QByteArray& data) {
    const QJsonValue value = Parse(data);
    return value.isUndefined() ? Bytes(data) : Write(Change(value));
}

QByteArray Mutator::Mutate(QByteArray data) {
    // Most changes keep the form, or hardly any would get past the parser.
    for (int left = 1 + Below(kMostChanges); left > 0; --left) data = OneIn(4) ? Bytes(data) : Json(data);
    return data;
}

QJsonValue Mutator::Change(const QJsonValue& value) {
    // toArray() is empty for anything but a list, so this also tests the type. One time in twelve
    // a filled list or object is not entered but replaced whole by an odd value.
    if (!value.toArray().isEmpty() && !OneIn(12)) return ChangeList(value);
    if (!value.toObject().isEmpty() && !OneIn(12)) return ChangeObject(value);
    if (value.isString() && !OneIn(3)) return QString::fromUtf8(Json(value.toString().toUtf8()));
    // A step of one carries a number at the edge of its range just over it.
    if (value.isDouble() && OneIn(3)) return value.toDouble() + (OneIn(2) ? 1 : -1);
    const QJsonArray odd = OddValues();
    return odd[Below(odd.size())];
}

QJsonValue Mutator::ChangeList(const QJsonValue& value) {
    QJsonArray list = value.toArray();
    const int at = Below(list.size());
    const int other = Below(list.size());
    // Seven times in ten the change goes deeper; the other cases drop, repeat or move an entry.
    switch (Below(10)) {
        case 0: list.removeAt(at); break;
        case 1: list.insert(other, list.at(at)); break;
        // The take leaves the list one shorter, so other may equal its new size, which insert
        // treats as appending.
        case 2: list.insert(other, list.takeAt(at)); break;
        default: list[at] = Change(list.at(at));
    }
    return list;
}

QJsonValue Mutator::ChangeObject(const QJsonValue& value) {
    QJsonObject object = value.toObject();
    const QStringList keys = object.keys();
    const QString& key = keys[Below(keys.size())];
    switch (Below(10)) {
        case 0: object.remove(key); break;
        // The old key stays, so the object gains a misspelt twin beside it.
        case 1: object.insert(QString::fromUtf8(Bytes(key.toUtf8())), object.value(key)); break;
        case 2: object.insert(key, object.value(keys[Below(keys.size())])); break;
        default: object.insert(key, Change(object.value(key)));
    }
    return object;
}

void ForEachRound(const std::function<void(Mutator&)>& play, int shortRun) {
    const int asked = qEnvironmentVariableIntValue("TOLLIVAR_ROUNDS");
    // A variable that is unset or not a number reads as 0 and leaves the short run in force.
    const int rounds = asked > 0 ? asked : shortRun;
    // HasFailure() also counts failures from earlier in the same test, after which no round is
    // played.
    for (int round = 0; round < rounds && !testing::Test::HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Mutator mutator(round);
        play(mutator);
    }
}

void ForEachMutation(const QByteArray& good, const std::function<void(const QByteArray&)>& check) {
    ForEachRound([&](Mutator& mutator) {
        const QByteArray mutation = mutator.Mutate(good);
        SCOPED_TRACE(mutation.left(kShownBytes).toStdString());
        check(mutation);
    });
}

}  // namespace tollivar
