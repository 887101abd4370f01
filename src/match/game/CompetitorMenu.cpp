/*
 * Slides the drawer in and out and holds the match's touch lock while it is open. During a card
 * play the drawer can also be lifted over the card panels and put back, whether it is open or
 * closed.
 */
#include "match/game/CompetitorMenu.h"

#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr float kTravel = 1069;
constexpr float kSlideSeconds = 0.5f;
constexpr float kRaisedBy = 250;

}  // namespace

CompetitorMenu::CompetitorMenu(const Widget& root, MatchState& match) : View(root), match_(match) {
    OnClick("Button_CompetitorMenu", &CompetitorMenu::ClickCompetitorMenu);
    // The background toggles too, but it takes input only while the drawer is open, so there a tap
    // on it closes the drawer.
    Image_CompetitorBackground.OnClick([this] { ClickCompetitorMenu(); });
}

void CompetitorMenu::ClickCompetitorMenu() {
    // The lock is then a question's, which closing the drawer would lift.
    if (match_.IsTouchLock && !IsClickCompetitorMenuOpen) return;

    Play(SFXType::Tap);
    const bool isOpen = !IsClickCompetitorMenuOpen;
    IsClickCompetitorMenuOpen = match_.IsTouchLock = isOpen;
    // A second tap may come during the half-second slide. Killing the old tweens lets the new ones
    // start from wherever the drawer and the background are.
    Panel_CompetitorMenu.KillTweens();
    Panel_CompetitorMenu.MoveX(isOpen ? -kTravel : 0, kSlideSeconds);
    Image_CompetitorBackground.KillTweens();
    Image_CompetitorBackground.Fade(isOpen ? 1 : 0, kSlideSeconds);
    Image_CompetitorBackground.SetTakesInput(isOpen);
}

void CompetitorMenu::Raise() {
    Root().Set("z", 1);
    // The horizontal offset is kept, since that is what tells an open drawer from a closed one.
    Panel_CompetitorMenu.SetOffset({Panel_CompetitorMenu.Offset().x, kRaisedBy});
}

void CompetitorMenu::ResetCompetitorMenuLevel() {
    Root().Set("z", 0);
    Panel_CompetitorMenu.SetOffset({Panel_CompetitorMenu.Offset().x, 0});
}

}  // namespace tollivar
