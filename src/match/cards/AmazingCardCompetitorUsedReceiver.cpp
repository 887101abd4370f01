/*
 * Shows what the two rivals did with their cards, row by row, and holds a lock while the report
 * moves. Init fills the rows and starts the entrance: each visible row first slides in an opened
 * card, pauses, then swaps it for the outcome. The lock is released when the whole sequence has
 * ended. Close takes it again, fades the outcomes and hides the report.
 */
#include "match/cards/AmazingCardCompetitorUsedReceiver.h"

#include "state/CandidateManager.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr float kFadeSeconds = 0.25f;

// By AmazingCardUsedType.
constexpr std::array kOutcomeNames{"", "Used", "GiftOther", "Throwaway", "GiftYou"};

Tween SlideInFromRight(const Widget& widget) {
    return FadeInFrom(widget, kFromFarRight, kFadeSeconds, kQuickSeconds);
}

}  // namespace

// Derives the names of the parts from the root's own name: a root called Competitor1 needs
// Image_Competitor1_Opened and Panel_Competitor1 below it.
AmazingCardCompetitorUsedReceiver::Row::Row(const Widget& root)
    : root(root),
      Image_Opened(root.Find("Image_" + root.Name() + "_Opened")),
      Panel_Outcome(root.Find("Panel_" + root.Name())) {}

void AmazingCardCompetitorUsedReceiver::Init(const UsedTypes& types, const std::vector<Competitor>& rivals) {
    // Locks before anything appears, and stays locked until AnimInto's sequence ends.
    SetLocked(true);
    Root().Show();
    // This unpacking compiles only while there are exactly two rivals.
    const auto& [Competitor0_UsedType, Competitor1_UsedType] = types;
    SetUsed_Competitor0(Competitor0_UsedType, rivals.at(0).id);
    SetUsed_Competitor1(Competitor1_UsedType, rivals.at(1).id);
    AnimInto();
}

void AmazingCardCompetitorUsedReceiver::SetUsed_Competitor(int rival, AmazingCardUsedType type, int candidateId) const {
    const Widget& row = rows_[rival].root;
    // A rival who played nothing loses the row, and AnimInto skips hidden rows.
    row.SetShown(type != AmazingCardUsedType::None);
    // The enum's value is the index, so kOutcomeNames must keep the enum's order and grow along
    // with it.
    row.Set("outcome", kOutcomeNames[static_cast<std::size_t>(type)]);
    row.Set("candidate", candidateId);
    row.Set("name", CandidateManager::StrCandidateNameArray.at(candidateId));
}

void AmazingCardCompetitorUsedReceiver::AnimInto() {
    constexpr float kSuspenseSeconds = 1.45f;
    constexpr float kStaggerSeconds = 0.75f;
    constexpr std::array kOpenedFadeSeconds{0.15f, 0.25f};

    const TweenSequence all = Sequence();
    float start = 0;
    for (std::size_t rival = 0; rival < rows_.size(); ++rival) {
        const Row& row = rows_[rival];
        // Skipped before the start time is advanced, so if only the second rival played, that row
        // starts at 0 instead of 0.75.
        if (!row.root.IsShown()) continue;
        // Sets the row back to its first stage, as an earlier report ended with the card hidden
        // and the outcome shown.
        row.Image_Opened.Show();
        row.Panel_Outcome.Hide();
        all.Insert(
            start,
            Sequence()
                .Append(SlideInFromRight(row.Image_Opened))
                .Wait(kSuspenseSeconds)
                .Call([&row] { row.Panel_Outcome.Show(); })
                .Append(SlideInFromRight(row.Panel_Outcome))
                .Join(row.Image_Opened.Fade(0, kOpenedFadeSeconds[rival]).Then([&row] { row.Image_Opened.Hide(); })));
        // The rows overlap: the second starts 0.75 seconds in, while the first is still in its
        // pause of 1.45.
        start += kStaggerSeconds;
    }
    all.Then([this] { SetLocked(false); });
}

void AmazingCardCompetitorUsedReceiver::Close() {
    // Sets only the flag, so IsLocked is true at once while the root's "locked" property stays as
    // it is until the fade is over.
    isLocked_ = true;
    AnimClose();
}

void AmazingCardCompetitorUsedReceiver::AnimClose() {
    for (const Row& row : rows_) row.Panel_Outcome.Fade(0, kFadeSeconds);
    // Waits exactly as long as the fade, so the root is not hidden under a visible outcome.
    After(kFadeSeconds, [this] {
        Root().Hide();
        SetLocked(false);
    });
}

void AmazingCardCompetitorUsedReceiver::SetLocked(bool isLocked) {
    isLocked_ = isLocked;
    Root().Set("locked", isLocked);
}

}  // namespace tollivar
