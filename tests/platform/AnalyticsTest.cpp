/*
 * Logs more events than a small file may hold, then checks that it stayed under its cap and that
 * its lines are the newest ones, whole and in order.
 */
#include "platform/Analytics.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>

#include "support/World.h"

namespace tollivar {
namespace {

TEST(Analytics, TheFileStaysUnderItsCapWithTheNewestWholeLines) {
    constexpr int kCap = 2000;
    constexpr int kEvents = 200;
    const World world;
    QFile file(world.folder.filePath("analytics.jsonl"));
    const Analytics analytics(file.fileName(), kCap);
    for (int number = 1; number <= kEvents; ++number) Analytics::DesignEvent(QString::number(number));

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_LE(file.size(), kCap);
    const QByteArrayList lines = file.readAll().trimmed().split('\n');
    EXPECT_GT(lines.size(), 10);
    // With 50 lines left, counting starts at 150, so they must read 151 to 200.
    auto number = kEvents - lines.size();
    for (const QByteArray& line : lines) {
        EXPECT_EQ(QJsonDocument::fromJson(line)[u"id"].toString(), QString::number(++number));
    }
}

}  // namespace
}  // namespace tollivar
