/*
 * Offers the rivals as buttons for giving a card away, and shows the chosen rival's thanks. The
 * chooser fills its buttons from the list of rivals and brings in the visible ones in turn. The
 * thanks come and go through two tweens that are returned, so the caller can wait for them.
 */
#include "match/cards/AmazingCardGiftReceiver.h"

#include "state/CandidateManager.h"
#include "ui/Screen.h"

namespace tollivar {

void AmazingCardGiftReceiver::Init(const std::vector<Competitor>& rivals) {
    Root().Show();
    // Pairs buttons and rivals by position. The list needs an entry for every button, including
    // rivals who have dropped out, because the index is not checked.
    for (std::size_t index = 0; const Image& button : Button_AmazingCardGift_Competitor) {
        const Competitor& rival = rivals[index++];
        // A rival out of the race is hidden here but still filled in, which keeps the pairing
        // intact.
        button.SetShown(rival.IsInRace());
        button.SetSprite(CandidateSprite("rect", rival.id));
        button.Set("name", CandidateManager::StrCandidateNameArray.at(rival.id));
    }
    Anim_Into();
}

void AmazingCardGiftReceiver::Anim_Into() {
    constexpr Vec2 kFromLeft{-600, 0};
    constexpr float kFadeSeconds = 0.05f;
    const TweenSequence entrance = Sequence();
    for (const Image& button : Button_AmazingCardGift_Competitor) {
        // Hidden buttons add no step, so the others follow without a gap.
        if (button.IsShown()) entrance.Append(FadeInFrom(button, kFromLeft, kFadeSeconds, kSnapSeconds));
    }
    // Appended last, so the way back appears after the rivals, or at once if none is shown.
    entrance.Append(SnapIn(Button_AmazingCardGift_Back));
}

Tween GiftThanks::Anim_CompetitorGetGift_Into(int candidateId, const QString& line) const {
    Root().Show();
    Image_Competitor_GetGift_Icon.SetSprite(CandidateSprite("icon", candidateId));
    Text_Competitor_GetGift.SetText(line);
    return GlideIn(Image_Competitor_GetGift, kFromFarRight);
}

Tween GiftThanks::Anim_CompetitorGetGift_Leave() const {
    // Starts from full opacity whatever state the entrance left behind.
    Image_Competitor_GetGift.Fade(0, kQuickSeconds).From(1);
    // The returned tween covers the wait and the hiding, not the fade, so whatever is chained to
    // it starts from kGlideSeconds on.
    return After(kGlideSeconds, [this] { Root().Hide(); });
}

}  // namespace tollivar
