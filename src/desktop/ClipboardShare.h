#pragma once

#include "desktop/Overlays.h"
#include "engine/Lifetime.h"

namespace tollivar {

// The desktop's share sheet: the picture and its text go on the clipboard, and the player is told where the file is.
class ClipboardShare : public ShareSheet {
public:
    explicit ClipboardShare(Overlays& overlays) : overlays_(overlays) {}

    // The picture is read off the frame, so the panel opens a little later.
    void Share(const SharedFile& file) override;

private:
    Overlays& overlays_;
    Lifetime lifetime_;
};

}  // namespace tollivar
