/*
 * Fans the bag's buttons out and folds them back with one tween sequence, which ClickBag replaces
 * on each tap. The constructor measures how far each button must shift to sit at the fan's own
 * position; Open moves from that shift to zero and Close moves back to it. BagStatus turns as soon
 * as a motion starts, not when it ends.
 */
#include "hub/menu/MenuBag.h"

#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr const char* EanbleBagSprite = "Item/bag_open";
constexpr const char* DisableBagSprite = "Item/bag_closed";
constexpr float kMoveSeconds = 0.2f;

}  // namespace

MenuBag::MenuBag(const Widget& menu) : View(menu) {
    for (const Widget& button : fan_.Children()) {
        // Measured before the offset is set: a fan at x 100 and a button at x 160 give -60.
        const BagItem& item = BagItems.emplace_back(BagItem{button, fan_.CanvasPosition() - button.CanvasPosition()});
        button.SetOffset(item.inBag);
        button.SetAlpha(0);
    }
    fan_.Hide();
}

void MenuBag::ClickBag() {
    Play(SFXType::Tap);
    motion_.Kill();
    motion_ = Sequence();
    BagStatus == BagStatusType::Disable ? Open() : Close();
    // Read after Open or Close has turned the status, so a fan that is still folding already takes
    // no input.
    fan_.SetTakesInput(BagStatus == BagStatusType::Enable);
}

void MenuBag::Open() {
    constexpr float kStagger = 1.0f / 30;
    fan_.Show();
    float delay = 0;
    for (const auto& [button, inBag] : BagItems) {
        motion_.Insert(delay, button.Fade(1, 0.15f).Eased(Ease::OutCubic));
        motion_.Insert(delay, button.Move({}, kMoveSeconds).From(inBag).Eased(Ease::OutCubic));
        delay += kStagger;
    }
    Image_Bag.SetSprite(EanbleBagSprite);
    Btn_Cheer.SetScale(0);
    BagStatus = BagStatusType::Enable;
}

void MenuBag::Close() {
    constexpr float kStagger = 1.0f / 20;
    // With six items the first starts at 0.3 s and the last at 0.05 s.
    float delay = kStagger * static_cast<float>(BagItems.size());  // the last item goes first
    for (const auto& [button, inBag] : BagItems) {
        motion_.Insert(delay, button.Fade(0, 0.25f).Eased(Ease::InCubic));
        motion_.Insert(delay, button.Move(inBag, kMoveSeconds).Eased(Ease::InCubic));
        delay -= kStagger;
    }
    motion_.Insert(0, After(0.35f, [this] { Image_Bag.SetSprite(DisableBagSprite); }))
        .Insert(0.15f, BounceUp(Btn_Cheer, kSnapSeconds))
        .Then([this] { fan_.Hide(); });
    BagStatus = BagStatusType::Disable;
}

}  // namespace tollivar
