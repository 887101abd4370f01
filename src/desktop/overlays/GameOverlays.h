#pragma once

#include "desktop/Overlays.h"
#include "engine/Scene.h"

namespace tollivar {

// The overlays, drawn in the game's own window.
class GameOverlays : public Overlays {
public:
    bool ShowSpot(const Advert& advert, SpotCallbacks callbacks) override;
    bool ShowBoard(LocalLeaderboards& boards, const QString& boardId, Leaderboards::TimeSpan span) override;
    bool ShowShared(const SharedFile& file, const QImage& picture) override;

private:
    bool Show(const QString& layout, const ControllerMaker& makeController);

    Widget shown_;  // empty once the overlay has gone
};

}  // namespace tollivar
