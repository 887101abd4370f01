#include "hub/menu/MenuManager.h"

#include "engine/Game.h"
#include "ui/Screen.h"

namespace tollivar {

void MenuManager::Start() {
    Find("BagItems").Hide();
    for (const auto& [button, scene] : {std::pair{"Btn_Play", "Game"},
                                        {"Btn_Upgrade", "Upgrade"},
                                        {"Btn_Collect", "CollectMenu"},
                                        {"Btn_Cheer", "RootingFor"}}) {
        OnClick(button, [name = scene] {
            Play(SFXType::Tap);
            Game::LoadScene(name);
        });
    }
}

}  // namespace tollivar
