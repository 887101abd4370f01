/*
 * Fills the profile screen from PlayerPrefs and the selected candidate, then plays the entrance
 * animations. Start wires the buttons and calls GetMemberData, which passes the match records to
 * ShowRecord and each quiz kind to ShowTraining. Both build widget names from a common pattern, so
 * the names in the scene and the strings here must change together.
 */
#include "hub/profile/ProfileManager.h"

#include "hub/profile/ProfileRules.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "state/PublicProfile.h"
#include "ui/Screen.h"

namespace tollivar {

void ProfileManager::Start() {
    OnClick("Btn_Back", &ProfileManager::GotoMenu);
    OnClick("Button_Edit", &ProfileManager::GotoEdit);
    OnClick("Button_AmazingCardEdit", &ProfileManager::GotoAmazingCardEdit);
    OnClick("Button_Tips", &ProfileManager::EnableTips);
    OnClick("Button_TipsClose", &ProfileManager::DisableTips);
    GetMemberData();

    constexpr float kSlideSeconds = 0.55f;
    SlideIn({Find("Panel_ProfileInfo")}, kSlideSeconds, 0);
    SlideIn({Find("Panel_AmazingCard"), Find("Panel_Record"), Find("Panel_TrainingProgress")}, kSlideSeconds, 0.05f);
    PopIn(Find("Btn_Back"));
}

void ProfileManager::GetMemberData() const {
    SetText("Text_Name", PlayerPrefsHelper::LoadNickname());
    SetText("Text_AreaTag", RegionHashtag(PlayerPrefsHelper::LoadRegionTag()));
    SetText("Text_AgeTag", AgeHashtag(PlayerPrefsHelper::LoadAgeTag()));

    // Two sources: the played candidate holds the level and the records, the default values hold
    // the name and the colour.
    const Candidate played = CandidateManager::GetSelectedCandidate();
    const CandidatetDefaultValue definition = CandidateManager::GetCandidateDefaultValue(played.id);
    Root().Set("theme", definition.color);
    SetText("Text_CandidateName", definition._name);
    Image(Find("Image_ProfileInfo")).SetSprite(CandidateSprite("rect", played.id));
    SetText("Text_Levels", QString::number(played.level));
    ShowRecord("OnlineWithFriend", played.win, played.lose);  // in spite of its name, the offline record
    ShowRecord("Online", played.onlinewin, played.onlinelose);
    for (const QuizKind kind : kQuizKinds) ShowTraining(kind, played.id);
}

// The mode is the middle of the widget names: "Online" fills Text_Online_Wins, Text_Online_Lose
// and Text_Online_WinsPercentage.
void ProfileManager::ShowRecord(const QString& mode, int wins, int losses) const {
    SetText("Text_" + mode + "_Wins", QString::number(wins));
    SetText("Text_" + mode + "_Lose", QString::number(losses));
    SetText("Text_" + mode + "_WinsPercentage", WinPercentageText(wins, losses));
}

// One name serves both the text and the slider, and any kind other than Normal takes the event
// widgets.
void ProfileManager::ShowTraining(QuizKind kind, int candidate) const {
    const QString name = kind == QuizKind::Normal ? "TrainingProgress_Quiz" : "TrainingProgress_Event";
    const TrainingProgress progress = TrainingProgress::Of(kind, candidate);
    SetText("Text_" + name, progress.PercentageText());
    // The slider gets the share from 0 to 1, while the text shows the same value as a percentage:
    // 0.25 beside "25.00%".
    Slider(Find("Slider_" + name)).SetValue(progress.Share());
}

void ProfileManager::GotoEdit() {
    TapTo("ProfileEdit");
}

void ProfileManager::GotoAmazingCardEdit() {
    TapTo("AmazingCardEdit");
}

void ProfileManager::GotoMenu() {
    TapTo("Menu");
}

void ProfileManager::EnableTips() {
    // The close button is passed along with the panel and its content, and its click leads to
    // DisableTips.
    PopupEntrance(Panel_Tips, Panel_Tips.Find("Tips"), Panel_Tips.Find("Button_TipsClose"));
}

void ProfileManager::DisableTips() {
    Play(SFXType::Close);
    Panel_Tips.Hide();
}

}  // namespace tollivar
