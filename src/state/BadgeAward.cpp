/*
 * Awards a badge once by testing its saved flag first, then saves before reporting; id 7 is
 * reported as "Badge:Get:7".
 */
#include "state/BadgeAward.h"

#include "engine/Step.h"
#include "platform/Analytics.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {

void AwardBadge(int id) {
    if (PlayerPrefsHelper::LoadBadgeUnlocked(id)) return;
    const Step step;
    PlayerPrefsHelper::SaveBadgeUnlocked(id);
    PlayerPrefsHelper::SaveIsGetNewBadge(true);
    Analytics::DesignEvent(QString("Badge:Get:%1").arg(id));
}

}  // namespace tollivar
