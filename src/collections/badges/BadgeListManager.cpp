/*
 * Runs the badge list: it fills the album with one cell per badge and answers the taps. A tap goes
 * through Click, which opens the detail of an earned badge or the hint of any other. Sharing
 * reuses the detail's Present function to fill the poster. Two ids are kept apart, as hints follow
 * the last tap and shares follow the last earned badge opened.
 */
#include "collections/badges/BadgeListManager.h"

#include "hub/progress/BadgeRules.h"
#include "hub/progress/Collected.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr QSize kPosterPixels{1270, 1270};

void SetDifficult(const Widget& panel, int difficulty) {
    ShowStars(panel, difficulty + 1);
}

QString HintFor(const BadgeItem& badge) {
    const auto progress = ProgressTowards(badge.Id);
    // A badge without a counter shows its tips alone; one at 12 of 100 gets a further line ending
    // in 12/100.
    if (!progress) return badge.Tips;
    return badge.Tips + QString("\n目前累積:%1/%2").arg(progress->count).arg(progress->goal);
}

// The detail and the poster name their widgets alike.
void Present(const BadgeItem& badge, const Widget& panel) {
    Text(panel.Find("Text_DetailTitle")).SetText(badge.Title);
    Text(panel.Find("Text_DetailDescription")).SetText(badge.Description);
    Image(panel.Find("Image_DetailIcon")).SetSprite(BadgeSprite(badge.Id));
    SetDifficult(panel.Find("Panel_Detail_Difficult"), badge.Difficult);
}

}  // namespace

BadgeListManager::BadgeListManager(const Widget& root)
    : Controller(root), share_(root, {"collections/badges/BadgePoster", kPosterPixels, "BadgeImg.png"}) {}

void BadgeListManager::Start() {
    Text(Find("Text_TotalCount")).SetNumber(BadgeItemCount);
    Text(Find("Text_UnlockedCount")).SetNumber(GetBadgeUnlockedCount());
    LoadBadgeItem(true);
    PopIn(album_.Btn_Back);

    album_.Btn_Back.OnClick([this] { BackClick(); });
    OnClick("Button_TipsClose", &BadgeListManager::DisableTips);
    Button_DetailClose.OnClick([this] { DisableBadgeDetail(); });
    Button_DetailShare.OnClick([this] { ShareBadge(); });
    Button_DetailTips.OnChange([this](bool) { TipsOnClick(Button_DetailTips); });
}

void BadgeListManager::LoadBadgeItem(bool animate) {
    album_.Fill(BadgeItemCount, animate, [this, animate](int id) { InstantiateBadgeItem(id, animate); });
}

void BadgeListManager::InstantiateBadgeItem(int id, bool animate) {
    const Button cell = album_.Panel_Items.Spawn("collections/album/AlbumCell", QString("BadgeItem_%1").arg(id));
    // Click finds the cell as cells_[id], so cells must be added in id order from 0, as Fill does.
    // A deque keeps references to its elements valid while it grows at the end.
    const BadgeItemReceiver& item = cells_.emplace_back(cell, BadgeItemArray[id]);
    item.Init();
    if (animate) PopIn(cell);
    cell.OnClick([this, id, earned = item.IsUnlocked] { Click(id, earned); });
}

void BadgeListManager::Click(int id, bool earned) {
    Play(SFXType::Tap);
    SelectedID = id;
    // The hint reads SelectedID, so that is set before this. SelectID is left alone, as only an
    // earned badge can be shared.
    if (!earned) return EnableTips();

    cells_[id].DisableTips();
    SelectID = id;
    // Hiding the mark only changes this cell; saving the flag keeps it hidden when the list is
    // next built.
    PlayerPrefsHelper::SaveNeedTipsBadge(id, false);
    Present(BadgeItemArray[id], Panel_Detail);
    Text_DetailTips.SetText(BadgeItemArray[id].Tips);
    EnableBadgeDetail();
}

void BadgeListManager::EnableTips() const {
    const BadgeItem& badge = BadgeItemArray[SelectedID];
    Text(Panel_Tips.Find("Text_TipsTitle")).SetText(badge.Title);
    Text(Panel_Tips.Find("Text_TipsContent")).SetText(HintFor(badge));
    SetDifficult(Panel_Tips.Find("Panel_Tips_Difficult"), badge.Difficult);
    PopupEntrance(Panel_Tips, Panel_Tips.Find("Tips"));
}

void BadgeListManager::EnableBadgeDetail() const {
    PopInAfter(PopupEntrance(Panel_Detail, Panel_Detail.Find("Detail")), Button_DetailClose, Button_DetailShare);
}

void BadgeListManager::TipsOnClick(const Toggle& toggle) const {
    constexpr float kSeconds = 0.25f;
    Play(SFXType::Tap);
    // Stops fades still running from an earlier toggle, which would otherwise pull the alpha the
    // other way. The two texts cross over, so one ends at 0 and the other at 1.
    Text_DetailDescription.KillTweens();
    Text_DetailTips.KillTweens();
    Text_DetailDescription.Fade(toggle.IsOn() ? 0 : 1, kSeconds);
    Text_DetailTips.Fade(toggle.IsOn() ? 1 : 0, kSeconds);
}

void BadgeListManager::ShareBadge() {
    const BadgeItem& badge = BadgeItemArray[SelectID];
    // The id is copied, since the record runs some frames later and SelectID may have changed by
    // then.
    const auto record = [id = SelectID] {
        PlayerPrefsHelper::AddBadgeShareCount();
        Analytics::DesignEvent(QString("Badge:Share:%1").arg(id));
    };
    // The badge is copied into the closure too, so poster and record concern the same badge.
    share_.TakeSS([badge](const Widget& poster) { Present(badge, poster); }, record);
}

void BadgeListManager::DisableTips() {
    Play(SFXType::Tap);
    Panel_Tips.Hide();
}

void BadgeListManager::DisableBadgeDetail() {
    Play(SFXType::Tap);
    Panel_Detail.Hide();
}

// Each step back closes one layer: the detail first, then the hint, and only then the screen.
void BadgeListManager::BackClick() {
    if (Panel_Detail.IsShown()) return DisableBadgeDetail();
    if (Panel_Tips.IsShown()) return DisableTips();
    TapTo("CollectMenu");
}

}  // namespace tollivar
