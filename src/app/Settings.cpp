/*
 * Reads a JSON settings file into a Settings and refuses the whole file at the first thing it
 * cannot use. FromJson starts from the defaults and passes each key to Set, which finds the member
 * to write through two tables of member pointers, with FileNames handled apart. Failures leave
 * through Refuse as a SettingsError, so a caller never sees a half-filled Settings.
 */
#include "app/Settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>
#include <map>

#include "platform/Files.h"
#include "platform/StorageAccount.h"

namespace tollivar {
namespace {

// The pointer takes a plain function or a lambda without captures. The wanted text ends the
// sentence "KEY must be ...", so word it to fit.
struct TextRule {
    bool (*accepts)(const QString&);
    const char* wanted;
};

constexpr TextRule kAnyText{[](const QString&) { return true; }, "a text"};
constexpr TextRule kWebAddress{Http::IsWebAddress, "an http or https address"};
// Any scheme will do, so "mailto:" links pass too, while "www/page" has none and is refused.
constexpr TextRule kLink{[](const QString& text) { return !QUrl(text).scheme().isEmpty(); }, "a whole link"};
constexpr TextRule kConnectionString{[](const QString& text) { return StorageAccount::Parse(text).has_value(); },
                                     "a connection string with AccountName, a Base64 AccountKey and TableEndpoint"};
// The \z matches only at the very end, where $ would also let a final line break through.
constexpr TextRule kTableName{[](const QString& text) { return text.contains(QRegularExpression("^[\\w-]+\\z")); },
                              "a name of letters and digits"};

// Members that Settings inherits fit this pointer type as well, so one table can cover the base
// structs too.
struct TextField {
    QString Settings::*member;
    TextRule rule;
};

// A new text setting needs a member and a row here; Set and Names then pick it up. Keys match
// exactly, case included.
const std::map<QString, TextField> kTexts{
    {"ConnectionString", {&Settings::ConnectionString, kConnectionString}},
    {"TableName", {&Settings::TableName, kTableName}},
    {"mCheerPointsENDPOINT", {&Settings::mCheerPointsENDPOINT, kWebAddress}},
    {"mCheerRankingsENDPOINT", {&Settings::mCheerRankingsENDPOINT, kWebAddress}},
    {"iOSfile_on_web", {&Settings::iOSfile_on_web, kWebAddress}},
    {"Androidfile_on_web", {&Settings::Androidfile_on_web, kWebAddress}},
    {"Windowsfile_on_web", {&Settings::Windowsfile_on_web, kWebAddress}},
    {"Quizfile_on_web", {&Settings::Quizfile_on_web, kWebAddress}},
    {"Eventfile_on_web", {&Settings::Eventfile_on_web, kWebAddress}},
    {"SocialGraphURL", {&Settings::SocialGraphURL, kWebAddress}},
    {"SdkKey", {&Settings::SdkKey, kAnyText}},
    {"iOSBannerID", {&Settings::iOSBannerID, kAnyText}},
    {"iOSInterID", {&Settings::iOSInterID, kAnyText}},
    {"iOSRewardedID", {&Settings::iOSRewardedID, kAnyText}},
    {"AndroidBannerID", {&Settings::AndroidBannerID, kAnyText}},
    {"AndroidInterID", {&Settings::AndroidInterID, kAnyText}},
    {"AndroidRewardedID", {&Settings::AndroidRewardedID, kAnyText}},
    {"EasterEggArticleURL", {&Settings::EasterEggArticleURL, kLink}},
    {"PrivacyPolicyURL", {&Settings::PrivacyPolicyURL, kLink}},
    {"FundraisingURL", {&Settings::FundraisingURL, kLink}},
    {"VideoPlaylistURL", {&Settings::VideoPlaylistURL, kLink}},
    {"PhotoProfileURL", {&Settings::PhotoProfileURL, kLink}},
    {"ChallengeCode", {&Settings::ChallengeCode, kAnyText}},
    {"PlayForLoveCode", {&Settings::PlayForLoveCode, kAnyText}},
    {"ApexModeCode", {&Settings::ApexModeCode, kAnyText}},
    {"Badge68Code", {&Settings::Badge68Code, kAnyText}},
    {"Badge70Code", {&Settings::Badge70Code, kAnyText}},
    {"Badge71Code", {&Settings::Badge71Code, kAnyText}},
};

const std::map<QString, bool Settings::*> kSwitches{
    {"IsEnable", &Settings::IsEnable},
    {"IsAuroAuthenticate", &Settings::IsAuroAuthenticate},
    {"MobileNotificationsIsEnable", &Settings::MobileNotificationsIsEnable},
};

[[noreturn]] void Refuse(const QString& reason) {
    throw SettingsError(("settings: " + reason).toStdString());
}

void Require(bool holds, const QString& key, const QString& wanted) {
    if (!holds) Refuse(key + " must be " + wanted);
}

void SetText(Settings& settings, const QString& key, const QJsonValue& value) {
    const auto& [member, rule] = kTexts.at(key);
    // A value that is not a string also reads as empty here, so isString has to be checked before
    // an empty text is let through.
    const QString text = value.toString();
    Require(value.isString() && (text.isEmpty() || rule.accepts(text)), key, rule.wanted);
    // An empty text keeps the default: "TableName": "" leaves "tollivarTable" in place.
    if (!text.isEmpty()) settings.*member = text;
}

void Set(Settings& settings, const QString& key, const QJsonValue& value) {
    if (kTexts.contains(key)) {
        SetText(settings, key, value);
    } else if (kSwitches.contains(key)) {
        // There is no conversion: 1 and "true" are refused, where toBool alone would turn them
        // into false.
        Require(value.isBool(), key, "true or false");
        settings.*kSwitches.at(key) = value.toBool();
    } else if (key == "FileNames") {
        // The file's list replaces the default one instead of adding to it, and [] leaves no
        // names.
        settings.FileNames.clear();
        for (const QJsonValue name : value.toArray()) settings.FileNames << name.toString();
        // An entry that is not a string was added as an empty name, so this one check refuses both
        // ["a", 5] and ["a", ""]. A value that is not an array gave no names at all, hence
        // isArray.
        Require(value.isArray() && !settings.FileNames.contains(""), key, "a list of bundle names");
    } else {
        // A key may contain line breaks; simplified turns them into spaces and so keeps the
        // message on one line.
        Refuse("there is no setting named " + key.simplified());
    }
}

}  // namespace

QStringList Settings::Names() {
    // FileNames is in neither table, so it is named by hand, as any other special case in Set
    // would have to be.
    QStringList names{"FileNames"};
    for (const auto& [name, field] : kTexts) names << name;
    for (const auto& [name, member] : kSwitches) names << name;
    return names;
}

Settings Settings::Load(const QString& path) {
    if (path.isEmpty()) return {};
    const auto json = ReadFile(path);
    if (!json) Refuse("cannot read " + path);
    return FromJson(*json);
}

Settings Settings::FromJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        Refuse(QString("%1 on line %2").arg(error.errorString()).arg(json.left(error.offset).count('\n') + 1));
    }
    // An array at the top level is valid JSON too, so it gets past the parser and is stopped here.
    Require(document.isObject(), "the file", "a JSON object");

    Settings settings;
    const QJsonObject object = document.object();
    // The keys come sorted, so of several bad settings the first by name is reported, not the
    // first in the file.
    for (const QString& key : object.keys()) Set(settings, key, object[key]);
    return settings;
}

}  // namespace tollivar
