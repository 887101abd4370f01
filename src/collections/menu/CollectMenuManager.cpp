/*
 * Runs the menu of the four collections: each shelf gets a tile with its counts and lock, and a
 * red dot for what is new. The counts come from shelves_, taken once when the screen is created.
 * The click handlers pick shelves by position, so the order of that array matters. Entering a
 * shelf goes through Enter, whichever tile was tapped.
 */
#include "collections/menu/CollectMenuManager.h"

#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {

void CollectMenuManager::Start() {
    Root().Set("candidate", PlayerPrefsHelper::LoadSelectedCandidateID());
    BindButtons();
    for (const Shelf& shelf : shelves_) {
        ShowTile(shelf);
        ShowRedDot(shelf);
    }
    // The button for clearing the dots is offered only if at least one shelf has something new.
    Button_CleanRedDot.SetShown(std::ranges::any_of(shelves_, [](const Shelf& shelf) { return shelf.tips > 0; }));
    // Hidden at first, so that it can pop in once the tiles have slid into place.
    Btn_Back.Hide();
    SlideIn(Panel_Main.Children(), 0.55f, 0.1f).Then([this] { PopIn(Btn_Back); });
}

void CollectMenuManager::BindButtons() {
    OnClick("CanvasGroup_Quiz", &CollectMenuManager::ClickQuiz);
    OnClick("CanvasGroup_Event", &CollectMenuManager::ClickEvent);
    OnClick("CanvasGroup_Badge", &CollectMenuManager::ClickBadge);
    OnClick("CanvasGroup_AmazingCard", &CollectMenuManager::ClickAmazingCard);
    OnClick("Button_CleanRedDot", &CollectMenuManager::EnableCleanRedDot);
    OnClick("Button_SubmitCleanRedDot", &CollectMenuManager::SubmitCleanRedDot);
    OnClick("Button_CloseCleanRedDot", &CollectMenuManager::DisableCleanRedDot);
    OnClick("Btn_Back", &CollectMenuManager::BackClick);
}

void CollectMenuManager::ShowTile(const Shelf& shelf) const {
    constexpr float kLockedAlpha = 0.5f;
    const bool isOpen = CandidateManager::IsAllCandidateArrivedatLevel(shelf.unlockLevel);
    // Widget names are built from the shelf's name, so the scene must follow the same pattern: a
    // shelf named Quiz needs Tile_Quiz, Image_QuizLock and CanvasGroup_Quiz.
    const Widget tile = Find(QString("Tile_%1").arg(shelf.name));
    tile.Set("unlockLevel", shelf.unlockLevel);
    tile.Find(QString("Image_%1Lock").arg(shelf.name)).SetShown(!isOpen);
    const Button button = tile.Find(QString("CanvasGroup_%1").arg(shelf.name));
    button.SetAlpha(isOpen ? 1 : kLockedAlpha);
    // A locked tile is dimmed to half and takes no taps, but its numbers are still filled in
    // below.
    button.SetInteractable(isOpen);
    Text(tile.Find(QString("Text_%1%2").arg(shelf.name, shelf.ownedWord))).SetNumber(shelf.owned);
    Text(tile.Find(QString("Text_%1Total").arg(shelf.name))).SetNumber(shelf.total);
}

void CollectMenuManager::ShowRedDot(const Shelf& shelf) const {
    const Widget dot = RedDotOf(shelf);
    dot.SetShown(shelf.tips > 0);
    // A hidden dot needs neither a number nor the bobbing.
    if (shelf.tips <= 0) return;
    Text(dot.Find("Text")).SetNumber(shelf.tips);
    RedDotBob(dot);
}

void CollectMenuManager::Enter(const Shelf& shelf) const {
    Play(SFXType::Tap);
    // The shelf is copied, as the call comes after a delay and shouldn't depend on the caller's
    // reference.
    After(kQuickSeconds, [shelf] {
        // For a shelf of type None the collect type saved earlier stays as it is.
        if (shelf.type != CollectItemType::None) PlayerPrefsHelper::SaveCollectType(shelf.type);
        Game::LoadScene(shelf.scene);
    });
}

void CollectMenuManager::EnableCleanRedDot() {
    Play(SFXType::Tap);
    PopupEntrance(Panel_CleanRedDot, Panel_CleanRedDot.Find("CleanRedDot"));
}

void CollectMenuManager::SubmitCleanRedDot() {
    Play(SFXType::Tap);
    Panel_CleanRedDot.Hide();
    Button_CleanRedDot.Hide();
    CleanAllTips();
    // The dots are hidden directly, because shelves_ is const and still holds the old counts.
    for (const Shelf& shelf : shelves_) RedDotOf(shelf).Hide();
}

void CollectMenuManager::DisableCleanRedDot() {
    Play(SFXType::Close);
    Panel_CleanRedDot.Hide();
}

void CollectMenuManager::BackClick() {
    Play(SFXType::Tap);
    // While the question is open, going back only closes it.
    Panel_CleanRedDot.IsShown() ? DisableCleanRedDot() : Game::LoadScene("Menu");
}

}  // namespace tollivar
