#pragma once

#include <QString>

namespace tollivar {

// The full path of something that ships with the game: "assets/sounds", "content/NormalQuiz", "qml/ui"…
QString GameDataPath(const QString& relative);

}  // namespace tollivar
