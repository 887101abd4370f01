/*
 * Declares a list tile and the lock state that both the tile and its list act on. A tile learns
 * from its root widget which candidate it stands for, and the owner uses that ID to look up the
 * data for Init and to bind the button.
 */
#pragma once

#include "engine/View.h"
#include "state/Candidate.h"
#include "state/CandidatetDefaultValue.h"

namespace tollivar {

enum class LockState { Unlocked, WatchAd, FifthDay, Locked };

// Depends on its two arguments alone. The list calls it again when a tap is handled, so the panel
// on show and the reaction to a tap follow the same rule.
LockState LockStateOf(const Candidate& candidate, const CandidatetDefaultValue& definition);

// One candidate's tile in the upgrade list.
class UpgradeItemReceiver : public View {
public:
    using View::View;

    void Init(const Candidate& candidate, const CandidatetDefaultValue& definition) const;
    void AnimTicketNotenough() const;

    // Read once, at construction. Being const, this and the button also rule out assigning one
    // tile to another.
    const int ID = Root().Get("candidate").toInt();
    const Button Button_Candidate = Find("Panel_Anim/Candidate");

private:
    Text TextName = Find("TextName");
    Text TextLevel = Find("TextLevel");
    Text TextWin = Find("TextWin");
    Text TextLose = Find("TextLose");
    Text TextPrice = Find("TextPrice");
    // Init writes to all three, whichever lock panel is visible.
    std::array<Text, 3> tags_{Find("TextTag"), Find("Text_Tag_WatchADsToUnlock"), Find("Text_Tag_Day5RewardToUnlock")};
    Widget ImageSelect = Find("ImageSelect");
    Image BackgroundImage = Find("BackgroundImage");
    Widget Panel_Lock = Find("Panel_Lock");
    Widget Panel_Lock_WatchADsToUnlock = Find("Panel_Lock_WatchADsToUnlock");
    Widget Panel_Lock_Day5RewardToUnlock = Find("Panel_Lock_Day5RewardToUnlock");
};

}  // namespace tollivar
