/*
 * Tests the built programs from outside, by their exit codes, the lines they print and the files
 * they leave. Runs that start a game or are meant to fail at it get a temporary data folder, so
 * they keep clear of a player's own save. The driver test feeds a whole script and pairs each
 * answer with its command. The last test relies on the game that its fixture already has running.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "journeys/Journey.h"
#include "journeys/Programs.h"

namespace tollivar {
namespace {

TEST(Programs, ABadStartIsOneLineThatNamesTheFault) {
    const QTemporaryDir folder;
    const std::tuple<QString, QStringList, QString> cases[] = {
        {"tollivar", {"--colour"}, "colour"},
        {"tollivar", {"--scene", "Nowhere"}, "Nowhere"},
        {"tollivar", {"--settings", folder.filePath("absent.json")}, "absent.json"},
        {"tollivar-drive", {"--size", "wide"}, "--size"},
        {"tollivar-drive", {"--now", "yesterday"}, "--now"},
    };
    for (const auto& [program, arguments, named] : cases) {
        // The data folder goes after the faulty arguments, so each case keeps its own arguments in
        // front.
        const Outcome outcome = RunProgram(program, arguments + QStringList{"--data-dir", folder.path()});
        EXPECT_NE(outcome.status, 0);
        EXPECT_EQ(outcome.errors.size(), 1) << outcome.errors.join('\n').toStdString();
        EXPECT_TRUE(outcome.errors.join(' ').contains(named)) << named.toStdString();
    }
}

TEST(Programs, WithNoDisplayTheGameSaysSoInOneLine) {
    const QTemporaryDir folder;
    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    // With these variables gone, nothing in the environment names a display or a platform for Qt.
    // `bare` covers that case, and `unreachable` a display that is named but does not answer.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) bare.remove(name);
    QProcessEnvironment unreachable = bare;
    unreachable.insert("DISPLAY", ":97");  // no server answers there
    for (const QProcessEnvironment& environment : {bare, unreachable}) {
        const Outcome outcome = RunProgram("tollivar", {"--data-dir", folder.path()}, {}, environment);
        EXPECT_EQ(outcome.status, EXIT_FAILURE);
        // Stops the test here if there is no line, because front() needs one.
        ASSERT_EQ(outcome.errors.size(), 1) << outcome.errors.join('\n').toStdString();
        EXPECT_TRUE(outcome.errors.front().contains("display")) << outcome.errors.front().toStdString();
    }
    // A start that fails for want of a display must not leave a new save behind.
    EXPECT_FALSE(QFile::exists(folder.filePath("save.db")));
}

TEST(Programs, HelpNamesEveryOptionAndTheVersionIsOneLine) {
    const Outcome help = RunProgram("tollivar", {"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--help", "--version", "--data-dir", "--settings", "--scene"}) {
        EXPECT_TRUE(help.out.join('\n').contains(option)) << option;
    }
    const Outcome version = RunProgram("tollivar", {"--version"});
    EXPECT_EQ(version.status, 0);
    ASSERT_EQ(version.out.size(), 1);
    // The pattern is anchored at both ends: "Tollivar 1.2.3" passes, while "Tollivar 1.2" or any
    // added word fails.
    EXPECT_TRUE(QRegularExpression(R"(^Tollivar \d+\.\d+\.\d+$)").match(version.out.front()).hasMatch())
        << version.out.front().toStdString();
}

TEST(Programs, TheDriverAnswersEveryLineAndRefusesWhatCannotBeDone) {
    const QTemporaryDir folder;
    // Each command is paired with whether it should succeed, and the order matters. The first wait
    // gets past the disclaimer, Btn_Done is refused until a tile is chosen, and taps are refused
    // during a pause. A refusal must not end the run, since later commands still have to work.
    const std::pair<QString, bool> script[] = {
        {"wait 6", true}, {"tap Btn_Done", false},   {"tap Tile_4", true},   {"wait soon", false},
        {"pause", true},  {"tap Tile_3", false},     {"resume", true},       {"scroll Tile_4 1", false},
        {"dance", false}, {"type Tile_4 字", false}, {"wait 1", true},       {"shot " + folder.filePath("a.png"), true},
        {"shot", false},  {"journal", true},         {"tap Btn_Done", true}, {"look", true},
    };
    QStringList commands;
    for (const auto& [command, isOk] : script) commands << command;
    const Outcome outcome = RunProgram("tollivar-drive", {"--data-dir", folder.path(), "--size", "432x1008"}, commands);

    // One answer a command, refused ones included. The loop below indexes both lists by the same
    // number, so it needs equal lengths.
    ASSERT_EQ(outcome.out.size(), commands.size());
    QJsonObject answer;
    for (qsizetype line = 0; line < commands.size(); ++line) {
        answer = QJsonDocument::fromJson(outcome.out[line].toUtf8()).object();
        EXPECT_EQ(answer["ok"].toBool(), script[line].second) << commands[line].toStdString();
    }
    // `answer` lives outside the loop and still holds the reply to the last command, `look`.
    EXPECT_EQ(answer["scene"].toString(), "TutorialBeforeGame");
    // Checked on the raw line, as parsing would hide whether Chinese text is printed as itself or
    // as escapes.
    EXPECT_TRUE(outcome.out.last().contains(R"("text":"山羌弟,")"));
    EXPECT_EQ(QImage(folder.filePath("a.png")).size(), QSize(432, 1008));
}

using SecondCopy = Journey;

// The fixture's own game already has `folder` open, so a second one on the same data must refuse
// to start.
TEST_F(SecondCopy, IsRefused) {
    const Outcome outcome = RunProgram("tollivar", {"--data-dir", folder.path()});
    EXPECT_NE(outcome.status, 0);
    EXPECT_TRUE(outcome.errors.join(' ').contains("遊戲已經開著了"));
}

}  // namespace
}  // namespace tollivar
