/*
 * Puts the faces of those who chose an answer under it and animates them in. InitSelected fills
 * the slots in the order of the round's choosers and hides the spare ones; the entrance is started
 * separately.
 */
#include "match/game/UserSelectionReceiver.h"

#include "ui/Screen.h"

namespace tollivar {

void UserSelectionReceiver::InitSelected(const scoring::Round& round) const {
    for (std::size_t answer = 0; answer < slots_.size(); ++answer) {
        const std::vector<int>& choosers = round.choosers[answer];
        for (std::size_t place = 0; place < slots_[answer].size(); ++place) {
            const Image& slot = slots_[answer][place];
            slot.SetShown(place < choosers.size());
            if (place < choosers.size()) slot.SetSprite(CandidateSprite("icon", choosers[place]));
        }
    }
}

void UserSelectionReceiver::AnimInit() const {
    TumbleIn(Panel_UserSelectionContent);
}

void UserSelectionReceiver::InitSelectedAnim() const {
    constexpr float kStagger = 0.1f;
    for (const Slots& faces : slots_) {
        // Starts again for each answer, so the rows run side by side: the third face waits 0.2 s
        // in its row.
        float delay = 0;
        for (const Image& face : faces) {
            face.Fade(1, kQuickSeconds).From(0).Delay(delay);
            StampDown(face, kQuickSeconds).Delay(delay);
            delay += kStagger;
        }
    }
}

}  // namespace tollivar
