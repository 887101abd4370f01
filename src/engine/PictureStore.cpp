#include "engine/PictureStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <limits>

#include "engine/DiskRoom.h"

namespace tollivar {
namespace {

constexpr char kMagic[8] = {'T', 'L', 'V', 'P', 'I', 'C', '2', '\n'};
constexpr QByteArrayView kSuffix{".picture"};
constexpr QByteArrayView kPartSuffix{".part"};
// The magic, the width, height, format and bytes per line, the pixels' checksum and the key's length.
constexpr qint64 kFixedHeaderBytes = sizeof(kMagic) + 4 * 4 + 8 + 4;
// The names a picture's writer tries for its part file, one after another, while something else stands in the way.
constexpr int kPartAttempts = 4;
#ifdef __linux__
constexpr qint64 kMostProcessId = (qint64{1} << 22) - 1;  // the most that the kernel can be set to give
#else
constexpr qint64 kMostProcessId = std::numeric_limits<pid_t>::max();
#endif

constexpr quint64 kPrime = 0x100000001b3ULL;

// A file open until it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.Release()) {}
    Fd& operator=(Fd&& other) noexcept {
        if (fd_ >= 0) close(fd_);
        fd_ = other.Release();
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) close(fd_);
    }

    explicit operator bool() const { return fd_ >= 0; }
    operator int() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }
    // Whether everything written reached the file, as far as closing can tell.
    bool Close() { return close(Release()) == 0; }

private:
    int fd_;
};

// The folder may be reached through a link, as one made to share it: only what it holds is never followed.
Fd OpenFolder(const QString& folder) {
    return Fd(open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

bool IsHex(QByteArrayView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                          [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool IsPictureName(QByteArrayView name) {
    return name.size() == 40 + kSuffix.size() && name.endsWith(kSuffix) && IsHex(name.first(40));
}

// A number as the store writes it: in decimal, with no leading zero, from `least` to `most`.
std::optional<qint64> NumberIn(QByteArrayView text, qint64 least, qint64 most) {
    const bool isWritten = !text.isEmpty() && text.size() <= 18 && text.front() != '0' &&
                           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const qint64 number = isWritten ? text.toLongLong() : 0;
    return isWritten && number >= least && number <= most ? std::optional(number) : std::nullopt;
}

// A picture's part file is named by the picture's name, the writer's id, the number of the attempt after the first,
// and `.part`. The store's earlier versions named it by the picture's name and `.part` alone, and such a leftover has
// no writer: 0. No other name is the store's, and it has none.
std::optional<qint64> WriterOfPart(QByteArrayView name) {
    constexpr qsizetype kPictureName = 40 + kSuffix.size();
    if (name.size() < kPictureName + kPartSuffix.size() || !IsPictureName(name.first(kPictureName)) ||
        !name.endsWith(kPartSuffix)) {
        return std::nullopt;
    }
    QByteArrayView writer = name.sliced(kPictureName).chopped(kPartSuffix.size());
    if (writer.isEmpty()) return 0;
    if (!writer.startsWith('.')) return std::nullopt;
    writer = writer.sliced(1);
    if (const qsizetype dot = writer.indexOf('.'); dot >= 0) {
        if (!NumberIn(writer.sliced(dot + 1), 1, kPartAttempts - 1)) return std::nullopt;
        writer.truncate(dot);
    }
    return NumberIn(writer, 1, kMostProcessId);
}

QByteArray PartName(const QByteArray& picture, int attempt) {
    return picture + '.' + QByteArray::number(getpid()) + (attempt ? '.' + QByteArray::number(attempt) : "") +
           kPartSuffix.toByteArray();
}

// Whether a process other than this one, and still running, wrote the part file, and so may be writing it now.
bool IsAnotherRunningWriters(qint64 writer) {
    return writer > 0 && writer != getpid() && (kill(static_cast<pid_t>(writer), 0) == 0 || errno != ESRCH);
}

// A time too far off to count so finely counts as the furthest that can be: one ahead, as yet to come.
qint64 Nanoseconds(const timespec& time) {
    constexpr qint64 kBillion = 1'000'000'000;
    constexpr qint64 kLatest = std::numeric_limits<qint64>::max(), kEarliest = std::numeric_limits<qint64>::min();
    if (time.tv_sec > kLatest / kBillion - 1) return kLatest;
    if (time.tv_sec < kEarliest / kBillion + 1) return kEarliest;
    return qint64{time.tv_sec} * kBillion + time.tv_nsec;
}

// What a file takes on the disk. A sparse file takes less than its size.
qint64 TakenBytes(const struct stat& info) {
    return qint64{info.st_blocks} * 512;
}

timespec Now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

// The whole of `size` bytes, through as many calls as the system needs: false when one fails or the file ends.
template <class Bytes, class Transfer>
bool TransferAll(int file, Bytes* bytes, qint64 size, Transfer transfer) {
    while (size > 0) {
        const ssize_t moved = transfer(file, bytes, static_cast<size_t>(std::min<qint64>(size, qint64{1} << 30)));
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) return false;
        bytes += moved;
        size -= moved;
    }
    return true;
}

bool ReadAll(int file, char* bytes, qint64 size) {
    return TransferAll(file, bytes, size, ::read);
}

bool WriteAll(int file, const char* bytes, qint64 size) {
    return TransferAll(file, bytes, size, ::write);
}

// A write past the limit on a file's size fails instead of ending the game: the picture is only painted again.
class SizeLimitSpared {
public:
    SizeLimitSpared() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &previous_);
    }
    SizeLimitSpared(const SizeLimitSpared&) = delete;
    SizeLimitSpared& operator=(const SizeLimitSpared&) = delete;
    ~SizeLimitSpared() { sigaction(SIGXFSZ, &previous_, nullptr); }

private:
    struct sigaction previous_ {};
};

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

}  // namespace

