#pragma once

#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace tollivar {

// Runs the programs under measurement as child processes, all on the same display-less screen.
class Lab {
public:
    enum class Save { Fresh, Full };

    struct Start {
        double milliseconds;  // from the launch to the end of the first frame
        double megabytes;
    };

    Lab();

    Start StartBareWindow() const;
    Start StartGame(Save save);
    // On a copy of the full save. All trials share the pictures that the game keeps on disk, as one player's starts
    // do: the first to show a picture paints it.
    QJsonObject Trial(const QString& name);

private:
    QString NewDataDir(Save save);
    Start TimeStart(const QString& program, const QStringList& arguments) const;
    QJsonObject TrialOn(const QString& name, const QString& dataDir) const;

    QTemporaryDir folder_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    int dataDirs_ = 0;
};

}  // namespace tollivar
