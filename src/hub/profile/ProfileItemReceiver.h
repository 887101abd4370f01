/*
 * Shows a hashtag label on a button and switches its selected state; which button is selected is
 * left to the owner.
 */
#pragma once

#include "engine/View.h"
#include "ui/Screen.h"

namespace tollivar {

// One tag button of the profile editor.
class ProfileItemReceiver : public View {
public:
    using View::View;

    // DisplayStr has to be set before this call, as later changes are not shown.
    void Init() const {
        for (const char* name : {"TextSize", "TextDisplay"}) Text(Find(name)).SetText('#' + DisplayStr);
    }
    void Click(bool mWithSFX) const {
        if (mWithSFX) Play(SFXType::Tap);
        Root().Set("selected", true);
    }
    void UnClick() const { Root().Set("selected", false); }

    QString DisplayStr;
};

}  // namespace tollivar
