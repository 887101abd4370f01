#pragma once

#include <QPointF>
#include <QString>
#include <map>
#include <optional>

#include "drive/Driver.h"

namespace tollivar {

// Chooses what to touch next, with a taste for what has seldom been touched.
class Targets {
public:
    struct Target {
        QString name;
        QPointF pixel;
        bool isField;
    };

    explicit Targets(RandomStream& random) : random_(random) {}

    // Something that would take a tap now. A patient monkey seldom walks out of a match.
    std::optional<Target> Choose(Driver& driver, bool isPatient);
    // The name of a scroll view in the scene or overlay on top.
    std::optional<QString> ChooseScrollView(Driver& driver);

private:
    RandomStream& random_;
    std::map<QString, int> touches_;
};

}  // namespace tollivar
