// The version of the art that keys every kept picture.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#ifdef __linux__
#include <linux/magic.h>
#include <sys/vfs.h>
#endif
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cstring>
#ifdef __linux__
#include <link.h>
#endif

#include "engine/GameData.h"
#include "engine/PictureStore.h"

namespace tollivar {
namespace {

// No folder of art, fonts or libraries holds more: a walk of a tree as large as the system's stops there.
constexpr int kMostEntries = 20'000;

// What tells a file's versions apart without reading it: its size and times, and which file it is. Its status time
// changes with every write to it and cannot be set back, as the time of its last change can.
void AddStatus(QCryptographicHash& hash, const struct stat& status) {
    const qint64 marks[] = {qint64(status.st_dev),          qint64(status.st_ino),
                            qint64(status.st_size),         qint64(status.st_mtim.tv_sec),
                            qint64(status.st_mtim.tv_nsec), qint64(status.st_ctim.tv_sec),
                            qint64(status.st_ctim.tv_nsec)};
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(marks), sizeof(marks)));
}

void AddFile(QCryptographicHash& hash, const QString& file) {
    hash.addData(file.toUtf8() + '\n');
    struct stat status {};
    if (::stat(QFile::encodeName(file).constData(), &status) == 0) AddStatus(hash, status);
}

// Sorted, and no more than a folder of art or fonts could hold: a link to a tree as large as the system's is walked
// only so far, counting its folders with its files, and what lies past that goes unseen.
QStringList FilesBelow(const QString& folder, QDirIterator::IteratorFlags flags = QDirIterator::Subdirectories) {
    QStringList files;
    QDirIterator found(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, flags);
    for (int entries = 0; entries < kMostEntries && found.hasNext(); ++entries) {
        const QString entry = found.next();
        if (!found.fileInfo().isDir()) files << entry;
    }
    files.sort();
    return files;
}

void AddFolder(QCryptographicHash& hash, const QString& folder) {
    for (const QString& file : FilesBelow(folder)) AddFile(hash, file);
}

// The art is small enough to be read whole, so that no edit to it goes unseen, whatever it leaves of its times; it is
// read through the links it holds, as the game reads it. A file too large to be art, or what is left once the art has
// been read, goes by its name, size, times and place, as the other files do, so that a sparse giant cannot hold up the
// start.
void AddFolderContent(QCryptographicHash& hash, const QString& folder) {
    constexpr qint64 kMostFileBytes = qint64{8} << 20;
    qint64 unread = qint64{32} << 20;
    for (const QString& file : FilesBelow(folder, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks)) {
        // A link to a pipe is listed too, and must not hold up the game.
        const int descriptor = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat status {};
        QFile content;
        const bool isRegular = descriptor >= 0 && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
        if (isRegular && status.st_size <= std::min(kMostFileBytes, unread) &&
            content.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            // No more than the file says it holds, and a byte to tell one that holds more, as the system's own do.
            const QByteArray bytes = content.read(status.st_size + 1);
            if (bytes.size() <= status.st_size) {
                unread -= status.st_size;
                hash.addData(file.toUtf8() + '\n' + QByteArray::number(bytes.size()) + '\n');
                hash.addData(bytes);
                continue;
            }
        } else if (descriptor >= 0) {
            ::close(descriptor);
        }
        AddFile(hash, file);
    }
}

bool IsLibraryName(QByteArrayView name) {
    return name.endsWith(".so") || name.contains(".so.");
}

// The libraries in the folders that the program may load them from, each folder in order and once however many ways
// lead to it. Nothing is opened but folders, and no link is followed down. Each folder named is walked only so far,
// and all of them together, and none of another file system nor of /proc or /sys, whose entries come and go as the
// system runs: so a search path of the whole system neither holds up the game nor makes the version differ.
class Libraries {
public:
    explicit Libraries(QCryptographicHash& hash) : hash_(hash) {}

