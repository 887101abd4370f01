#pragma once

#include <array>

#include "engine/View.h"
#include "match/game/ContestantRow.h"
#include "match/rules/Scoring.h"

namespace tollivar {

// The status display: the player's days and values on the main panel, and all three contestants in the rivals' menu.
class GamesCandidateReceiver : public View {
public:
    GamesCandidateReceiver(const Widget& canvas, const Candidate& record);

    // Fills everything from the record. Call it after every change of anyone's values.
    void Init();
    // Counts the main panel from the values before the deltas to the present ones. An event or a card uses no day.
    void AnimInit(std::int64_t mSupporter_AddValue, std::int64_t mFunds_AddValue, float mVoterate_AddValue,
                  bool mIsEvent);
    void AnimInit(const scoring::Deltas& deltas, bool mIsEvent) {
        AnimInit(deltas.supporter, deltas.funds, deltas.voterate, mIsEvent);
    }

    // Whether each contestant has a cheer bonus.
    bool IsMeRootingFor() const { return HasCheerBonus(record_); }
    bool IsCompetitor0RootingFor() const { return HasCheerBonus(record_.CompetitorArray.at(0)); }
    bool IsCompetitor1RootingFor() const { return HasCheerBonus(record_.CompetitorArray.at(1)); }

    void SwitchMode();
    void DetialMode();
    void SimpleMode();

private:
    void InitRows();
    void SetMode(bool isSimple);
    void AppendCounts(const Contestant& before);
    void AppendDayCount();

    const Candidate& record_;
    bool IsSimpleMode = true;
    TweenSequence counting_;
    Contestant countingTo_;
    Tween lastDayPulse_;

    Text Text_Days = Find("Text_Days");
    ValueDisplay main_{Root(), "Panel_%1_Main"};
    ValueIcons mainIcons_{Root(), "Image_Main%1Icon"};
    Widget Image_Main_IsRootingFor = Find("Image_Main_IsRootingFor");
    Widget Panel_CompetitorMenu = Find("Panel_CompetitorMenu");
    std::array<ContestantRow, 3> rows_{
        {{Panel_CompetitorMenu, "Me"}, {Panel_CompetitorMenu, "0"}, {Panel_CompetitorMenu, "1"}}};
};

}  // namespace tollivar
