/*
 * Declares the controller of the online search screen and looks up its widgets by name as it is
 * built. Start calls LoadCompetitor, whose result goes to ShowFound or ShowNotFound; ShowFound
 * sets the match up before InfoInit fills the columns.
 */
#pragma once

#include "engine/View.h"
#include "match/matching/OpponentSearch.h"

namespace tollivar {

// Looks for two other players, sets the online match up and introduces the three contestants.
class MatchingManager : public Controller {
public:
    using Controller::Controller;

    void Start() override;
    void LoadCompetitor();
    void InfoInit(const OpponentSearch::Rivals& mCompetitorList) const;
    void AnimInit() const;
    void StartGame();
    void BackToMenu();

private:
    void ShowFound(const OpponentSearch::Rivals& rivals) const;
    void ShowNotFound() const;
    // Who is "Me", "0" or "1".
    void FillColumn(const QString& who, const MemberItem& member) const;

    Widget Image_Matching = Find("Image_Matching");
    Text Text_MatchingLoading = Find("Text_MatchingLoading");
    Widget Image_MatchingFailure = Find("Image_MatchingFailure");
    Widget Panel_Info = Find("Panel_Info");
    // Listed in the order handed to SlideIn: the player, then rivals 0 and 1.
    std::vector<Widget> columns_{Find("Object_CompetitorMe"), Find("Object_Competitor0"), Find("Object_Competitor1")};
    std::array<Widget, 2> Object_VS = FindAll<Widget, 2>("Object_VS%1");
    Button Button_StartGame = Find("Button_StartGame");
    Button Button_Back = Find("Button_Back");
};

}  // namespace tollivar
