#pragma once

#include <QString>
#include <optional>

namespace tollivar {

// A folder on a file system of `bytes` of its own, for the test that is running:
//
//     const std::optional<QString> disk = OnSmallDisk(3 << 20);
//     if (!disk) return;
//
// The test runs again in a child process, in namespaces of its own, where the folder is a new tmpfs, and there this
// returns the folder. In the test's own process it returns nothing, once the child has passed or failed the test; the
// test is skipped where the system makes no namespaces for users.
std::optional<QString> OnSmallDisk(qint64 bytes);

// Fills the folder's file system to its last byte with files named as kept pictures, as a game that kept them with
// no thought for the disk's room would have.
void FillWithPictures(const QString& folder);

}  // namespace tollivar
