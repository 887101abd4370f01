/*
 * Runs the tests without a display; the platform is set before the application exists, because Qt
 * reads it while constructing one.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLoggingCategory>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QLoggingCategory::setFilterRules("default.warning=false");  // there may be no runtime folder to find
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);
    // Empty rules bring default warnings back for the tests.
    QLoggingCategory::setFilterRules({});
    return RUN_ALL_TESTS();
}
