#include "app/SceneList.h"

#include "hub/menu/MenuManager.h"
#include "hub/start/DisclaimerManager.h"
#include "hub/start/FirstChoiceManager.h"
#include "hub/start/TutorialManager.h"

namespace tollivar {

std::vector<ListedScene> SceneList() {
    return {
        // Starting up
        {{"Disclaimer", "hub/start/Disclaimer", Make<DisclaimerManager>()}},
        {{"FirstChoice", "hub/start/FirstChoice", Make<FirstChoiceManager>()}},
        {{"TutorialBeforeGame", "hub/start/TutorialBeforeGame", Make<TutorialManager>(TutorialManager::When::Before)},
         Needs::Candidate},
        {{"TutorialAfterGame", "hub/start/TutorialAfterGame", Make<TutorialManager>(TutorialManager::When::After)},
         Needs::Candidate},

        // The match

        // The results

        // The menu
        {{"Menu", "hub/menu/Menu", Make<MenuManager>()}, Needs::Candidate},

        // Upgrades and letters

        // Online

        // Cheering and the profile

        // Collections
    };
}

}  // namespace tollivar
