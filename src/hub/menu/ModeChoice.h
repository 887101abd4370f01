#pragma once

#include "hub/menu/MenuPopup.h"
#include "state/Candidate.h"

namespace tollivar {

// The ways into a match, and the question whether to go on with a saved one.
class ModeChoice {
public:
    ModeChoice(const Widget& menu, Candidate& selected);

    void PlayClick();

    MenuPopup Panel_Mode;
    MenuPopup Panel_Continue;

private:
    void ClickSingleMode();
    void ClickOnlineMode() { StartOnline("Matching", "Mode:Online"); }
    void ClickOnlineWithFriendMode() { StartOnline("MatchingWithFriend", "Mode:OnlineWithFriend"); }
    void StartOnline(const QString& scene, const QString& event);
    static void GotoProfile();
    void DisableMode() const;

    void EnableContinue();
    static void ContinueClick();
    void RestartClick();
    void DropSavedMatch();

    Candidate& SelectedCandidate;
};

}  // namespace tollivar
