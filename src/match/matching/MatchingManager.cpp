/*
 * Runs the screen that finds two online rivals and introduces them beside the player. Start binds
 * the buttons and begins the search, whose result either sets up the match and fills three columns
 * or shows the failure image. Both buttons are hidden while the search runs, and each outcome pops
 * in just the one it needs: start on success, back on failure.
 */
#include "match/matching/MatchingManager.h"

#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "state/PublicProfile.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

// Gives the player's own data the shape of a rival's, so that FillColumn can serve all three
// columns. Name and tags come from the preferences, level and record from the candidate.
MemberItem AsMember(const Candidate& player) {
    return {.Name = PlayerPrefsHelper::LoadNickname(),
            .AgeTag = PlayerPrefsHelper::LoadAgeTag(),
            .RegionTag = PlayerPrefsHelper::LoadRegionTag(),
            .Win = static_cast<float>(player.onlinewin),
            .Lose = static_cast<float>(player.onlinelose),
            .Level = player.level,
            .SelectedCandidateID = player.id};
}

}  // namespace

void MatchingManager::Start() {
    OnClick("Button_StartGame", &MatchingManager::StartGame);
    OnClick("Button_Back", &MatchingManager::BackToMenu);
    Root().Set("candidate", PlayerPrefsHelper::LoadSelectedCandidateID());
    // Before the search, which a fresh cache ends at once.
    Analytics::DesignEvent("Matching:Open");
    LoadCompetitor();
}

void MatchingManager::LoadCompetitor() {
    Image_Matching.Show();
    const Tween dots = Text_MatchingLoading.Type("...", 1.5f).Loops(kForever);
    // Has to come before the search: a cached result runs onResult inside GetCompetitor, and
    // hiding afterwards would cover what it had just shown.
    for (const Widget& later :
         std::initializer_list<Widget>{Panel_Info, Image_MatchingFailure, Button_StartGame, Button_Back}) {
        later.Hide();
    }

    const auto onResult = [this, dots](const std::optional<OpponentSearch::Rivals>& rivals) {
        Image_Matching.Hide();
        dots.Pause();
        rivals ? ShowFound(*rivals) : ShowNotFound();
    };
    OpponentSearch::GetCompetitor(CandidateManager::GetUnselectedCandidateIDArray_ExcludeLock(), Guard(onResult));
}

void MatchingManager::ShowFound(const OpponentSearch::Rivals& rivals) const {
    CandidateManager::GameInit_Online({rivals.begin(), rivals.end()});
    Panel_Info.Show();
    InfoInit(rivals);
    Analytics::DesignEvent("Matching:Search:Success");
}

// Reached when the query fails, when fewer than two different players are known, or when fewer
// than two candidates are free.
void MatchingManager::ShowNotFound() const {
    Image_MatchingFailure.Show();
    PopIn(Button_Back);
    Analytics::DesignEvent("Matching:Search:Failure");
}

void MatchingManager::InfoInit(const OpponentSearch::Rivals& mCompetitorList) const {
    const Candidate player = CandidateManager::GetSelectedCandidate();
    FillColumn("Me", AsMember(player));
    // The player's column has these two texts besides the win and loss texts that FillColumn sets
    // from the same totals.
    Text(Find("Text_CompetitorMe_Online_Wins")).SetNumber(player.onlinewin);
    Text(Find("Text_CompetitorMe_Online_Lose")).SetNumber(player.onlinelose);
    // The rivals take columns "0" and "1" in array order.
    for (int k = 0; const MemberItem& rival : mCompetitorList) FillColumn(QString::number(k++), rival);
    AnimInit();
}

void MatchingManager::FillColumn(const QString& who, const MemberItem& member) const {
    // Widget names carry the column in the middle: with "Me", "Image_Competitor%1Background"
    // becomes Image_CompetitorMeBackground, so the scene has to keep to this pattern.
    const auto part = [&](const QString& pattern) { return Find(pattern.arg(who)); };
    const CandidatetDefaultValue candidate = CandidateManager::GetCandidateDefaultValue(member.SelectedCandidateID);
    part("Image_Competitor%1Background").Set("color", candidate.color);
    Image(part("Image_Competitor%1")).SetSprite(CandidateSprite("portrait", member.SelectedCandidateID));
    Text(part("Text_Competitor%1_Candidate")).SetText(candidate._name);
    Text(part("Text_Competitor%1_Level")).SetNumber(member.Level);
    Text(part("Text_Competitor%1_Nickname")).SetText(ShownNickname(member.Name));
    Text(part("Text_Competitor%1_AreaTag")).SetText(RegionHashtag(member.RegionTag));
    Text(part("Text_Competitor%1_AgeTag")).SetText(AgeHashtag(member.AgeTag));
    Text(part("Text_Competitor%1Wins")).SetNumber(static_cast<qint64>(member.Win));
    Text(part("Text_Competitor%1Lose")).SetNumber(static_cast<qint64>(member.Lose));
}

void MatchingManager::AnimInit() const {
    const TweenSequence entrance = Sequence().Append(SlideIn(columns_, 0.55f, 0.05f));
    for (const Widget& mark : Object_VS) {
        // Append makes the second mark wait for the first, while Join lets each stamp run along
        // with its fade.
        entrance.Append(mark.Fade(1, kQuickSeconds).From(0)).Join(StampDown(mark, kQuickSeconds));
    }
    // Called outside the sequence, so the button does not wait for the marks.
    PopIn(Button_StartGame);
}

void MatchingManager::StartGame() {
    TapTo("Game");
}

void MatchingManager::BackToMenu() {
    TapTo("Menu");
}

}  // namespace tollivar
