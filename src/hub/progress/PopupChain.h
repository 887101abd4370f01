#pragma once

// Which of the menu's one-time popups comes next. Asking uses up the offer that is given.
namespace tollivar {

// The packs close the chain; their popup opens only when some are waiting.
enum class ChainLink { None, Rate, Fundraising, Dailyrewards, FiveDayrewards, Packs };

// What a quick player may have open before the intro is over.
struct OpenPopups {
    bool newBadge = false;
    bool fundraising = false;
    bool promotion = false;
    bool fiveDayrewards = false;
};

ChainLink TakeLinkAfterIntro(const OpenPopups& open = {});
ChainLink TakeLinkAfterNewBadge();

}  // namespace tollivar
