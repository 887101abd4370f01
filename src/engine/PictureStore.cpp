#include "engine/PictureStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QStandardPaths>
#include <algorithm>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <link.h>
#endif

#include "engine/DiskRoom.h"
#include "engine/GameData.h"

namespace tollivar {
namespace {

constexpr char kMagic[8] = {'T', 'L', 'V', 'P', 'I', 'C', '2', '\n'};
constexpr QLatin1String kSuffix{".picture"};
constexpr QLatin1String kPartSuffix{".part"};
// The magic, the width, height, format and bytes per line, the pixels' checksum and the key's length.
constexpr qint64 kFixedHeaderBytes = sizeof(kMagic) + 4 * 4 + 8 + 4;

constexpr quint64 kPrime = 0x100000001b3ULL;

// Word by word, which is quick enough to check a whole screen of pixels well within a frame.
quint64 Checksum(const uchar* bytes, qint64 size) {
    quint64 lanes[4] = {0x9e3779b97f4a7c15ULL, 0xc2b2ae3d27d4eb4fULL, 0x165667b19e3779f9ULL, 0x27d4eb2f165667c5ULL};
    qint64 at = 0;
    for (; at + 32 <= size; at += 32) {
        for (int lane = 0; lane < 4; ++lane) {
            quint64 word = 0;
            std::memcpy(&word, bytes + at + lane * 8, sizeof(word));
            lanes[lane] = (lanes[lane] ^ word) * kPrime;
            lanes[lane] ^= lanes[lane] >> 29;
        }
    }
    quint64 sum = static_cast<quint64>(size);
    for (const quint64 lane : lanes) sum = (sum ^ lane) * kPrime;
    for (; at < size; ++at) sum = (sum ^ bytes[at]) * kPrime;
    return sum ^ (sum >> 32);
}

// The shape is checked with the pixels: the same bytes read in another format are another picture.
quint64 ChecksumOf(const QImage& image) {
    quint64 sum = Checksum(image.constBits(), image.sizeInBytes());
    for (const qint64 shape :
         {qint64{image.width()}, qint64{image.height()}, qint64{image.format()}, qint64{image.bytesPerLine()}}) {
        sum = (sum ^ static_cast<quint64>(shape)) * kPrime;
    }
    return sum;
}

// What tells a file's versions apart without reading it: its name, size and times, and which file it is. Its status
// time changes with every write to it and cannot be set back, as the time of its last change can.
void AddFile(QCryptographicHash& hash, const QString& file) {
    hash.addData(file.toUtf8());
    struct stat status {};
    if (::stat(QFile::encodeName(file).constData(), &status) != 0) return;
    for (const auto number :
         {qint64(status.st_dev), qint64(status.st_ino), qint64(status.st_size), qint64(status.st_mtim.tv_sec),
          qint64(status.st_mtim.tv_nsec), qint64(status.st_ctim.tv_sec), qint64(status.st_ctim.tv_nsec)}) {
        hash.addData(' ' + QByteArray::number(number));
    }
}

QStringList FilesBelow(const QString& folder) {
    QStringList files;
    for (QDirIterator found(folder, QDir::Files, QDirIterator::Subdirectories); found.hasNext();) files << found.next();
    files.sort();
    return files;
}

void AddFolder(QCryptographicHash& hash, const QString& folder) {
    for (const QString& file : FilesBelow(folder)) AddFile(hash, file);
}

// The art is small enough to be read whole, so that no edit to it goes unseen, whatever it leaves of its times.
void AddFolderContent(QCryptographicHash& hash, const QString& folder) {
    for (const QString& file : FilesBelow(folder)) {
        hash.addData(file.toUtf8() + '\n');
        // A link to a pipe is listed too, and must not hold up the game.
        const int descriptor = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat status {};
        QFile content;
        if (descriptor >= 0 && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
            content.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            hash.addData(QByteArray::number(content.size()) + '\n');
            hash.addData(&content);
        } else if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
}

QStringList LoadedLibraries() {
    QStringList libraries;
#ifdef __linux__
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t /*size*/, void* found) {
            if (info->dlpi_name && *info->dlpi_name) static_cast<QStringList*>(found)->append(info->dlpi_name);
            return 0;
        },
        &libraries);
#endif
    libraries.sort();
    return libraries;
}

}  // namespace

PictureStore::PictureStore(QString folder, QByteArray version, qint64 mostBytes)
    : PictureStore(
          std::move(folder), [version = std::move(version)] { return version; }, mostBytes) {}

PictureStore::PictureStore(QString folder, std::function<QByteArray()> version, qint64 mostBytes)
    : folder_(std::move(folder)), versionOf_(std::move(version)), mostBytes_(mostBytes) {
    DiskRoom::Lend(lifetime_, [this] { return Empty(); });
}

const QByteArray& PictureStore::Version() {
    if (!version_) version_ = versionOf_();
    return *version_;
}

QString PictureStore::FileOf(const QString& key) {
    const QByteArray name = QCryptographicHash::hash(Version() + '\n' + key.toUtf8(), QCryptographicHash::Sha1);
    return folder_ + '/' + QString::fromLatin1(name.toHex()) + kSuffix;
}

QByteArray PictureStore::Header(const QString& key, const QImage& image) {
    const QByteArray fullKey = Version() + '\n' + key.toUtf8();
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.writeRawData(kMagic, sizeof(kMagic));
    out << qint32(image.width()) << qint32(image.height()) << qint32(image.format()) << qint32(image.bytesPerLine())
        << quint64(ChecksumOf(image)) << quint32(fullKey.size());
    out.writeRawData(fullKey.constData(), static_cast<int>(fullKey.size()));
    return header;
}

