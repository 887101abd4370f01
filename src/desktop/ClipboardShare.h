#pragma once

#include "desktop/Overlays.h"

namespace tollivar {

// The desktop's share sheet: the picture and its text go on the clipboard, and the player is told where the file is.
class ClipboardShare : public ShareSheet {
public:
    explicit ClipboardShare(Overlays& overlays) : overlays_(overlays) {}

    void Share(const SharedFile& file) override;

private:
    Overlays& overlays_;
};

}  // namespace tollivar
