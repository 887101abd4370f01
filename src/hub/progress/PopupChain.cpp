/*
 * Walks through the menu's popups in a fixed order and returns the first that is due. The Take
 * functions and CheckDailyrewards write to the preferences as they answer, so a later offer is
 * asked about only once the earlier ones have declined.
 */
#include "hub/progress/PopupChain.h"

#include "hub/progress/LoginRules.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;

bool TakeRate() {
    if (Prefs::LoadRate() || !Prefs::LoadIsRateEnable()) return false;
    Prefs::SaveIsRateEnable(false);
    return true;
}

bool TakeFundraising() {
    if (Prefs::LoadIsFundraisingReaded() || !Prefs::LoadIsFundraisingEnable()) return false;
    Prefs::SaveIsFundraisingEnable(false);
    return true;
}

}  // namespace

ChainLink TakeLinkAfterIntro(const OpenPopups& open) {
    if (open.newBadge) return ChainLink::None;
    if (TakeRate()) return ChainLink::Rate;
    if (TakeFundraising()) return ChainLink::Fundraising;
    // Leaves before CheckDailyrewards, which would use up a reward that is not shown.
    if (open.fundraising || open.promotion) return ChainLink::None;
    if (CheckDailyrewards()) return ChainLink::Dailyrewards;
    if (open.fiveDayrewards) return ChainLink::None;
    return CheckFiveDayrewardsAuto() ? ChainLink::FiveDayrewards : ChainLink::Packs;
}

ChainLink TakeLinkAfterNewBadge() {
    return !Prefs::LoadIsPromotionReaded() && TakeFundraising() ? ChainLink::Fundraising : ChainLink::Packs;
}

}  // namespace tollivar
