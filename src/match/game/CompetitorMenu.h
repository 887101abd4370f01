#pragma once

#include "engine/View.h"
#include "match/game/MatchState.h"

namespace tollivar {

// The drawer at the right edge that compares the three contestants. The status display fills it.
class CompetitorMenu : public View {
public:
    CompetitorMenu(const Widget& root, MatchState& match);

    void ClickCompetitorMenu();
    // Lifts the drawer above the card panels, so that the player can look before giving a card away.
    void Raise();
    void ResetCompetitorMenuLevel();

private:
    MatchState& match_;
    bool IsClickCompetitorMenuOpen = false;

    Widget Panel_CompetitorMenu = Find("Panel_CompetitorMenu");
    Button Image_CompetitorBackground = Find("Image_CompetitorBackground");
};

}  // namespace tollivar
