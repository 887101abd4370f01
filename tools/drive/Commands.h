#pragma once

#include <QJsonObject>

namespace tollivar {

class Driver;

// Carries out one line of the driver's language (docs/driver.md) and gives its answer.
QJsonObject RunCommand(Driver& driver, const QString& line);

}  // namespace tollivar
