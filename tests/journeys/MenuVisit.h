#pragma once

#include "journeys/Campaign.h"

namespace tollivar {

// A journey of a regular player, for whom the menu has no popup unless the test arranges one.
class MenuVisit : public Campaign {
protected:
    using Prefs = PlayerPrefsHelper;
    using Kind = Journal::Kind;

    static constexpr double kIntroAndEntrance = 2.3;

    MenuVisit() {
        BePlaying(0, 12);
        QuietenMenu();
    }

    void Visit() {
        Open("Menu");
        Wait(kIntroAndEntrance);
    }

    // Taps, and pictures what opens.
    void TapAndPicture(const QString& path, const QString& look) {
        Tap(path);
        Wait(0.6);
        Picture("Menu-" + look);
    }

    // The names of the open popups, the lowest first.
    QString Popups() {
        QStringList names;
        for (const Driver::Sight& sight : driver->Look()) {
            if (sight.path.section('/', -2, -2) == "Popups") names << sight.path.section("Panel_", -1);
        }
        return names.join(' ');
    }
};

}  // namespace tollivar
