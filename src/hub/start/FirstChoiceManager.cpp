/*
 * Lets a new player choose a candidate and leads on to the tutorial. A tap is saved at once and
 * the tiles redraw themselves from the preferences, so the choice has no second copy here. If a
 * candidate is already stored, Start goes to the menu and builds nothing.
 */
#include "hub/start/FirstChoiceManager.h"

#include "engine/Random.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {

void FirstChoiceManager::Start() {
    Btn_Done.Hide();
    if (PlayerPrefsHelper::LoadSelectedCandidateID() >= 0) return Game::LoadScene("Menu");

    ShuffleLeadingTiles();
    for (const Widget& tile : Panel_Candidate.Children()) {
        FirstChoiceItemReceiver& item = CandidateItemList.emplace_back(tile);
        item.CandidatetBackgroundImage = CandidateSprite("portrait", item.ID);
        item.Init();
        item.Button_Candidate.OnClick([this, id = item.ID] { CandidatetBtnClick(id); });
    }
    Btn_Done.OnClick([this] { DoneClick(); });
    SlideIn(Panel_Candidate.Children(), 0.55f, 0.1f);
}

// So that none of the three front-runners always heads the ballot.
void FirstChoiceManager::ShuffleLeadingTiles() const {
    std::vector<Widget> leaders = Panel_Candidate.Children();
    // Only the first three tiles get new places, 0 to 2, and those behind them stay where they
    // are.
    leaders.resize(3);
    int place = 0;
    for (const Widget& tile : Random::Ordered(leaders)) tile.SetSiblingIndex(place++);
}

void FirstChoiceManager::CandidatetBtnClick(int id) {
    Play(SFXType::Tap);
    PlayerPrefsHelper::SaveSelectedCandidateID(id);
    for (const FirstChoiceItemReceiver& item : CandidateItemList) item.Init();
    // The button pops in at the first choice, and later taps only move the mark.
    if (!Btn_Done.IsShown()) PopIn(Btn_Done);
}

void FirstChoiceManager::DoneClick() {
    Play(SFXType::Tap);
    Analytics::DesignEvent(QString("FirstChoice:Character_%1").arg(PlayerPrefsHelper::LoadSelectedCandidateID()));
    Game::LoadScene("TutorialBeforeGame");
}

}  // namespace tollivar
