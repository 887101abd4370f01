/*
 * Pairs each kind of overlay with its layout and controller, and sends them all through Show,
 * which lets one up at a time. The handle to the overlay's root doubles as the busy flag.
 */
#include "desktop/overlays/GameOverlays.h"

#include "desktop/overlays/AdSpot.h"
#include "desktop/overlays/BoardPanel.h"
#include "desktop/overlays/SharePanel.h"
#include "engine/Game.h"

namespace tollivar {

bool GameOverlays::ShowSpot(const Advert& advert, SpotCallbacks callbacks) {
    return Show("AdSpot", Make<AdSpot>(advert, callbacks));
}

bool GameOverlays::ShowBoard(LocalLeaderboards& boards, const QString& boardId, Leaderboards::TimeSpan span) {
    return Show("BoardPanel", Make<BoardPanel>(std::ref(boards), boardId, span));
}

bool GameOverlays::ShowShared(const SharedFile& file, const QImage& picture) {
    return Show("SharePanel", Make<SharePanel>(file, picture));
}

bool GameOverlays::Show(const QString& layout, const ControllerMaker& makeController) {
    if (shown_) return false;
    // The root is stored before its controller is made, so a second overlay asked for meanwhile is
    // refused. If no root is ever handed over, shown_ stays empty and the caller gets false.
    Game::ShowOverlay("desktop/overlays/" + layout, [&](const Widget& root) { return makeController(shown_ = root); });
    return static_cast<bool>(shown_);
}

}  // namespace tollivar
