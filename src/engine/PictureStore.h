#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <tuple>

#include "engine/Lifetime.h"

namespace tollivar {

// Painted pictures kept on disk between runs, one file each, so that a picture that is slow to paint is painted once.
// It is only ever a help: a picture it cannot read, or a folder it cannot write, is painted again. Nor does it cost
// more than that, whatever the disk holds. It opens, writes and removes only regular files of its own: a picture's is
// named by 40 hex digits and `.picture`, and while it is written, by that, the process's id and `.part`, with a number
// before `.part` when something else stands there; its earlier versions put `.part` after the picture's name alone. It
// touches nothing of any other name, follows no link that its folder holds, goes into no folder but its own, waits on
// no pipe and reads no file larger than its bound.
class PictureStore {
public:
    // The version must change whenever any picture could come out differently: the art, its painting or Qt. Nothing is
    // written while the disk that holds the folder has less than `spareBytes` free, and the pictures used longest ago
    // are let go until it has again: here, and whenever a picture is kept.
    PictureStore(QString folder, QByteArray version, qint64 mostBytes, qint64 spareBytes);
    // The version is asked for when a picture is first kept or looked for, so that a start need not wait for it.
    PictureStore(QString folder, std::function<QByteArray()> version, qint64 mostBytes, qint64 spareBytes);

    // Null when the picture is missing or damaged, or not of the size asked for, if one is; such a file is removed, so
    // that the next Store rebuilds it.
    QImage Load(const QString& key, QSize pixels = {});
    // First lets the pictures used longest ago go while the folder would hold more than its bound or the disk would be
    // left short of its spare room; keeps nothing, and lets none go for it, if even all of them would not be enough.
    void Store(const QString& key, const QImage& image);

    // The bytes that the pictures in the folder count against its bound, as the store knows them.
    qint64 Bytes();
    // Removes every picture it holds, and returns whether there was any. The store lends this to DiskRoom.
    bool Empty();

    // Of all of the game's art, the program that paints it, the libraries that it starts with and those that Qt may
    // load later, Qt itself and the fonts. It comes out the same in every run of one program on one system, whenever
    // it is first asked for and whatever the run has loaded by then.
    static QByteArray ArtVersion();
    // The same with the art in another folder.
    static QByteArray ArtVersionOf(const QString& assets);

private:
    struct Kept {
        qint64 bytes;     // counted against the bound: its size, or what it takes on the disk where that is less
        qint64 freed;     // what letting it go would give back to the disk
        qint64 used;      // the file's time in nanoseconds since 1970, or the lowest of all for a time yet to come
        qint64 turn = 0;  // of its last use in this run, which orders uses within the clock's tick
        bool operator<(const Kept& other) const { return std::tie(used, turn) < std::tie(other.used, other.turn); }
    };
    struct Disk {
        qint64 freeBytes;
        qint64 blockBytes;
        // What would be free once a file of `bytes` took its blocks.
        qint64 RoomFor(qint64 bytes) const;
    };

    const QByteArray& Version();
    QByteArray FileOf(const QString& key);
    QByteArray Header(const QString& key, const QImage& image);
    // The disk that holds the folder, or the nearest folder above it while it is not there yet, as it is now.
    std::optional<Disk> DiskNow() const;
    // Lets the pictures used longest ago go until `bytes` more fit within the bound and leave the disk its spare room,
    // and returns whether they do. When they could not, it lets go only what the bound and the spare room need.
    bool MakeRoom(int folder, qint64 bytes);
    void Forget(int folder, const QByteArray& file);
    static Kept KeptOf(const struct stat& info, qint64 used, qint64 turn);
    // Dates the open file now, which tells which pictures to let go first.
    void Use(int file, const QByteArray& name, const struct stat& info);
    QHash<QByteArray, Kept>& Index();
    QHash<QByteArray, Kept>& Index(int folder);

    QString folder_;
    std::function<QByteArray()> versionOf_;
    std::optional<QByteArray> version_;
    qint64 mostBytes_;
    qint64 spareBytes_;
    std::optional<QHash<QByteArray, Kept>> index_;  // read when first needed
    qint64 turns_ = 0;
    Lifetime lifetime_;
};

}  // namespace tollivar
