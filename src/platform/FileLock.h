#pragma once

#include <QString>

namespace tollivar {

// A lock that the kernel drops with its process, so a killed game never leaves it stuck.
class FileLock {
public:
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool IsHeldElsewhere() const { return isHeldElsewhere_; }

private:
    int descriptor_;
    bool isHeldElsewhere_;
};

}  // namespace tollivar
