/*
 * Turns the JSON tables into pictures known by path, and a figure's rows into one flat doll. The
 * constructor reads the rig first, because adding a picture looks up its frame there. Figures stay
 * as rows in the picture until Assemble lays them over the defaults.
 */
#include "art/DollTable.h"

#include <QFile>
#include <QJsonDocument>

#include "engine/Journal.h"
#include "state/CandidateManager.h"

namespace tollivar {
namespace {

// Which frame and which of the candidate's rows make a picture: "locked" shows the portrait row in
// the silhouette frame, as Candidate/locked_0 for the first candidate.
struct CandidatePicture {
    const char* name;
    const char* frame;
    const char* row;
};
constexpr CandidatePicture kCandidatePictures[] = {
    {"portrait", "figure", "portrait"}, {"win", "figure", "win"},     {"lose", "figure", "lose"},
    {"out", "figure", "out"},           {"cheer", "figure", "cheer"}, {"locked", "silhouette", "portrait"},
    {"icon", "icon", "bust"},           {"rect", "card", "bust"},     {"icon_locked", "lockedIcon", "bust"},
    {"poster", "poster", "portrait"},
};

// A file that cannot be read or parsed is logged and counts as an empty table.
QJsonObject ReadTable(const QString& file) {
    QFile source(file);
    source.open(QIODevice::ReadOnly);
    QJsonParseError error;
    const QJsonDocument table = QJsonDocument::fromJson(source.readAll(), &error);
    if (table.isNull()) Log(file + ": " + error.errorString());
    return table.object();
}

// Replaces whole values; nested objects and lists are not merged.
void Overlay(QJsonObject& doll, const QJsonObject& row) {
    for (auto entry = row.begin(); entry != row.end(); ++entry) doll[entry.key()] = entry.value();
}

}  // namespace

DollTable::DollTable(const QString& folder) : rig_(ReadTable(folder + "/rig.json")) {
    const QJsonArray candidates = ReadTable(folder + "/candidates.json").value("candidates").toArray();
    for (int id = 0; id < candidates.size(); ++id) AddCandidate(id, candidates[id].toObject());
    AddPublic(ReadTable(folder + "/public.json"));
}

void DollTable::Add(const QString& path, const QString& frame, std::vector<DollRows> figures) {
    pictures_[path] = {LookUp("frames", frame), std::move(figures)};
}

// The candidate's position in the file is the id, so reordering the file changes both the paths
// and the jacket colours taken from CandidateManager.
void DollTable::AddCandidate(int id, const QJsonObject& candidate) {
    QJsonObject look = candidate["look"].toObject();
    look["jacket"] = CandidateManager::GetCandidateDefaultValue(id).color.name();
    look["number"] = QString::number(id + 1);

    for (const auto& [name, frame, row] : kCandidatePictures) {
        Add(QString("Candidate/%1_%2").arg(name).arg(id), frame, {DollRows{look, row, candidate[row].toObject()}});
    }
    int number = 0;
    for (const QJsonValue row : candidate["waiting"].toArray()) {
        // Here both numbers count from 1: the first waiting picture of id 0 is waitask_avatar1_1.
        Add(QString("AvatarWaitask/waitask_avatar%1_%2").arg(id + 1).arg(++number), "figure", {DollRows{look, row}});
    }
}

void DollTable::AddPublic(const QJsonObject& table) {
    const QJsonArray sets = table["asking"].toArray();
    for (int set = 0; set < sets.size(); ++set) {
        int number = 0;
        for (const QJsonValue person : sets[set].toArray()) {
            Add(QString("AskingPeople/asking_%1/%2").arg(set).arg(number++), "asking", {DollRows{"ask", person}});
        }
    }
    const QJsonArray voters = table["voters"].toArray();
    for (int number = 0; number < voters.size(); ++number) {
        Add(QString("Voting/character_%1").arg(number), "fullLength", {DollRows{"vote", voters[number]}});
    }
    const QJsonArray crowds = table["crowds"].toArray();
    for (int number = 0; number < crowds.size(); ++number) {
        std::vector<DollRows> figures;
        for (const QJsonValue person : crowds[number].toArray()) figures.push_back({person});
        Add(QString("Stage/crowd_%1").arg(number), "crowd", std::move(figures));
    }
}

// An absent name quietly gives an empty object; a name that the rig does not have gives one too,
// but is logged.
QJsonObject DollTable::LookUp(const QString& section, const QJsonValue& name) const {
    if (name.isUndefined()) return {};
    const QJsonValue found = rig_[section][name.toString()];
    if (!found.isObject()) Log(QString("No \"%1\" among the dolls' %2").arg(name.toString(), section));
    return found.toObject();
}

// Later rows win over earlier ones. Within a row its own entries win over its act, the act over
// the role, and the role over the animal.
QJsonObject DollTable::Assemble(const DollRows& rows) const {
    QJsonObject doll = rig_["defaults"].toObject();
    for (const QJsonValue value : rows) {
        // A bare name is short for {"act": name}.
        const QJsonObject row = value.isString() ? QJsonObject{{"act", value}} : value.toObject();
        Overlay(doll, LookUp("animals", row["animal"]));
        Overlay(doll, LookUp("roles", row["role"]));
        Overlay(doll, LookUp("acts", row["act"]));
        Overlay(doll, row);
    }
    // The face and arms wait until the rows are done, since a later row may still change which
    // ones are named. The face goes underneath, so entries already on the doll, defaults included,
    // win over it.
    QJsonObject assembled = LookUp("faces", doll.value("face"));
    Overlay(assembled, doll);
    assembled["leftArm"] = LookUp("arms", doll.value("arms").toArray().at(0));
    assembled["rightArm"] = LookUp("arms", doll.value("arms").toArray().at(1));
    return assembled;
}

}  // namespace tollivar
