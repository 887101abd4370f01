/*
 * Turns one line of text into a call on the driver, and the outcome into JSON. RunCommand hands
 * the line to Run, which takes words off its front as the command needs them and fills in the
 * answer. What the game or the arguments do not allow comes as a DriveError, which RunCommand
 * makes into an answer of its own, so a bad line does not end the session.
 */
#include "drive/Commands.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <cmath>

#include "drive/Driver.h"

namespace tollivar {
namespace {

// What follows a command's name.
class Arguments {
public:
    explicit Arguments(QString text) : rest_(std::move(text)) {}

    QString Word(const char* meaning) {
        // Only the one blank after the word goes with it: those in a text to be typed count.
        const auto word = QRegularExpression(R"((\S+)\s?)").match(rest_);
        if (!word.hasMatch()) throw DriveError(QString("missing %1").arg(meaning));
        // From "Name  Li", with two blanks, this takes the word "Name" and leaves " Li".
        rest_ = rest_.mid(word.capturedEnd());
        return word.captured(1);
    }

    double Number(const char* meaning, double min, double max) {
        bool isNumber = false;
        const double number = Word(meaning).toDouble(&isNumber);
        if (!isNumber || !(number >= min && number <= max)) {
            throw DriveError(QString("%1 must be a number from %2 to %3").arg(meaning).arg(min).arg(max));
        }
        return number;
    }

    const QString& Rest() const { return rest_; }

private:
    QString rest_;
};

double Rounded(double value, double steps) {
    return std::round(value * steps) / steps;
}

QJsonArray Items(Driver& driver) {
    QJsonArray items;
    for (const Driver::Sight& sight : driver.Look()) {
        const QRectF& rect = sight.rect;
        QJsonObject item{{"path", sight.path},
                         {"rect", QJsonArray{Rounded(rect.x(), 1), Rounded(rect.y(), 1), Rounded(rect.width(), 1),
                                             Rounded(rect.height(), 1)}},
                         {"alpha", Rounded(sight.alpha, 1000)},
                         {"tappable", sight.tappable}};
        // Left out where the item has no text at all, which differs from an empty text.
        if (sight.text) item["text"] = *sight.text;
        items.append(item);
    }
    return items;
}

QJsonArray Entries(Driver& driver) {
    QJsonArray entries;
    for (const auto& [kind, text] : driver.TakeJournal()) {
        entries.append(QJsonObject{{"kind", Journal::NameOf(kind)}, {"text", text}});
    }
    return entries;
}

void Run(Driver& driver, Arguments words, QJsonObject& answer) {
    constexpr double kLongestWait = 1e6;
    constexpr double kFarthestPixel = 1e4;
    const QString command = words.Word("a command");
    if (command == "wait") {
        driver.Wait(words.Number("SECONDS", 0, kLongestWait));
    } else if (command == "look") {
        answer["items"] = Items(driver);
    } else if (command == "tap") {
        driver.Tap(words.Word("PATH"));
    } else if (command == "tapat") {
        const double x = words.Number("X", 0, kFarthestPixel);
        driver.TapAt({x, words.Number("Y", 0, kFarthestPixel)});
    } else if (command == "back") {
        driver.Back();
    } else if (command == "pause" || command == "resume") {
        driver.TheGame().SetPaused(command == "pause");
    } else if (command == "type") {
        // The path is taken off first, in a statement of its own, as the order in which a call
        // works out its arguments is not fixed. Having no text left is no error: the driver then
        // clears the field.
        const QString path = words.Word("PATH");
        driver.Type(path, words.Rest());
    } else if (command == "scroll") {
        const QString path = words.Word("PATH");
        driver.Scroll(path, static_cast<float>(words.Number("P", 0, 1)));
    } else if (command == "journal") {
        answer["entries"] = Entries(driver);
    } else if (command == "shot") {
        // The rest of the line, so a file name may hold blanks.
        const QString file = words.Rest().trimmed();
        if (file.isEmpty()) throw DriveError("missing FILE");
        if (!driver.Shot().save(file, "PNG")) throw DriveError(QString(R"(cannot write "%1")").arg(file));
    } else {
        throw DriveError(QString(R"(unknown command "%1")").arg(command));
    }
}

}  // namespace

QJsonObject RunCommand(Driver& driver, const QString& line) {
    QJsonObject answer{{"ok", true}};
    try {
        // A carriage return at the end would otherwise count as typed text.
        Run(driver, Arguments(line.endsWith('\r') ? line.chopped(1) : line), answer);
    } catch (const DriveError& error) {
        // Replaces the whole answer, so nothing half filled is left beside the error.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Read after the command, so it names the scene the command led to.
    answer["scene"] = Game::SceneName();
    return answer;
}

}  // namespace tollivar
