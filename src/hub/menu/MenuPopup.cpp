#include "hub/menu/MenuPopup.h"

#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {

void MenuPopup::Open(const QString& card) {
    Panel().BringToFront();
    PopupEntrance(panel_, Find(card));
}

const Widget& MenuPopup::Panel() {
    if (!panel_) {
        panel_ = layer_.Spawn(QString("hub/menu/popups/%1Popup").arg(name_), "Panel_" + name_);
        for (const auto& [path, handler] : handlers_) Button(panel_.Find(path)).OnClick(handler);
    }
    return panel_;
}

void MenuPopup::ShowCandidate(const QString& path, const char* kind) {
    Image(Find(path)).SetSprite(CandidateSprite(kind, PlayerPrefsHelper::LoadSelectedCandidateID()));
}

}  // namespace tollivar
