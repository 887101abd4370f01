#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <initializer_list>
#include <string>

namespace tollivar {

// The kinds of value in the save, and how each is encoded. The ids fill the <places> of a key's pattern in order.
using KeyIds = std::initializer_list<int>;

struct IntKey {
    const char* pattern;
    int fallback = 0;

    int Load(KeyIds ids = {}) const;
    void Save(int value, KeyIds ids = {}) const;
    void Add(int amount, KeyIds ids = {}) const;   // stops at the limits of int
    void Less(int amount, KeyIds ids = {}) const;  // stops at 0
};

// An int that picks from a table: anything outside fallback..highest reads as the fallback.
struct IndexKey {
    const char* pattern;
    int fallback;
    int highest;

    int Load(KeyIds ids = {}) const;
    void Save(int value, KeyIds ids = {}) const;
};

// Set when the stored int is 1.
struct FlagKey {
    const char* pattern;
    bool fallback = false;

    bool Load(KeyIds ids = {}) const;
    void Save(bool value, KeyIds ids = {}) const;
};

// Set when the stored int is not 0.
struct NonZeroFlagKey {
    const char* pattern;
    bool fallback = false;

    bool Load(KeyIds ids = {}) const;
    void Save(bool value, KeyIds ids = {}) const;
};

struct StringKey {
    const char* pattern;

    QString Load() const;
    void Save(const QString& value) const;
};

// A local date and time. A missing one is long past, so every cool-down has run out.
struct DateTimeKey {
    static constexpr const char* kFormat = "yyyy'##'MM'##'dd' 'HH'*'mm'*'ss";

    const char* pattern;
    int fallbackYear = 2018;

    QDateTime Load(KeyIds ids = {}) const;
    void Save(const QDateTime& value, KeyIds ids = {}) const;

    static QString Format(const QDateTime& value);
    static QDateTime Parse(const QString& text);  // invalid when the text is not in the format
};

// The JSON text of a record.
struct RecordKey {
    const char* pattern;

    // Hands the text, if any, to the parser. A text that it refuses is copied to "<key>_UNREADABLE" (then "…_2" and
    // so on), so that the record which replaces it destroys nothing.
    void Load(const std::function<bool(const QString&)>& parse, KeyIds ids = {}) const;
    void Save(const QString& text, KeyIds ids = {}) const;
};

}  // namespace tollivar
