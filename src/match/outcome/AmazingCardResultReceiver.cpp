/*
 * Fills the panel for a played card and supplies the icon and comment motions that the shared
 * entrance asks for.
 */
#include "match/outcome/AmazingCardResultReceiver.h"

#include "ui/Screen.h"

namespace tollivar {

void AmazingCardResultReceiver::Init(const Candidate& player, const QString& String_ResultComment,
                                     const scoring::Deltas& deltas) {
    Image_AmazingCardResultCandidateIcon.SetSprite(CandidateSprite("icon", player.id));
    Text_AmazingCardResultComment.SetText(String_ResultComment);
    // Comes last because it starts the entrance, which animates the icon and comment filled above.
    Present(player, deltas);
}

Tween AmazingCardResultReceiver::AnimInit_Comment() {
    constexpr Vec2 kFromLeft{-100, 0};
    return Sequence()
        .Append(SnapIn(Image_AmazingCardResultCandidateIcon))
        .Join(GlideIn(Image_AmazingCardResultComment, kFromLeft));
}

}  // namespace tollivar
