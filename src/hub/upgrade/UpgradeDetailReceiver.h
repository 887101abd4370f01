/*
 * Declares the card view that shows one candidate's values, next level and price, together with
 * the animations that change those numbers. Its widgets are found by name while the object is
 * constructed, so the methods can use them straight away. Init takes the saved candidate along
 * with the fixed definition, while an upgrade is animated from the new values plus the gains that
 * led to them. The caller therefore applies a level before it asks for that animation. Handles of
 * counts are held in the object, because a count goes on after the call that began it.
 */
#pragma once

#include <vector>

#include "engine/View.h"
#include "state/Candidate.h"
#include "state/CandidatetDefaultValue.h"

namespace tollivar {

// The card of one candidate: their values, what the next level adds, and its price.
class UpgradeDetailReceiver : public View {
public:
    using View::View;

    void Init(const Candidate& candidate, const CandidatetDefaultValue& definition);
    void AnimSelect() const;
    // Counts up to the candidate's values, which hold the level's gains already.
    void AnimUpgrade(const Candidate& candidate, const CandidateValueItem& gains, int mPrice_LessValue);
    void AnimTicketNotenough() const;
    // Counts the tickets from there to what the save holds.
    void AnimTickets(int from, float seconds);

private:
    void ShowNextLevel(const Candidate& candidate) const;
    // Works on shared state, so it also affects counts that an earlier call began.
    void StopCounts();

    // The names must match the scene's widgets. These initialisers run in the order of
    // declaration, before any method can be called.
    Widget SelectIcon = Find("SelectIcon");
    Widget SelectBtn = Find("SelectBtn");
    Widget SelectedBtn = Find("SelectedBtn");
    Text TextName = Find("TextName");
    Text TextLevel = Find("TextLevel");
    Text TextWin = Find("TextWin");
    Text TextLose = Find("TextLose");
    Text TextTag = Find("TextTag");
    Image ImageCharacter = Find("ImageCharacter");
    Widget Panel_Supporter = Find("Panel_Supporter");
    Widget Panel_Funds = Find("Panel_Funds");
    Widget Panel_Voterate = Find("Panel_Voterate");
    Widget Panel_Supporter_NextUpgrade = Find("Panel_Supporter_NextUpgrade");
    Widget Panel_Funds_NextUpgrade = Find("Panel_Funds_NextUpgrade");
    Widget Panel_Voterate_NextUpgrade = Find("Panel_Voterate_NextUpgrade");
    std::array<Text, 2> prices_{Find("Text_UpgradePrice_Up"), Find("Text_UpgradePrice_Down")};
    std::array<Text, 3> nextLevels_{Find("Text_Upgrade_Level_Up"), Find("Text_Upgrade_Level_Down"),
                                    Find("Text_Upgrade_Level")};
    Widget Image_BackgroundNormal = Find("Image_BackgroundNormal");
    Widget Image_BackgroundMaxLevel = Find("Image_BackgroundMaxLevel");
    Widget Text_WhenMaxLevel = Find("Text_WhenMaxLevel");
    Widget Text_MatchWarning = Find("Text_MatchWarning");
    Widget Panel_NextUpgradeLevel = Find("Panel_NextUpgradeLevel");
    Widget UpgradeButton = Find("UpgradeButton");
    Widget TotalTicket = Find("TotalTicket");
    Text Text_TicketCount = Find("Text_TicketCount");

    // A list, since several numbers can be counting at the same time.
    std::vector<Tween> counts_;
};

}  // namespace tollivar