    // With `depth`, the folders below it too, as far down.
    void Add(const QString& folder, int depth = 0) {
        const QString canonical = QDir(folder).canonicalPath();
        if (canonical.isEmpty() || seen_.value(canonical, -1) >= depth) return;
        seen_[canonical] = depth;
        const int opened = ::open(QFile::encodeName(canonical).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat status {};
        if (opened >= 0 && ::fstat(opened, &status) == 0 && !IsTheSystemsOwn(opened)) {
            left_ = std::min(kMostEntries, kMostEntriesInAll - walked_);
            Walk(opened, QFile::encodeName(canonical), status.st_dev, depth);
        } else if (opened >= 0) {
            ::close(opened);
        }
    }

private:
    static constexpr int kMostEntriesInAll = 5 * kMostEntries;

    static bool IsTheSystemsOwn(int folder) {
#ifdef __linux__
        struct statfs system {};
        return fstatfs(folder, &system) == 0 && (system.f_type == PROC_SUPER_MAGIC || system.f_type == SYSFS_MAGIC);
#else
        return false;
#endif
    }

    // Takes the open folder.
    void Walk(int folder, const QByteArray& path, dev_t device, int depth) {
        DIR* const listing = fdopendir(folder);
        if (!listing) {
            ::close(folder);
            return;
        }
        QList<QByteArray> names;
        for (errno = 0; left_ > 0; errno = 0) {
            const dirent* entry = readdir(listing);
            if (!entry) break;
            --left_;
            ++walked_;
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) names << entry->d_name;
        }
        // A folder that could not be read whole counts as one that changed.
        if (errno != 0) hash_.addData(path + "\n?\n");
        std::sort(names.begin(), names.end());
        for (const QByteArray& name : names) {
            struct stat status {};
            // A library is found through its links, as the linker finds it.
            if (IsLibraryName(name) && fstatat(dirfd(listing), name.constData(), &status, 0) == 0 &&
                S_ISREG(status.st_mode)) {
                hash_.addData(path + '/' + name + '\n');
                AddStatus(hash_, status);
            } else if (depth > 0 && fstatat(dirfd(listing), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                       S_ISDIR(status.st_mode) && status.st_dev == device) {
                const int below =
                    openat(dirfd(listing), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (below >= 0) Walk(below, path + '/' + name, device, depth - 1);
            }
        }
        closedir(listing);
    }

    QCryptographicHash& hash_;
    QHash<QString, int> seen_;  // and how deep
    int left_ = 0;              // of the folder named
    int walked_ = 0;
};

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

// The folders of a search path, split as Qt splits it.
QStringList FoldersIn(const char* variable) {
    return QFile::decodeName(qgetenv(variable)).split(':', Qt::SkipEmptyParts);
}

// As the dynamic linker splits it, for which an empty entry stands for the folder that the program was started in.
// `$ORIGIN` in it stands for the program's folder.
QStringList LinkersFolders() {
    const QString path = QFile::decodeName(qgetenv("LD_LIBRARY_PATH"));
    QStringList folders = path.isEmpty() ? QStringList() : path.split(QRegularExpression("[:;]"));
    const QString origin = QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).path();
    for (QString& folder : folders) {
        folder.replace("${ORIGIN}", origin).replace("$ORIGIN", origin);
        folder = QDir::current().absoluteFilePath(folder);
    }
    return folders;
}

// The program and the libraries that it started with, marked as they stood then: the code that runs, though a file
// be replaced before the version is asked for.
QByteArray MarksOf(const QStringList& files) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& file : files) AddFile(hash, file);
    return hash.result();
}

