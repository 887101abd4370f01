#include <gtest/gtest.h>

#include <QDir>

#include "desktop/LocalTable.h"
#include "engine/DiskRoom.h"
#include "support/Pump.h"
#include "support/SmallDisk.h"
#include "support/World.h"

namespace tollivar {
namespace {

// What the local table keeps is worth more than the kept pictures, which may have filled the disk.
TEST(LocalTableOnASmallDisk, TakesTheRoomThatACacheGivesBack) {
    const std::optional<QString> disk = OnSmallDisk(1 << 20);
    if (!disk) return;
    const World world;
    const QString filler = *disk + "/filler";
    const Lifetime lifetime;
    DiskRoom::Lend(lifetime, [&] { return QDir(filler).exists() && QDir(filler).removeRecursively(); });
    LocalStore store(*disk + "/local.db");
    LocalTable table(store);
    // First when the file is set up, then for a row that the write-ahead log has no room for.
    for (const char* row : {"first", "second"}) {
        FillWithPictures(filler);
        const TableRow written{"4,2", row, {{"CloudData", QString(60'000, 'x')}}};
        EXPECT_EQ(Await<Table::WriteResult>(
                      [&](auto done) { table.Write(written, Table::WriteMode::InsertOrReplace, done); }),
                  Table::WriteResult::Written)
            << row;
    }
}

// A disk full of other things fails the table for as long as it is full, and no longer.
TEST(LocalTableOnASmallDisk, IsSetUpOnceTheDiskHasRoomAgain) {
    const std::optional<QString> disk = OnSmallDisk(1 << 20);
    if (!disk) return;
    const World world;
    const QString filler = *disk + "/filler";
    FillWithPictures(filler);
    LocalStore store(*disk + "/local.db");
    LocalTable table(store);
    const auto write = [&] {
        const TableRow row{"4,2", "1", {{"CloudData", "小熊"}}};
        return Await<Table::WriteResult>([&](auto done) { table.Write(row, Table::WriteMode::InsertOrReplace, done); });
    };
    EXPECT_EQ(write(), Table::WriteResult::Failed);
    ASSERT_TRUE(QDir(filler).removeRecursively());
    EXPECT_EQ(write(), Table::WriteResult::Written);
}

}  // namespace
}  // namespace tollivar
