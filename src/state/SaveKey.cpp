/*
 * Reads and writes the typed keys of the save through the one PreferenceStore. Each call builds
 * the full name from the key's pattern and ids, and the index and flag kinds then go through
 * IntKey, adding their own reading of the stored int. Values that cannot be used are logged and
 * replaced by a default on loading, not on saving.
 */
#include "state/SaveKey.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Journal.h"
#include "platform/PreferenceStore.h"

namespace tollivar {
namespace {

PreferenceStore& Store() {
    return *PreferenceStore::instance;
}

// Copies the pattern up to each place and puts the next id there:
// "QUIZANALYSIS_<candidate>_<question>_<answer>" with {2, 15, 1} gives "QUIZANALYSIS_2_15_1". Pass
// exactly one id for each place.
std::string Name(std::string_view pattern, KeyIds ids) {
    std::string name;
    for (const int id : ids) {
        name += pattern.substr(0, pattern.find('<'));
        name += std::to_string(id);
        pattern.remove_prefix(pattern.find('>') + 1);
    }
    return name += pattern;
}

// Takes 64 bits so that the caller's sum cannot overflow before it is clamped to int.
int AtLeast(int lowest, std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, lowest, std::numeric_limits<int>::max()));
}

void LogUnreadable(const std::string& name) {
    Log(QString("The saved %1 is not valid; using its default").arg(name.c_str()));
}

// Passing the text as the fallback makes a free name compare equal, and so does a name that
// already holds this text. The same bad record therefore takes up one copy, however often it is
// loaded.
void KeepAside(const std::string& name, const QString& text) {
    std::string side = name + "_UNREADABLE";
    for (int number = 2; Store().GetString(side, text) != text; ++number) {
        side = name + "_UNREADABLE_" + std::to_string(number);
    }
    Store().SetString(side, text);
}

}  // namespace

int IntKey::Load(KeyIds ids) const {
    return Store().GetInt(Name(pattern, ids), fallback);
}

void IntKey::Save(int value, KeyIds ids) const {
    Store().SetInt(Name(pattern, ids), value);
}

void IntKey::Add(int amount, KeyIds ids) const {
    Save(AtLeast(std::numeric_limits<int>::min(), std::int64_t{Load(ids)} + amount), ids);
}

// Taking 8 from 5 stores 0.
void IntKey::Less(int amount, KeyIds ids) const {
    Save(AtLeast(0, std::int64_t{Load(ids)} - amount), ids);
}

int IndexKey::Load(KeyIds ids) const {
    const int value = IntKey{pattern, fallback}.Load(ids);
    if (value >= fallback && value <= highest) return value;
    LogUnreadable(Name(pattern, ids));
    return fallback;
}

// Stores the value unchecked; the range is applied by Load.
void IndexKey::Save(int value, KeyIds ids) const {
    IntKey{pattern}.Save(value, ids);
}

bool FlagKey::Load(KeyIds ids) const {
    return IntKey{pattern, fallback}.Load(ids) == 1;
}

void FlagKey::Save(bool value, KeyIds ids) const {
    IntKey{pattern}.Save(value, ids);
}

// A stored 2 is set here but not set for a FlagKey.
bool NonZeroFlagKey::Load(KeyIds ids) const {
    return IntKey{pattern, fallback}.Load(ids) != 0;
}

void NonZeroFlagKey::Save(bool value, KeyIds ids) const {
    IntKey{pattern}.Save(value, ids);
}

QString StringKey::Load() const {
    return Store().GetString(pattern);
}

void StringKey::Save(const QString& value) const {
    Store().SetString(pattern, value);
}

QDateTime DateTimeKey::Load(KeyIds ids) const {
    const std::string name = Name(pattern, ids);
    // A missing key goes to the default without a log entry; one that is present but does not
    // parse is logged first.
    if (Store().HasKey(name)) {
        if (QDateTime value = Parse(Store().GetString(name)); value.isValid()) return value;
        LogUnreadable(name);
    }
    return {QDate(fallbackYear, 6, 23), QTime(18, 56, 37)};
}

void DateTimeKey::Save(const QDateTime& value, KeyIds ids) const {
    Store().SetString(Name(pattern, ids), Format(value));
}

QString DateTimeKey::Format(const QDateTime& value) {
    return value.toLocalTime().toString(kFormat);
}

QDateTime DateTimeKey::Parse(const QString& text) {
    return QDateTime::fromString(text, kFormat);
}

void RecordKey::Load(const std::function<bool(const QString&)>& parse, KeyIds ids) const {
    const std::string name = Name(pattern, ids);
    const QString text = Store().GetString(name);
    // An empty text counts as no record and never reaches the parser.
    if (text.isEmpty() || parse(text)) return;
    LogUnreadable(name);
    KeepAside(name, text);
}

void RecordKey::Save(const QString& text, KeyIds ids) const {
    Store().SetString(Name(pattern, ids), text);
}

}  // namespace tollivar
