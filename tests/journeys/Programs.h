#pragma once

#include <QProcessEnvironment>
#include <QStringList>

namespace tollivar {

// How one of the built programs, run beside the tests, ended, and what it printed.
struct Outcome {
    int status;
    QStringList out;
    QStringList errors;
};

// Writes `input` a line each, then closes it, and waits for the program to end.
Outcome RunProgram(const QString& name, const QStringList& arguments, const QStringList& input = {},
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

}  // namespace tollivar
