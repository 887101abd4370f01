#pragma once

#include <QImage>
#include <functional>

#include "desktop/Adverts.h"
#include "platform/Leaderboards.h"
#include "platform/ShareSheet.h"

namespace tollivar {

class LocalLeaderboards;

// What a phone would draw over the game. One shows at a time; each call is false while another is up.
class Overlays {
public:
    struct SpotCallbacks {
        std::function<void()> clicked;
        std::function<void(bool watchedToTheEnd)> closed;
    };

    virtual ~Overlays() = default;

    virtual bool ShowSpot(const Advert& advert, SpotCallbacks callbacks) = 0;
    virtual bool ShowBoard(LocalLeaderboards& boards, const QString& boardId, Leaderboards::TimeSpan span) = 0;
    // A null picture is one that could not be read, and is not on the clipboard.
    virtual bool ShowShared(const SharedFile& file, const QImage& picture) = 0;
};

}  // namespace tollivar
