#pragma once

#include <QByteArray>
#include <QStringList>
#include <vector>

#include "state/Quiz.h"

class QJsonArray;

namespace tollivar {

// Questions are kept as a JSON array, with effects by name and empty fields left out.
struct ParsedQuizzes {
    std::vector<Quiz> quizzes;  // in order, without the faulty ones
    QStringList faults;         // such as "id 12: unknown effect AddHuge"
};

ParsedQuizzes ParseQuizzes(const QByteArray& json);
ParsedQuizzes ParseQuizzes(const QJsonArray& entries);
// The faults begin with the file's name.
ParsedQuizzes ReadQuizFile(const QString& path);

QJsonArray QuizzesToJson(const std::vector<Quiz>& quizzes);
QByteArray WriteQuizzes(const std::vector<Quiz>& quizzes);

}  // namespace tollivar
