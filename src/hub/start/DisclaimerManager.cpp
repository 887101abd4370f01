/*
 * Fades the opening panel in and out, 4.6 seconds in all, and then loads the scene that HomeScene
 * picks.
 */
#include "hub/start/DisclaimerManager.h"

#include "engine/Game.h"
#include "hub/start/HomeScene.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {

void DisclaimerManager::Start() {
    PlayerPrefsHelper::SaveIsPromotionReaded(false);
    Sequence().Append(Panel_Main.Fade(1, 1.25f).From(0)).Wait(2.5f).Append(Panel_Main.Fade(0, 0.85f)).Then([] {
        Game::LoadScene(HomeScene());
    });
}

}  // namespace tollivar
