/*
 * Sets up the frame the list screens share, fills their sheets cell by cell and draws the parts
 * that badge and card cells have in common.
 */
#include "collections/album/Album.h"

#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {

Album::Album(const Widget& scene) : View(scene) {
    Image(Find("Image_Host")).SetSprite(CandidateSprite("portrait", PlayerPrefsHelper::LoadSelectedCandidateID()));
}

void Album::Fill(int count, bool animate, const std::function<void(int)>& make) {
    constexpr float kCellsPerSecond = 40;
    // Without this, an earlier animated filling would go on adding its cells among the new ones.
    filling_.Kill();
    Panel_Items.Set("count", count);
    const TweenSequence inTurn = Sequence();
    for (int index = 0; index < count; ++index) {
        if (animate) {
            // At 40 cells a second each waits 0.025 s, so 80 cells take 2 s. The capture copies
            // `make`, which therefore may outlive the caller's argument.
            inTurn.Call([=] { make(index); }).Wait(1 / kCellsPerSecond);
        } else {
            make(index);
        }
    }
    filling_ = inTurn;
}

void ShowStars(const Widget& panel, int count) {
    panel.Find("Image_Star_1").SetShown(count == 2 || count == 3);
    panel.Find("Image_Star_2").SetShown(count == 3);
}

void AlbumCell::Draw(const QString& title, const QString& icon, int stars, bool isOwned) const {
    Root().Set("owned", isOwned);
    Text(Find("Text_Title")).SetText(title);
    const Image Image_Icon = Find("Image_Icon");
    Image_Icon.SetSprite(icon);
    Image_Icon.PaintAhead();
    ShowStars(Root(), stars);
}

}  // namespace tollivar
