#pragma once

#include "hub/menu/MenuPopup.h"

namespace tollivar {

// What the bag's buttons open: the leaderboards, the letters and the tips on cheering.
class BagPopups {
public:
    explicit BagPopups(const Widget& menu);

    void ClickLeaderboard();
    void DisableLeaderboard() const;
    void EnableLetter();
    // Straight to the first letter, once it has been read.
    static void GotoLetter();
    void EnableRootingForTips();

    MenuPopup Panel_Leaderboard;

private:
    static void ClickLeaderboards(bool online);
    static void ClickLeaderboardsTheRichList();
    void DisableLetter() const;
    static void GotoLetter2020();
    static void GotoLetter2024();
    void DisableRootingForTips() const { Panel_RootingForTips.Hide(); }
    static void RootingForClick();

    MenuPopup Panel_Letter;
    MenuPopup Panel_RootingForTips;
};

}  // namespace tollivar
