/*
 * Tries once, without waiting, to lock a file that is created when missing, and holds the lock by
 * keeping its descriptor open.
 */
#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace tollivar {

// A failure other than EWOULDBLOCK, such as a file that cannot be opened, reads as not held
// elsewhere.
FileLock::FileLock(const QString& path)
    : descriptor_(open(QFile::encodeName(path).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)),
      isHeldElsewhere_(descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}

FileLock::~FileLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace tollivar