QImage PictureStore::Load(const QString& key) {
    const QString path = FileOf(key);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (QFileInfo::exists(path)) Forget(path);  // what stands in its place cannot be read
        return {};
    }

    QDataStream in(&file);
    char magic[sizeof(kMagic)] = {};
    qint32 width = 0, height = 0, format = 0, bytesPerLine = 0;
    quint64 checksum = 0;
    quint32 keyBytes = 0;
    in.readRawData(magic, sizeof(magic));
    in >> width >> height >> format >> bytesPerLine >> checksum >> keyBytes;
    const QByteArray fullKey = Version() + '\n' + key.toUtf8();
    // Both formats take four bytes a pixel, with nothing at the ends of the lines.
    const qint64 pixelBytes = qint64{bytesPerLine} * height;
    const auto isWhole = [&] {
        return in.status() == QDataStream::Ok && std::memcmp(magic, kMagic, sizeof(kMagic)) == 0 && width > 0 &&
               height > 0 && bytesPerLine == qint64{width} * 4 && qsizetype{keyBytes} == fullKey.size() &&
               (format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32) &&
               file.size() == kFixedHeaderBytes + keyBytes + pixelBytes && file.read(keyBytes) == fullKey;
    };
    QImage image = isWhole() ? QImage(width, height, static_cast<QImage::Format>(format)) : QImage();
    if (image.isNull() || image.sizeInBytes() != pixelBytes ||
        file.read(reinterpret_cast<char*>(image.bits()), pixelBytes) != pixelBytes || ChecksumOf(image) != checksum) {
        Forget(path);
        return {};
    }
    const qint64 bytes = file.size();
    file.close();
    Use(path, bytes);
    return image;
}

void PictureStore::Store(const QString& key, const QImage& image) {
    if (image.isNull()) return;
    const QByteArray header = Header(key, image);
    const qint64 bytes = header.size() + image.sizeInBytes();
    if (bytes > mostBytes_ || !QDir().mkpath(folder_)) return;

    // Written beside its place and then renamed over it, so that a write cut short leaves no half picture. A cache
    // needs no flush to the disk, which would hold up the frames: what a crash loses fails its checksum.
    const QString path = FileOf(key);
    const QString part = path + kPartSuffix;
    QFile file(part);
    const bool isWritten =
        file.open(QIODevice::WriteOnly) && file.write(header) == header.size() &&
        file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) == image.sizeInBytes();
    file.close();
    std::error_code failure;
    if (isWritten) std::filesystem::rename(part.toStdString(), path.toStdString(), failure);
    if (!isWritten || failure) {
        QFile::remove(part);
        return;
    }
    QHash<QString, Kept>& index = Index();
    Use(path, bytes);
    qint64 total = Bytes();
    while (total > mostBytes_) {
        const auto oldest = std::min_element(index.begin(), index.end());
        total -= oldest->bytes;
        QFile::remove(oldest.key());
        index.erase(oldest);
    }
}

// The time of its last use, kept as the file's, tells which pictures to let go first.
void PictureStore::Use(const QString& file, qint64 bytes) {
    // To the nanosecond, so that uses in quick succession keep their order for the next run too.
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code ignored;
    std::filesystem::last_write_time(file.toStdString(), now, ignored);
    if (index_) (*index_)[file] = {bytes, now.time_since_epoch().count(), ++turns_};
}

qint64 PictureStore::Bytes() {
    qint64 total = 0;
    for (const Kept& kept : Index()) total += kept.bytes;
    return total;
}

bool PictureStore::Empty() {
    QHash<QString, Kept>& index = Index();
    const bool hadAny = !index.isEmpty();
    for (const QString& file : index.keys()) QFile::remove(file);
    index.clear();
    return hadAny;
}

void PictureStore::Forget(const QString& file) {
    QFileInfo(file).isDir() ? QDir(file).removeRecursively() : QFile::remove(file);
    if (index_) index_->remove(file);
}

QHash<QString, PictureStore::Kept>& PictureStore::Index() {
    if (index_) return *index_;
    index_.emplace();
    for (const QFileInfo& file : QDir(folder_).entryInfoList(QDir::Files | QDir::Hidden)) {
        // A write that was cut short leaves only a file that is not a picture.
        if (!file.fileName().endsWith(kSuffix)) {
            QFile::remove(file.filePath());
            continue;
        }
        std::error_code unknown;
        const auto used = std::filesystem::last_write_time(file.filePath().toStdString(), unknown);
        (*index_)[file.filePath()] = {file.size(), unknown ? 0 : used.time_since_epoch().count()};
    }
    return *index_;
}

QByteArray PictureStore::ArtVersion() {
    return ArtVersionOf(GameDataPath("assets"));
}

QByteArray PictureStore::ArtVersionOf(const QString& assets) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(qVersion());
    // The program holds the painting of everything that is not a file of art, and its libraries draw it.
    AddFile(hash, QCoreApplication::applicationFilePath());
    for (const QString& library : LoadedLibraries()) AddFile(hash, library);
    AddFolderContent(hash, assets);
    // The emoji and the lettering come from the system's fonts: which of them are there, and which versions.
    hash.addData(QFontDatabase::families().join('\n').toUtf8());
    QStringList fontFolders = QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
    fontFolders << "/usr/share/fonts"
                << "/usr/local/share/fonts";
    fontFolders.removeDuplicates();
    for (const QString& folder : fontFolders) AddFolder(hash, folder);
    return hash.result().toHex();
}

}  // namespace tollivar
