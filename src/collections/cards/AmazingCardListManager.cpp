/*
 * Runs the card list: it fills the album with one cell per card, opens the detail of an unlocked
 * card and shares it as a poster. Detail and poster are both drawn by an
 * AmazingCardDetailReceiver, each on its own widgets. Click chooses the card that ShareAmazingCard
 * later uses.
 */
#include "collections/cards/AmazingCardListManager.h"

#include "hub/progress/Challenges.h"
#include "hub/progress/Collected.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr QSize kPosterPixels{1300, 1799};

}  // namespace

AmazingCardListManager::AmazingCardListManager(const Widget& root)
    : Controller(root), share_(root, {"collections/cards/AmazingCardPoster", kPosterPixels, "AmazingCardImg.png"}) {}

void AmazingCardListManager::Start() {
    Text(Find("Text_TotalCount")).SetNumber(AmazingCardManager::AmazingCardCount);
    Text(Find("Text_UnlockedCount")).SetNumber(GetAmazingCardUnlockedCount());
    LoadAmazingCardItem(true);
    PopIn(album_.Btn_Back);

    album_.Btn_Back.OnClick([this] { BackClick(); });
    OnClick("Button_DetailClose", &AmazingCardListManager::DisableAmazingCardDetail);
    OnClick("Button_DetailShare", &AmazingCardListManager::ShareAmazingCard);
}

void AmazingCardListManager::LoadAmazingCardItem(bool animate) {
    album_.Fill(AmazingCardManager::AmazingCardCount, animate,
                [this, animate](int id) { InstantiateAmazingCardItem(id, animate); });
}

void AmazingCardListManager::InstantiateAmazingCardItem(int id, bool animate) {
    const Button cell =
        album_.Panel_Items.Spawn("collections/cards/AmazingCardItem", QString("AmazingCardItem_%1").arg(id));
    // Cells must be added in id order from 0, because Click looks them up as cells_[id].
    const AmazingCardItemReceiver& item = cells_.emplace_back(cell, ACManager.GetAmazingCardItem(id));
    item.Init();
    if (animate) PopIn(cell);
    cell.OnClick([this, id, unlocked = item.IsUnlocked] { Click(id, unlocked); });
}

void AmazingCardListManager::Click(int id, bool unlocked) {
    Play(SFXType::Tap);
    SelectedID = id;
    // A locked card only updates SelectedID, so SelectID still names the last card whose detail
    // was opened.
    if (!unlocked) return;

    cells_[id].DisableTips();
    SelectID = id;
    // Clears the saved mark as well as the visible one, so that it doesn't return with the next
    // visit.
    PlayerPrefsHelper::SaveNeedTipsAmazingCard(id, false);
    // Init takes no argument, so the card has to be in place before it is called.
    ACDReceiver.mAmazingCardItem = ACManager.GetAmazingCardItem(id);
    ACDReceiver.Init();
    ACDReceiver.AnimInit_List();
    Panel_AmazingCardDetail.Show();
}

void AmazingCardListManager::ShareAmazingCard() {
    // The card is fetched now and kept in the closure, so a later tap can't change what the poster
    // shows. The receiver made inside lives just for the filling and leaves the detail on screen
    // untouched.
    const auto fill = [card = ACManager.GetAmazingCardItem(SelectID)](const Widget& poster) {
        AmazingCardDetailReceiver ACDScreenCaptureReceiver(poster.Find("AmazingCardFace"));
        ACDScreenCaptureReceiver.mAmazingCardItem = card;
        ACDScreenCaptureReceiver.Init();
    };
    share_.TakeSS(fill, NoteCardShared);
}

void AmazingCardListManager::DisableAmazingCardDetail() {
    Play(SFXType::Tap);
    Panel_AmazingCardDetail.Hide();
}

void AmazingCardListManager::BackClick() {
    Play(SFXType::Tap);
    // An open detail is closed first; a further step back leaves the screen.
    Panel_AmazingCardDetail.IsShown() ? DisableAmazingCardDetail() : Game::LoadScene("CollectMenu");
}

}  // namespace tollivar