// What the program had to go by as it began: the libraries that it was started with, and the folders that the
// environment named for finding more. Qt loads more as the run goes, each when it is first needed: the image plugins
// at the first screenshot or photo, say, and a scene's modules when it first opens. Which of those are loaded when the
// version is asked for depends on what the run has done, so the version goes by the start alone.
struct Start {
    QStringList libraries = LoadedLibraries();
    QByteArray marks = MarksOf(QStringList{"/proc/self/exe"} + libraries);
    QStringList libraryFolders = LinkersFolders();
    QString platformFolder = QFile::decodeName(qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH"));
    QStringList moduleFolders = FoldersIn("QML_IMPORT_PATH") + FoldersIn("QML2_IMPORT_PATH");
};

const Start& TheStart() {
    static const Start start;
    return start;
}

// Before `main`, and so before Qt can load anything.
[[maybe_unused]] const bool kStartTaken = (TheStart(), true);

// The dynamic linker looks in the folders that the environment names, then in those that the system lists, among them
// those of the libraries that the program started with; in each, first in the builds for particular processors.
void AddLinkersFolders(Libraries& libraries, const QStringList& folders) {
    static const QStringList kBuilds{"glibc-hwcaps/x86-64-v4",
                                     "glibc-hwcaps/x86-64-v3",
                                     "glibc-hwcaps/x86-64-v2",
                                     "tls/haswell/x86_64",
                                     "tls/haswell",
                                     "tls/x86_64",
                                     "tls",
                                     "haswell/x86_64",
                                     "haswell",
                                     "x86_64"};
    for (const QString& folder : folders) {
        for (const QString& build : kBuilds) libraries.Add(folder + '/' + build);
        libraries.Add(folder);
    }
}

// Qt looks for a plugin of each kind in the folder of that name in each of its plugin folders: the program's own among
// them, which holds much else. The kinds are those of Qt's own plugin folder.
void AddPluginFolders(Libraries& libraries, const QStringList& folders) {
    static const QStringList kKinds =
        QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name) +
        QStringList{"platforms"};
    for (const QString& folder : folders) {
        for (const QString& kind : kKinds) libraries.Add(folder + '/' + kind);
    }
}

void AddModuleFolders(Libraries& libraries, const QStringList& folders) {
    constexpr int kDepth = 8;  // QtQuick/Controls/Basic/impl is four
    for (const QString& folder : folders) libraries.Add(folder, kDepth);
}

// Qt's and the system's own folders come first, so that what the environment names cannot crowd them out.
void AddLibraryFolders(QCryptographicHash& hash) {
    const Start& start = TheStart();
    Libraries libraries(hash);
    QStringList systems;
    for (const QString& library : start.libraries) {
        if (QFileInfo(library).isAbsolute()) systems << QFileInfo(library).path();
    }
    systems.removeDuplicates();
    AddLinkersFolders(libraries, systems);
    AddPluginFolders(libraries, {QLibraryInfo::path(QLibraryInfo::PluginsPath)});
    AddModuleFolders(libraries, {QLibraryInfo::path(QLibraryInfo::QmlImportsPath)});

    AddLinkersFolders(libraries, start.libraryFolders);
    AddPluginFolders(libraries, QCoreApplication::libraryPaths());
    if (!start.platformFolder.isEmpty()) libraries.Add(start.platformFolder);
    AddModuleFolders(libraries, start.moduleFolders);
}

}  // namespace

QByteArray PictureStore::ArtVersion() {
    return ArtVersionOf(GameDataPath("assets"));
}

QByteArray PictureStore::ArtVersionOf(const QString& assets) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(qVersion());
    // The program holds the painting of everything that is not a file of art, and its libraries draw it: those that
    // it started with, and those that Qt may load later, whether they are loaded yet or not. Those are its plugins,
    // its modules' libraries and what they need in turn, which the dynamic linker finds in the folders it looks in
    // first, or through the system's list of its libraries, which is written anew whenever it installs one.
    hash.addData(TheStart().marks);
    AddFile(hash, "/etc/ld.so.cache");
    AddLibraryFolders(hash);
    // And the platform that the game shows on, whose settings for text may differ.
    hash.addData(QGuiApplication::platformName().toUtf8());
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