PictureStore::PictureStore(QString folder, QByteArray version, qint64 mostBytes, qint64 spareBytes)
    : PictureStore(
          std::move(folder), [version = std::move(version)] { return version; }, mostBytes, spareBytes) {}

PictureStore::PictureStore(QString folder, std::function<QByteArray()> version, qint64 mostBytes, qint64 spareBytes)
    : folder_(std::move(folder)), versionOf_(std::move(version)), mostBytes_(mostBytes), spareBytes_(spareBytes) {
    DiskRoom::Lend(lifetime_, [this] { return Empty(); });
    // A start only asks the disk its room, and reads the folder only when it must give some back.
    if (const std::optional<Disk> disk = DiskNow(); disk && disk->freeBytes < spareBytes_) {
        if (const Fd opened = OpenFolder(folder_); opened) MakeRoom(opened, 0);
    }
}

const QByteArray& PictureStore::Version() {
    if (!version_) version_ = versionOf_();
    return *version_;
}

QByteArray PictureStore::FileOf(const QString& key) {
    return QCryptographicHash::hash(Version() + '\n' + key.toUtf8(), QCryptographicHash::Sha1).toHex() +
           kSuffix.toByteArray();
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

QImage PictureStore::Load(const QString& key, QSize pixels) {
    const Fd folder = OpenFolder(folder_);
    if (!folder) return {};
    const QByteArray name = FileOf(key);
    // Only a regular file is opened at all, and so that it can neither block nor lead elsewhere if it was swapped.
    struct stat info {};
    if (fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) return {};
    const Fd file(S_ISREG(info.st_mode) && info.st_size <= mostBytes_
                      ? openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)
                      : -1);
    if (!file || fstat(file, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > mostBytes_) {
        Forget(folder, name);
        return {};
    }

    // The header is checked against the key, the size asked for and the file's own size before any pixel is read.
    const QByteArray fullKey = Version() + '\n' + key.toUtf8();
    QByteArray header(kFixedHeaderBytes + fullKey.size(), Qt::Uninitialized);
    const auto field = [&](qsizetype at) { return qFromBigEndian<qint32>(header.constData() + at); };
    const bool isHeaderRead = ReadAll(file, header.data(), header.size());
    const qint32 width = isHeaderRead ? field(8) : 0, height = isHeaderRead ? field(12) : 0;
    const qint32 format = isHeaderRead ? field(16) : 0, bytesPerLine = isHeaderRead ? field(20) : 0;
    const quint64 checksum = isHeaderRead ? qFromBigEndian<quint64>(header.constData() + 24) : 0;
    // Both formats take four bytes a pixel, with nothing at the ends of the lines.
    const qint64 pixelBytes = qint64{bytesPerLine} * height;
    const bool isWhole = isHeaderRead && std::memcmp(header.constData(), kMagic, sizeof(kMagic)) == 0 && width > 0 &&
                         height > 0 && (pixels.isEmpty() || QSize(width, height) == pixels) &&
                         bytesPerLine == qint64{width} * 4 &&
                         (format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32) &&
                         qsizetype{qFromBigEndian<quint32>(header.constData() + 32)} == fullKey.size() &&
                         header.sliced(kFixedHeaderBytes) == fullKey && info.st_size == header.size() + pixelBytes;
    QImage image = isWhole ? QImage(width, height, static_cast<QImage::Format>(format)) : QImage();
    if (image.isNull() || image.sizeInBytes() != pixelBytes ||
        !ReadAll(file, reinterpret_cast<char*>(image.bits()), pixelBytes) || ChecksumOf(image) != checksum) {
        Forget(folder, name);
        return {};
    }
    Use(file, name, info);
    return image;
}

void PictureStore::Store(const QString& key, const QImage& image) {
    if (image.isNull()) return;
    const QByteArray header = Header(key, image);
    const qint64 bytes = header.size() + image.sizeInBytes();
    if (bytes > mostBytes_) return;
    Fd folder = OpenFolder(folder_);
    if (!folder) {
        // Not even the folder is made on a disk without room to spare.
        const std::optional<Disk> disk = DiskNow();
        if (!disk || disk->RoomFor(bytes) < spareBytes_ || !QDir().mkpath(folder_)) return;
        folder = OpenFolder(folder_);
        if (!folder) return;
    }
    const QByteArray name = FileOf(key);
    if (Index(folder).contains(name)) Forget(folder, name);
    if (!MakeRoom(folder, bytes)) return;

    // Written beside its place and then renamed over it, so that a write cut short leaves no half picture. A cache
    // needs no flush to the disk, which would hold up the frames: what a crash loses fails its checksum. Each write
    // has a file of its own, made new, so that neither another copy of the game nor whatever stands in the way can
    // come between: a copy that shares the folder leaves the part files of a process that still runs be.
    const SizeLimitSpared spared;
    QByteArray part;
    Fd file;
    for (int attempt = 0; attempt < kPartAttempts && !file; ++attempt) {
        part = PartName(name, attempt);
        for (int tries = 0; tries < 2 && !file; ++tries) {
            constexpr int kNew = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
            if (const int made = openat(folder, part.constData(), kNew, 0666); made >= 0) {
                file = Fd(made);
            } else if (errno == EEXIST) {
                Forget(folder, part);
            } else {
                return;
            }
        }
    }
    if (!file) return;
    struct stat written {};
    bool isWritten = WriteAll(file, header.constData(), header.size()) &&
                     WriteAll(file, reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) &&
                     fstat(file, &written) == 0;
    if (isWritten) Use(file, name, written);
    isWritten = file.Close() && isWritten;
    if (!isWritten || renameat(folder, part.constData(), folder, name.constData()) != 0) {
        unlinkat(folder, part.constData(), 0);
        if (index_) index_->remove(name);
        return;
    }
    MakeRoom(folder, 0);
}

// The time of its last use, kept as the file's, tells which pictures to let go first.
void PictureStore::Use(int file, const QByteArray& name, const struct stat& info) {
    // To the nanosecond, so that uses in quick succession keep their order for the next run too.
    const timespec now = Now();
    const timespec times[2] = {now, now};
    futimens(file, times);
    if (index_) (*index_)[name] = KeptOf(info, Nanoseconds(now), ++turns_);
}

// A file counts against the bound for what it takes on the disk where that is less than its size, as a sparse one
// does. Letting it go gives back what it takes, and nothing while another name leads to what it holds.
PictureStore::Kept PictureStore::KeptOf(const struct stat& info, qint64 used, qint64 turn) {
    const qint64 taken = TakenBytes(info);
    return {std::min<qint64>(info.st_size, taken), info.st_nlink == 1 ? taken : 0, used, turn};
}

qint64 PictureStore::Disk::RoomFor(qint64 bytes) const {
    return freeBytes - (bytes + blockBytes - 1) / blockBytes * blockBytes;
}

std::optional<PictureStore::Disk> PictureStore::DiskNow() const {
    for (QString at = QDir(folder_).absolutePath();; at = QFileInfo(at).path()) {
        struct statvfs disk {};
        if (statvfs(QFile::encodeName(at), &disk) == 0) {
            const qint64 block = disk.f_frsize > 0 ? qint64(disk.f_frsize) : qint64(disk.f_bsize);
            return Disk{qint64(disk.f_bavail) * block, std::max<qint64>(block, 1)};
        }
        if ((errno != ENOENT && errno != ENOTDIR) || QFileInfo(at).path() == at) return std::nullopt;
    }
}

// The room that letting pictures go gives back is measured before it is counted on, as a file may give back less of
// the disk than it says. Only a picture that could fit once all the others went is made room for: for one that could
// not, pictures go only as far as the bound, or the spare room of a disk that is already short of it, needs.
bool PictureStore::MakeRoom(int folder, qint64 bytes) {
    QHash<QByteArray, Kept>& index = Index(folder);
    std::optional<Disk> disk = DiskNow();
    qint64 total = Bytes();
    bool canFit = disk.has_value();
    if (canFit && disk->RoomFor(bytes) < spareBytes_) {
        qint64 freeable = 0;
        for (const Kept& kept : index) freeable += kept.freed;
        canFit = disk->RoomFor(bytes) + freeable >= spareBytes_;
    }
    const qint64 wanted = canFit ? bytes : 0;
    // What the pictures let go would give back is counted only until the room is measured again.
    qint64 room = disk ? disk->RoomFor(wanted) : 0;
    // A disk whose room is unknown is only kept within the bound: nothing is written there.
    const auto fits = [&] { return total + wanted <= mostBytes_ && (!disk || room >= spareBytes_); };
    // A disk that gives back nothing for what goes, as while another program holds the files open, is given no more.
    int fruitless = 0;
    qint64 measured = room;
    while (!fits() && !index.isEmpty() && fruitless < 2) {
        const auto oldest = std::min_element(index.begin(), index.end());
        total -= oldest->bytes;
        room += oldest->freed;
        unlinkat(folder, oldest.key().constData(), 0);
        index.erase(oldest);
        if (disk && fits()) {
            disk = DiskNow();
            room = disk ? disk->RoomFor(wanted) : 0;
            fruitless = room > measured ? 0 : fruitless + 1;
            measured = room;
        }
    }
    return canFit && disk && disk->RoomFor(bytes) >= spareBytes_ && total + bytes <= mostBytes_;
}

qint64 PictureStore::Bytes() {
    qint64 total = 0;
    for (const Kept& kept : Index()) total += kept.bytes;
    return total;
}

// Read afresh, so that what another copy of the game kept goes too.
bool PictureStore::Empty() {
    const Fd folder = OpenFolder(folder_);
    if (!folder) return false;
    index_.reset();
    QHash<QByteArray, Kept>& index = Index(folder);
    const bool hadAny = !index.isEmpty();
    for (const QByteArray& file : index.keys()) unlinkat(folder, file.constData(), 0);
    index.clear();
    return hadAny;
}

// Whatever stands there goes, but never what it leads to: a link goes itself, and a folder only if it is empty.
void PictureStore::Forget(int folder, const QByteArray& file) {
    if (unlinkat(folder, file.constData(), 0) != 0 && errno == EISDIR) unlinkat(folder, file.constData(), AT_REMOVEDIR);
    if (index_) index_->remove(file);
}

QHash<QByteArray, PictureStore::Kept>& PictureStore::Index() {
    if (index_) return *index_;
    const Fd folder = OpenFolder(folder_);
    if (!folder) return index_.emplace();
    return Index(folder);
}

// Only the store's own names are looked at, and only its regular files are pictures.
QHash<QByteArray, PictureStore::Kept>& PictureStore::Index(int folder) {
    if (index_) return *index_;
    index_.emplace();
    DIR* const listing = fdopendir(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing) return *index_;
    const qint64 now = Nanoseconds(Now());
    QList<QByteArray> strays;
    while (const dirent* entry = readdir(listing)) {
        const QByteArray name(entry->d_name);
        const bool isPicture = IsPictureName(name);
        const std::optional<qint64> writer = isPicture ? std::nullopt : WriterOfPart(name);
        struct stat info {};
        if ((!isPicture && !writer) || fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // A write that was cut short leaves its part, which goes unless a process that still runs may be writing it,
        // as a copy of the game that shares the folder does. What is not a regular file, or is larger than any
        // picture kept, is no picture: it would never be read, and would only crowd out the pictures that can be.
        if (!isPicture || !S_ISREG(info.st_mode) || info.st_size > mostBytes_) {
            if (isPicture || !S_ISREG(info.st_mode) || !IsAnotherRunningWriters(*writer)) strays << name;
            continue;
        }
        // A time yet to come was set by a clock that ran ahead, and tells nothing of its use.
        const qint64 used = Nanoseconds(info.st_mtim);
        (*index_)[name] = KeptOf(info, used > now ? std::numeric_limits<qint64>::min() : used, 0);
    }
    closedir(listing);
    for (const QByteArray& stray : strays) Forget(folder, stray);
    return *index_;
}

}  // namespace tollivar
