/*
 * Turns lists of questions into JSON and back. Reading goes from bytes to an array, then to
 * questions and their answers, and the steps add to a list of faults instead of stopping, so that
 * one pass can report several. A question with a fault is left out while the others are kept.
 * Writing uses the same tables of fields, which keeps the names equal in both directions.
 */
#include "state/QuizJson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <utility>

namespace tollivar {
namespace {

// The order must match the values of ValueType: reading casts a position in this list to the enum,
// and writing uses the enum as an index.
constexpr std::array kEffectNames{"None", "LessSmall", "LessLarge", "AddSmall", "AddLarge"};

// Pairs a JSON name with the member it fills, so that one loop serves all three effects. Reading
// and writing both go through this table.
constexpr std::pair<const char*, ValueType Answer::*> kEffectFields[] = {
    {"supporter", &Answer::supporter},
    {"voterate", &Answer::voterate},
    {"funds", &Answer::funds},
};

constexpr std::pair<const char*, QString Answer::*> kTextFields[] = {
    {"answer", &Answer::answer},
    {"goodfeedback", &Answer::goodfeedback},
    {"badfeedback", &Answer::badfeedback},
    {"EasterEggLinkCandidate", &Answer::EasterEggLinkCandidate},
    {"EasterEggURL", &Answer::EasterEggURL},
};

// A null entry is an empty answer, which the panels hide.
Answer ReadAnswer(const QJsonValue& entry, QStringList& faults) {
    // Looking up a name in something that is not an object gives undefined, so the loops below
    // simply leave the defaults in place.
    if (!entry.isObject() && !entry.isNull()) faults << "an answer is not an object";
    Answer answer;
    for (const auto& [name, field] : kTextFields) {
        const QJsonValue text = entry[QLatin1String(name)];
        if (!text.isString() && !text.isUndefined() && !text.isNull()) faults << QString("%1 is not text").arg(name);
        answer.*field = text.toString();
    }
    for (const auto& [name, field] : kEffectFields) {
        const QJsonValue code = entry[QLatin1String(name)];
        // A missing effect stays None, but a null one goes on to the search and is reported as
        // unknown.
        if (code.isUndefined()) continue;
        const auto* known = std::find(kEffectNames.begin(), kEffectNames.end(), code.toString());
        if (known == kEffectNames.end()) faults << "unknown effect " + code.toVariant().toString();
        // An unknown name gives 5 here, one past the list. The fault added above keeps such an
        // answer out of the result.
        answer.*field = static_cast<ValueType>(known - kEffectNames.begin());
    }
    return answer;
}

Quiz ReadQuiz(const QJsonValue& entry, QStringList& faults) {
    // A missing id, or one that is not a whole number, becomes -1 and is caught by the check
    // below.
    Quiz quiz{.id = entry[u"id"].toInt(-1), .question = entry[u"question"].toString()};
    for (const QJsonValue answer : entry[u"answers"].toArray()) quiz.answers.push_back(ReadAnswer(answer, faults));

    if (quiz.id < 0) faults << "no id";
    if (quiz.question.isEmpty()) faults << "no question";
    // Null entries were added as empty answers, so they count towards the two or three.
    if (quiz.answers.size() < Quiz::kMinAnswers || quiz.answers.size() > Quiz::kMaxAnswers) {
        faults << "needs two or three answers";
    }
    return quiz;
}

QJsonObject AnswerToJson(const Answer& answer) {
    QJsonObject object;
    for (const auto& [name, field] : kTextFields) {
        if (!(answer.*field).isEmpty()) object[name] = answer.*field;
    }
    for (const auto& [name, field] : kEffectFields) object[name] = kEffectNames.at(static_cast<int>(answer.*field));
    return object;
}

}  // namespace

ParsedQuizzes ParseQuizzes(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (document.isArray()) return ParseQuizzes(document.array());
    if (document.isObject()) return {.faults = {"not a JSON array"}};
    // Neither an array nor an object means that the text could not be parsed, so the parser's own
    // error is given.
    return {.faults = {QString("%1 at byte %2").arg(error.errorString()).arg(error.offset)}};
}

ParsedQuizzes ParseQuizzes(const QJsonArray& entries) {
    ParsedQuizzes parsed;
    for (const QJsonValue entry : entries) {
        QStringList faults;
        Quiz quiz = ReadQuiz(entry, faults);
        for (const QString& fault : faults) parsed.faults << QString("id %1: %2").arg(quiz.id).arg(fault);
        if (faults.isEmpty()) parsed.quizzes.push_back(std::move(quiz));
    }
    return parsed;
}

ParsedQuizzes ReadQuizFile(const QString& path) {
    QFile file(path);
    ParsedQuizzes parsed =
        file.open(QIODevice::ReadOnly) ? ParseQuizzes(file.readAll()) : ParsedQuizzes{.faults = {file.errorString()}};
    const QFileInfo info(path);
    // A fault then reads like "NormalQuiz/025.json: id 30: no question". A file that cannot be
    // opened gives one such line and no questions.
    for (QString& fault : parsed.faults) fault.prepend(info.dir().dirName() + '/' + info.fileName() + ": ");
    return parsed;
}

QJsonArray QuizzesToJson(const std::vector<Quiz>& quizzes) {
    QJsonArray entries;
    for (const Quiz& quiz : quizzes) {
        QJsonArray answers;
        for (const Answer& answer : quiz.answers) answers << AnswerToJson(answer);
        entries << QJsonObject{{"id", quiz.id}, {"question", quiz.question}, {"answers", answers}};
    }
    return entries;
}

QByteArray WriteQuizzes(const std::vector<Quiz>& quizzes) {
    return QJsonDocument(QuizzesToJson(quizzes)).toJson(QJsonDocument::Compact);
}

}  // namespace tollivar
