/*
 * Shows the briefing with the chosen candidate's name and portrait. The When given to the
 * constructor settles where its one button leads: to the game, or to the menu with the tutorial
 * stored as finished.
 */
#include "hub/start/TutorialManager.h"

#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {

TutorialManager::TutorialManager(const Widget& root, When when) : Controller(root) {
    Button_Done.OnClick([this, when] { when == When::Before ? NavigatetoGame() : NavigatetoMenu(); });
}

void TutorialManager::Start() {
    const int id = PlayerPrefsHelper::LoadSelectedCandidateID();
    Text_CandidateName.SetText(CandidateManager::GetCandidateDefaultValue(id)._name + ",");
    Image_Candidate.SetSprite(CandidateSprite("portrait", id));
    // The button starts to fade in after 2.5 seconds, once the text has had time to be read.
    Sequence().Append(Image_Body.Fade(1, 1).From(0)).Wait(1.5f).Append(Button_Done.Fade(1, 0.5f).From(0));
}

void TutorialManager::NavigatetoGame() {
    TapTo("Game");
}

void TutorialManager::NavigatetoMenu() {
    Play(SFXType::Tap);
    PlayerPrefsHelper::SaveFinishTutorial(true);
    Game::LoadScene("Menu");
}

}  // namespace tollivar
