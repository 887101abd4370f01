/*
 * Makes a popup's panel on first use and plays its entrance. Open, Find and ShowCandidate all go
 * through Panel, which spawns the widget once and keeps it, so a popup can be filled before it
 * opens and is reused afterwards.
 */
#include "hub/menu/MenuPopup.h"

#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {

Tween MenuPopup::Open(const QString& card) {
    Panel().BringToFront();
    return PopupEntrance(panel_, Find(card));
}

void MenuPopup::OpenShielding(const QString& button) {
    const Widget shielded = Find(button);
    shielded.SetTakesInput(false);
    Open(name_).Then([shielded] { shielded.SetTakesInput(true); });
}

const Widget& MenuPopup::Panel() {
    if (!panel_) {
        panel_ = layer_.Spawn(QString("hub/menu/popups/%1Popup").arg(name_), "Panel_" + name_);
        // Attached once, here; a handler recorded after this is not attached.
        for (const auto& [path, handler] : handlers_) Button(panel_.Find(path)).OnClick(handler);
    }
    return panel_;
}

void MenuPopup::ShowCandidate(const QString& path, const char* kind) {
    Image(Find(path)).SetSprite(CandidateSprite(kind, PlayerPrefsHelper::LoadSelectedCandidateID()));
}

void SetUsable(const Button& button, bool isUsable) {
    constexpr float kUnusableAlpha = 0.35f;
    SetBusy(button, !isUsable, kUnusableAlpha);
}

}  // namespace tollivar
