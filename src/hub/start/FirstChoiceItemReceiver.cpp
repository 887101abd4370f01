/*
 * Fills a ballot tile with its candidate's name, colour and starting values, and marks the chosen
 * one. The constructor sets what stays the same, while Init can be repeated and reads the choice
 * from the preferences each time. CandidatetBackgroundImage must be set before Init, which draws
 * it.
 */
#include "hub/start/FirstChoiceItemReceiver.h"

#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Motions.h"

namespace tollivar {
namespace {

// The starting values that fill a bar: a little above the best that any candidate has.
constexpr float kFullSupporter = 1.05f;
constexpr float kFullVoterate = 0.7f;
constexpr float kFullFunds = 1.5f;

}  // namespace

FirstChoiceItemReceiver::FirstChoiceItemReceiver(const Widget& tile) : View(tile) {
    const CandidatetDefaultValue candidate = CandidateManager::GetCandidateDefaultValue(ID);
    tile.Set("theme", candidate.color);
    Text(Find("Text_Name")).SetText(candidate._name);
    Slider(Find("Slider_Supporter")).SetValue(candidate.Min_Supporter_Value / kFullSupporter);
    // The base rate is added before the division, so a sum of 0.35 fills half the bar.
    Slider(Find("Slider_Voterate"))
        .SetValue((candidate.Min_Voterate_Value + CandidateManager::Base_Voterate) / kFullVoterate);
    Slider(Find("Slider_Funds")).SetValue(candidate.Min_Funds_Value / kFullFunds);
}

void FirstChoiceItemReceiver::Init() const {
    const bool isSelected = PlayerPrefsHelper::LoadSelectedCandidateID() == ID;
    ImageSelect.SetShown(isSelected);
    if (isSelected) AnimSelected();
    BackgroundImage.SetSprite(CandidatetBackgroundImage);
}

void FirstChoiceItemReceiver::AnimSelected() const {
    // Ends a fade still running from an earlier tap, so that two do not work on the same mark.
    ImageSelect.KillTweens();
    ImageSelect.Fade(1, 0.5f).From(0);
    StampDown(ImageSelect, 0.5f);
}

}  // namespace tollivar
