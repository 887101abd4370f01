#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tollivar {

std::optional<QByteArray> ReadFile(const QString& path);
// Makes the folder when it is missing. The old file stays as it was unless the new one is written whole.
bool ReplaceFile(const QString& path, const QByteArray& bytes);

}  // namespace tollivar
