/*
 * Reads, writes and fingerprints the prefs table of a save, where each value is handled as either
 * a 64-bit integer or text.
 */
#include "monkey/SaveFile.h"

#include <QCryptographicHash>
#include <utility>

namespace tollivar {

SaveFile::Contents SaveFile::Read() {
    Contents contents;
    database_.Query("SELECT key, value FROM prefs", {}, [&](const Database::Row& row) {
        contents[row.Text(0)] = row.IsInteger(1) ? Database::Parameter(row.Integer(1)) : row.Text(1);
    });
    return contents;
}

void SaveFile::Write(const QString& key, const Database::Parameter& value) {
    database_.Run("REPLACE INTO prefs VALUES(?, ?)", {key, value});
}

QByteArray SaveFile::Fingerprint() {
    QCryptographicHash hash(QCryptographicHash::Md5);
    // The map yields its keys in sorted order, so the order of the rows does not matter. The
    // number 5 and the text "5" hash alike.
    for (const auto& [key, value] : Read()) hash.addData((key + '=' + TextOf(value) + '\n').toUtf8());
    return hash.result().toHex();
}

bool SaveFile::HasChanged() {
    const std::int64_t before = version_;
    // SQLite changes this number for commits by other connections, not for our own. Starting from
    // -1 makes the first call report a change.
    database_.Query("PRAGMA data_version", {}, [this](const Database::Row& row) { version_ = row.Integer(0); });
    return version_ != before;
}

QString TextOf(const Database::Parameter& value) {
    const auto* text = std::get_if<QString>(&value);
    return text ? *text : QString::number(std::get<std::int64_t>(value));
}

}  // namespace tollivar
