/*
 * Draws a candidate's card and animates its figures. Init writes the final values at once, and the
 * Anim methods then let them run up or down to the same values, so a stopped count loses nothing
 * once Init has run again. Running counts are gathered in counts_, which Init and AnimUpgrade
 * clear before they start. The ticket balance comes from the preferences and must be saved before
 * these methods are called.
 */
#include "hub/upgrade/UpgradeDetailReceiver.h"

#include "engine/Random.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"
#include "ui/TextProcessorHelper.h"

namespace tollivar {
namespace {

constexpr float kCountSeconds = 0.85f;
constexpr float kCountPunch = 0.1f;
constexpr float kStampSeconds = 0.5f;
constexpr float kTicketShakeReach = 10;

}  // namespace

void UpgradeDetailReceiver::Init(const Candidate& candidate, const CandidatetDefaultValue& definition) {
    // A count left running would write over the figures set below.
    StopCounts();
    Root().Set("theme", definition.color);

    // SelectBtn and SelectedBtn exclude each other, and the icon goes with the latter.
    const bool isPlayed = PlayerPrefsHelper::LoadSelectedCandidateID() == candidate.id;
    SelectIcon.SetShown(isPlayed);
    SelectedBtn.SetShown(isPlayed);
    SelectBtn.SetShown(!isPlayed);

    TextName.SetText(definition._name);
    TextLevel.SetNumber(candidate.level);
    TextWin.SetNumber(candidate.win);
    TextLose.SetNumber(candidate.lose);
    // Drawn anew at each call, so the tag can change after a choice or a purchase.
    TextTag.SetText(Random::Pick(definition.TagArray));
    TextProcessorHelper::NumberProcessor(candidate.supporter, Panel_Supporter);
    TextProcessorHelper::NumberProcessor(candidate.funds, Panel_Funds);
    TextProcessorHelper::PercentageProcessor(candidate.voterate, Panel_Voterate);
    ImageCharacter.SetSprite(CandidateSprite("portrait", candidate.id));
    Text_TicketCount.SetNumber(PlayerPrefsHelper::LoadTicket());
    ShowNextLevel(candidate);
}

void UpgradeDetailReceiver::ShowNextLevel(const Candidate& candidate) const {
    TextProcessorHelper::NumberProcessor(candidate.supporter_NextUpgrade, Panel_Supporter_NextUpgrade);
    TextProcessorHelper::NumberProcessor(candidate.funds_NextUpgrade, Panel_Funds_NextUpgrade);
    TextProcessorHelper::PercentageProcessor(candidate.voterate_NextUpgrade, Panel_Voterate_NextUpgrade);
    for (const Text& price : prices_) price.SetNumber(candidate.price_NextUpgrade);
    for (const Text& level : nextLevels_) level.SetNumber(candidate.level + 1);

    // At the top level there is nothing left to buy, so the next-level panels and the button give
    // way to the notice.
    const bool canGrow = candidate.level < CandidateManager::Max_Levels;
    for (const Widget& widget : {Panel_Supporter_NextUpgrade, Panel_Funds_NextUpgrade, Panel_Voterate_NextUpgrade,
                                 Image_BackgroundNormal, Panel_NextUpgradeLevel, UpgradeButton}) {
        widget.SetShown(canGrow);
    }
    Image_BackgroundMaxLevel.SetShown(!canGrow);
    Text_WhenMaxLevel.SetShown(!canGrow);
    // Buying a level ends a match in progress, so the warning shows only while there is one and a
    // level can still be bought.
    Text_MatchWarning.SetShown(canGrow && candidate.isGameStart);
}

void UpgradeDetailReceiver::AnimSelect() const {
    SelectIcon.Fade(1, kStampSeconds).From(0).Eased(Ease::InExpo);
    StampDown(SelectIcon, kStampSeconds);
}

void UpgradeDetailReceiver::AnimUpgrade(const Candidate& candidate, const CandidateValueItem& gains,
                                        int mPrice_LessValue) {
    using Helper = TextProcessorHelper;
    StopCounts();
    // The candidate already has the new values, so the old ones are found by subtraction: 120
    // supporters with a gain of 20 run from 100 to 120.
    counts_ = {
        Helper::NumberAnim(Panel_Supporter, candidate.supporter - gains.Supporter, candidate.supporter, kCountSeconds,
                           true),
        Helper::NumberAnim(Panel_Funds, candidate.funds - gains.Funds, candidate.funds, kCountSeconds, true),
        Helper::PercentageAnim(Panel_Voterate, candidate.voterate - gains.Voterate, candidate.voterate, kCountSeconds,
                               true),
    };
    // The price is already paid, and adding it back gives the earlier balance: with 80 left after
    // paying 500, the count starts at 580.
    AnimTickets(PlayerPrefsHelper::LoadTicket() + mPrice_LessValue, kCountSeconds);
}

void UpgradeDetailReceiver::AnimTickets(int from, float seconds) {
    const auto show = [this](double running) { Text_TicketCount.SetNumber(static_cast<int>(running)); };
    // Added to the list rather than replacing it, so the three counts that AnimUpgrade has just
    // started go on beside this one.
    counts_.push_back(
        Text_TicketCount.Count(from, PlayerPrefsHelper::LoadTicket(), seconds, show).Eased(Ease::OutExpo).Then([this] {
            Text_TicketCount.PunchScale(kCountPunch);
        }));
}

// Shakes both the button that was pressed and the balance that falls short.
void UpgradeDetailReceiver::AnimTicketNotenough() const {
    RefusalShake(UpgradeButton);
    RefusalShake(TotalTicket, kTicketShakeReach);
}

void UpgradeDetailReceiver::StopCounts() {
    // The exchange empties counts_ before the loop, so a tween stopped here is not met again at
    // the next call.
    for (const Tween& count : std::exchange(counts_, {})) count.Kill();
}

}  // namespace tollivar
