/*
 * Wires the two buttons of the history page to their scenes and plays its entrance, in which
 * Btn_Back stays hidden until the pop-in of Btn_RootingFor is done.
 */
#include "hub/cheer/RootingForHistoryManager.h"

#include "engine/Game.h"
#include "ui/Motions.h"

namespace tollivar {

void RootingForHistoryManager::Start() {
    OnClick("Btn_Back", &RootingForHistoryManager::BackClick);
    OnClick("Btn_RootingFor", &RootingForHistoryManager::RootingForClick);
    Text_Msg.Hide();
    Btn_Back.Hide();
    SlideIn(Panel_MainForItem.Children(), 0.45f, 1.0f / 30);
    PopIn(Btn_RootingFor).Then([this] { PopIn(Btn_Back); });
}

void RootingForHistoryManager::BackClick() {
    Game::LoadScene("Menu");
}

void RootingForHistoryManager::RootingForClick() {
    Game::LoadScene("RootingFor");
}

}  // namespace tollivar
