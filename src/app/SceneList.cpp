/*
 * Holds the table of scenes that can be opened by name, each with the state that the save must
 * hold first. Application uses it twice. At construction it moves the entries into the Game and
 * drops the needs; in Open it builds the list again and looks for a row with the wanted name whose
 * need the save does not meet. Such a scene is replaced by "Disclaimer". A name with no row here,
 * such as that of a lab scene, has no need to check and goes to Game::OpenScene as it is.
 */
#include "app/SceneList.h"

#include "collections/badges/BadgeListManager.h"
#include "collections/cards/AmazingCardListManager.h"
#include "collections/menu/CollectMenuManager.h"
#include "collections/packs/AmazingCardEditManager.h"
#include "collections/questions/CollectDetailManager.h"
#include "collections/questions/CollectListManager.h"
#include "hub/cheer/RootingForHistoryManager.h"
#include "hub/cheer/RootingForManager.h"
#include "hub/cloudsave/CloudDataManager.h"
#include "hub/letters/LetterManager.h"
#include "hub/menu/MenuManager.h"
#include "hub/profile/ProfileEditManager.h"
#include "hub/profile/ProfileManager.h"
#include "hub/start/DisclaimerManager.h"
#include "hub/start/FirstChoiceManager.h"
#include "hub/start/TutorialManager.h"
#include "hub/upgrade/UpgradeDetailManager.h"
#include "hub/upgrade/UpgradeManager.h"
#include "match/game/GamesManager.h"
#include "match/matching/MatchingManager.h"
#include "match/matching/MatchingWithFriendManager.h"
#include "match/results/ResultDetailManager.h"
#include "match/results/ResultManager.h"
#include "match/results/VotingDateManager.h"

namespace tollivar {

// Builds a new list on each call, so a caller may move entries out of it; each call also makes a
// separate Bookmark for CollectList. A row without a Needs value counts as Needs::Nothing and
// opens on an empty save, so give one to any scene that reads the candidate or the match.
// Needs::Match includes Needs::Candidate: with a candidate selected but an empty CompetitorArray,
// "Menu" opens and "ResultWin" does not. Names are compared exactly, case included. One manager
// may serve several rows, told apart by its argument, as ResultManager is by "win", "lose" and
// "out".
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
        {{"Game", "match/game/Game", Make<GamesManager>()}, Needs::Candidate},

        // The results
        {{"VotingDate", "match/results/VotingDate", Make<VotingDateManager>()}, Needs::Match},
        {{"ResultDetail", "match/results/ResultDetail", Make<ResultDetailManager>()}, Needs::Match},
        {{"ResultWin", "match/results/ResultWin", Make<ResultManager>("win")}, Needs::Match},
        {{"ResultLose", "match/results/ResultLose", Make<ResultManager>("lose")}, Needs::Match},
        {{"ResultOut", "match/results/ResultOut", Make<ResultManager>("out")}, Needs::Match},

        // The menu
        {{"Menu", "hub/menu/Menu", Make<MenuManager>()}, Needs::Candidate},

        // Upgrades and letters
        {{"Upgrade", "hub/upgrade/Upgrade", Make<UpgradeManager>()}, Needs::Candidate},
        {{"UpgradeDetail", "hub/upgrade/UpgradeDetail", Make<UpgradeDetailManager>()}, Needs::Candidate},
        {{"Letter", "hub/letters/Letter", Make<LetterManager>()}, Needs::Candidate},
        {{"Letter2024", "hub/letters/Letter2024", Make<Letter2024Manager>()}, Needs::Candidate},

        // Online, and the profile
        {{"Matching", "match/matching/Matching", Make<MatchingManager>()}, Needs::Candidate},
        {{"MatchingWithFriend", "match/matching/MatchingWithFriend", Make<MatchingWithFriendManager>()},
         Needs::Candidate},
        {{"Profile", "hub/profile/Profile", Make<ProfileManager>()}, Needs::Candidate},
        {{"ProfileEdit", "hub/profile/ProfileEdit", Make<ProfileEditManager>()}, Needs::Candidate},
        {{"AmazingCardEdit", "collections/packs/AmazingCardEdit", Make<AmazingCardEditManager>()}, Needs::Candidate},
        {{"CloudData", "hub/cloudsave/CloudData", Make<CloudDataManager>()}},  // no screen leads here

        // Cheering
        {{"RootingFor", "hub/cheer/RootingFor", Make<RootingForManager>()}, Needs::Candidate},
        {{"RootingForHistory", "hub/cheer/RootingForHistory", Make<RootingForHistoryManager>()}, Needs::Candidate},

        // Collections
        {{"CollectMenu", "collections/menu/CollectMenu", Make<CollectMenuManager>()}, Needs::Candidate},
        {{"CollectList", "collections/questions/CollectList",
          Make<CollectListManager>(std::make_shared<CollectListManager::Bookmark>())},
         Needs::Candidate},
        {{"CollectDetail", "collections/questions/CollectDetail", Make<CollectDetailManager>()}, Needs::Candidate},
        {{"BadgeList", "collections/badges/BadgeList", Make<BadgeListManager>()}, Needs::Candidate},
        {{"AmazingCardList", "collections/cards/AmazingCardList", Make<AmazingCardListManager>()}, Needs::Candidate},
    };
}

}  // namespace tollivar
