/*
 * Animates the card button and fills in the notice about a new match's packs. The button keeps its
 * current animation in one handle, which passes from the entrance to an endless pulse and, when a
 * pack is opened, to the exit.
 */
#include "match/cards/PackNotices.h"
#include "ui/Screen.h"

namespace tollivar {

void PackButton::Enable() {
    // The endless pulse must be stopped first, or it would go on changing the scale that the
    // entrance animates.
    motion_.Kill();
    motion_ = SnapIn(Root()).Then([this] { AmazingCardBtnTipsAnim_Zoom(); });
}

void PackButton::AmazingCardBtnTipsAnim_Zoom() {
    constexpr float kSmallest = 0.94f;
    constexpr float kBreathSeconds = 0.8f;
    motion_ = Sequence()
                  .Append(Root().ScaleTo(kSmallest, kBreathSeconds))
                  .Append(Root().ScaleTo(1, kBreathSeconds).Eased(Ease::InQuad))
                  .Loops(kForever);
}

void PackButton::DisableAmazingCardBtn() {
    motion_.Kill();
    // The pulse may have been cut off anywhere between 0.94 and 1, so the exit names its own
    // starting values.
    motion_ = Sequence()
                  .Append(Root().Fade(0, kSnapSeconds).From(1))
                  .Join(Root().ScaleTo(0, kSnapSeconds).From(1).Eased(Ease::InBounce))
                  .Then([this] { Root().Hide(); });
}

PackIntro::PackIntro(const Widget& root, int packs) : View(root) {
    Text_AmazingCardIntoCount.SetNumber(packs);
    // Filling in the number uses up the "{0}" in the text, so this works once per widget.
    Text_AmazingCardIntoCountDesc.SetText(
        Text_AmazingCardIntoCountDesc.GetText().replace("{0}", QString::number(packs)));
}

void PackIntro::Open() const {
    Root().Show();
    Sequence().Append(SnapIn(Image_Card)).Append(GlideIn(Text_AmazingCardIntoCountDesc, kFromBelow));
}

}  // namespace tollivar
