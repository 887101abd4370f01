#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <tuple>

#include "engine/Lifetime.h"

namespace tollivar {

// Painted pictures kept on disk between runs, one file each, so that a picture that is slow to paint is painted once.
// It is only ever a help: a picture it cannot read, or a folder it cannot write, is painted again.
class PictureStore {
public:
    // The version must change whenever any picture could come out differently: the art, its painting or Qt.
    PictureStore(QString folder, QByteArray version, qint64 mostBytes);
    // The version is asked for when a picture is first kept or looked for, so that a start need not wait for it.
    PictureStore(QString folder, std::function<QByteArray()> version, qint64 mostBytes);

    // Null when the picture is missing or damaged; a damaged file is removed, so that the next Store rebuilds it.
    QImage Load(const QString& key);
    // Then removes the pictures used longest ago while the folder holds more than its bound.
    void Store(const QString& key, const QImage& image);

    // The files that the folder holds and their bytes, as the store knows them.
    qint64 Bytes();
    // Removes every picture it holds, and returns whether there was any. The store lends this to DiskRoom.
    bool Empty();

    // Of all of the game's art, the program that paints it and the version of Qt.
    static QByteArray ArtVersion();
    // The same with the art in another folder.
    static QByteArray ArtVersionOf(const QString& assets);

private:
    struct Kept {
        qint64 bytes;
        qint64 used;      // the file's time, in the ticks of the files' clock
        qint64 turn = 0;  // of its last use in this run, which orders uses within the clock's tick
        bool operator<(const Kept& other) const { return std::tie(used, turn) < std::tie(other.used, other.turn); }
    };

    const QByteArray& Version();
    QString FileOf(const QString& key);
    QByteArray Header(const QString& key, const QImage& image);
    void Forget(const QString& file);
    QHash<QString, Kept>& Index();
    void Use(const QString& file, qint64 bytes);

    QString folder_;
    std::function<QByteArray()> versionOf_;
    std::optional<QByteArray> version_;
    qint64 mostBytes_;
    std::optional<QHash<QString, Kept>> index_;  // read when first needed
    qint64 turns_ = 0;
    Lifetime lifetime_;
};

}  // namespace tollivar
