/*
 * Finds the game's files from the executable's folder, not from the working directory.
 */
#include "engine/GameData.h"

#include <QCoreApplication>
#include <QDir>

namespace tollivar {

QString GameDataPath(const QString& relative) {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tollivar/" + relative);
}

}  // namespace tollivar
