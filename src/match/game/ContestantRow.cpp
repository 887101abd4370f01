/*
 * Fills one contestant's row in the menu: values, icons, stamp, portrait, bars and hashtag. Show
 * takes what belongs to the contestant alone, ShowStandings what comes from comparing the
 * contestants, and SetMode switches between the simple and the detailed panel. The three are
 * independent calls, and a complete row needs them all.
 */
#include "match/game/ContestantRow.h"

#include "state/CandidateManager.h"
#include "state/PublicProfile.h"
#include "ui/Screen.h"
#include "ui/TextProcessorHelper.h"

namespace tollivar {
namespace {

// How the name of a value's icon ends; nothing without a bonus.
QString BonusEnding(ValueType marker) {
    // Any other marker counts as no bonus. HasCheerBonus relies on this too, so a new kind of
    // bonus needs an ending here to be noticed.
    return marker == ValueType::AddLarge ? "_large" : marker == ValueType::AddSmall ? "_small" : "";
}

}  // namespace

void ValueDisplay::Show(const Contestant& contestant) const {
    TextProcessorHelper::NumberProcessor(contestant.supporterOnGame, supporter);
    TextProcessorHelper::NumberProcessor(contestant.fundsOnGame, funds);
    TextProcessorHelper::PercentageProcessor(contestant.voterateOnGame, voterate);
}

void ValueIcons::Show(const Contestant& contestant) const {
    // A large bonus picks "Value/supporter_large", none the plain "Value/supporter".
    supporter.SetSprite("Value/supporter" + BonusEnding(contestant.supporterRootingFor));
    funds.SetSprite("Value/funds" + BonusEnding(contestant.fundsRootingFor));
    voterate.SetSprite("Value/voterate" + BonusEnding(contestant.voterateRootingFor));
}

bool HasCheerBonus(const Contestant& contestant) {
    return std::ranges::any_of(
        std::array{contestant.supporterRootingFor, contestant.fundsRootingFor, contestant.voterateRootingFor},
        [](ValueType marker) { return !BonusEnding(marker).isEmpty(); });
}

QString OnlineName(const QString& nickname) {
    // Trimming only serves the test for blankness; spaces around a real nickname are kept.
    return nickname.trimmed().isEmpty() ? kNoNickname : nickname;
}

ContestantRow::ContestantRow(const Widget& menu, const QString& who)
    : View(menu.Find("Row_" + who)), name_("Competitor" + who), iconName_(who == "Me" ? who : name_) {}

void ContestantRow::Show(const Contestant& contestant, const QString& name) const {
    status_.SetShown(!contestant.IsInRace());
    // Bankruptcy takes precedence over being out. The sprite is set even for a contestant in the
    // race, whose stamp is hidden.
    status_.SetSprite(contestant.IsBankrupt ? "Stamp/bankrupt" : "Stamp/out");
    portrait_.SetSprite(CandidateSprite("icon", contestant.id));
    level_.SetNumber(contestant.level);
    nickname_.SetText(name);
    values_.Show(contestant);
    cheerMarker_.SetShown(HasCheerBonus(contestant));
    detailIcons_.Show(contestant);
    simpleIcons_.Show(contestant);
    // The colour comes from here and the text from SetMode.
    tag_.SetColor(CandidateManager::GetCandidateDefaultValue(contestant.id).color);
}

void ContestantRow::ShowStandings(Standing supporter, Standing funds, Standing voterate) const {
    const auto show = [](const Slider& bar, const Widget& mark, Standing standing) {
        bar.SetValue(standing.share);
        mark.SetShown(standing.isLeader);
    };
    // Each value has its own leader, so the marks in one row can differ.
    show(bars_.supporter, leaderMarks_.supporter, supporter);
    show(bars_.funds, leaderMarks_.funds, funds);
    show(bars_.voterate, leaderMarks_.voterate, voterate);
}

void ContestantRow::SetMode(bool isSimple, const QString& hashtag) const {
    simplePanel_.SetShown(isSimple);
    detailPanel_.SetShown(!isSimple);
    tagPlate_.SetShown(!hashtag.isEmpty());
    tag_.SetText(hashtag);
}

}  // namespace tollivar
