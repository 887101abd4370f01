/*
 * Puts a card on show and builds the tweens that bring it in. Both entrances first clear the table
 * with ShowEmpty, then bring back just the widgets they need and hand the caller a tween to wait
 * on. The pack entrance chains the wrapper's arrival, its opening, the reveal and the buttons; the
 * gift entrance has the giver's portrait and one button. The face holds the card itself, so
 * whatever the callbacks read is the card set last.
 */
#include "match/cards/CardTable.h"

#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "ui/Screen.h"

namespace tollivar {

void CardTable::SetCard(const AmazingCardItem& card, bool isLocked) {
    face_.mAmazingCardItem = card;
    face_.Init();
    if (isLocked) face_.SetLocked();
    Root().Set("stars", card.Stars);
}

void CardTable::ShowEmpty() {
    Root().Show();
    // The list covers the parts of both entrances, so that nothing left from a pack shows beside a
    // gift, or the other way round.
    for (const Widget& widget : {Image_CardPackage, Image_Glow, Text_Headline, Button_Trash, Button_Use, Button_Gift,
                                 Button_GetGift, Image_Candidate_Icon}) {
        widget.Hide();
    }
}

Tween CardTable::Anim_Used_IntoCardPackage(bool canGift) {
    constexpr Vec2 kPackStart{250, -800};
    constexpr float kSlideSeconds = 0.75f;
    constexpr float kRiseSeconds = 0.25f;
    constexpr float kRattleDegrees = 6;
    constexpr float kFlapClosed = -90;
    constexpr float kFlapAngle = -20;

    ShowEmpty();
    face_.AnimInit_PreUse();
    Image_CardPackage.Show();
    // Reveal leaves the wrapper turned by 25 degrees and its opening 1800 units to the side.
    // Without these resets the next pack would come in tilted and torn.
    Image_CardPackage.SetAngle(0);
    Image_CardPackageOpening.SetOffset({});
    Image_Glow.Show();
    // The slide takes 0.75 s and the fall 0.25 s. The rattle starts as the fall ends and lasts
    // 0.75 - 0.25 = 0.5 s, so it stops together with the slide.
    return Sequence()
        .Append(Image_CardPackage.MoveX(0, kSlideSeconds).From(kPackStart.x).Eased(Ease::OutExpo))
        .Join(Image_CardPackage.MoveY(0, kRiseSeconds).From(kPackStart.y).Eased(Ease::OutExpo))
        .Insert(kRiseSeconds, Image_CardPackage.PunchAngle(kRattleDegrees, kSlideSeconds - kRiseSeconds))
        .Append(Image_CardPackageOpening.MoveY(0, kQuickSeconds).From(kFlapClosed).Eased(Ease::OutExpo))
        .Join(Image_CardPackageOpening.Rotate(kFlapAngle, kQuickSeconds).From(0).Eased(Ease::OutExpo))
        .Join(Image_Glow.ScaleTo(1, kQuickSeconds).From(0).Eased(Ease::OutBack))
        .Append(Reveal())
        .Append(Anim_Used_IntoBtn(canGift));
}

// The card lands behind the wrapper, which drops away just as the card swells to its full size.
Tween CardTable::Reveal() {
    constexpr float kDropSeconds = 0.6f;
    constexpr float kRevealSeconds = 0.75f;
    constexpr float kBelowTheScreen = -2400;
    constexpr float kOffTheSide = 1800;
    constexpr float kDropAngle = 25;
    // This only builds the sequence; the calls inside run when it gets there. The final wait of
    // 0.75 - 0.6 = 0.15 s holds the buttons back a moment after the wrapper is gone.
    return Sequence()
        .Call([this] { face_.AnimInit_Used(); })
        .Append(Image_CardPackage.MoveY(kBelowTheScreen, kDropSeconds).Eased(Ease::InCubic))
        .Join(Image_CardPackage.Rotate(kDropAngle, kDropSeconds).Eased(Ease::InCubic))
        .Join(Image_CardPackageOpening.MoveX(kOffTheSide, kDropSeconds))
        .Call([this] {
            Image_CardPackage.Hide();
            PopIn(Text_Headline);
            ThrowConfetti();
        })
        .Wait(kRevealSeconds - kDropSeconds);
}

void CardTable::ThrowConfetti() const {
    constexpr int kPiecesPerStar = 14;
    constexpr float kSeconds = 1.3f;
    constexpr Vec2 kRing{700, 1200};  // just outside the card
    RandomStream& chance = Random::Scenery();
    // The added sparkle means that the list has at least one entry, so the modulus below cannot
    // divide by zero.
    const QStringList sprites = Confetti().sprites << "Particle/sparkle";

    // A card with three stars throws 3 * 14 = 42 pieces, one without stars none.
    for (int index = 0; index < Card().Stars * kPiecesPerStar; ++index) {
        const Image piece = Panel_Confetti.Spawn("ui/Particle");
        piece.SetSprite(sprites[index % sprites.size()]);
        const float heading = chance.Range(0.0f, 2 * std::numbers::pi_v<float>);
        // The goal lies on an ellipse: straight to the side is 700 units, straight up or down
        // 1200, each scaled by 0.75 to 1.1 so that the pieces do not form a clean line.
        const Vec2 reach = Vec2{kRing.x * std::cos(heading), kRing.y * std::sin(heading)} * chance.Range(0.75f, 1.1f);
        piece.Move(reach, kSeconds).Eased(Ease::OutExpo);
        piece.Rotate(chance.Range(-360.0f, 360.0f), kSeconds);
        // Move, spin and fade all last 1.3 s, so a piece is removed when it has faded out. The
        // callback keeps its own copy, as the loop's variable is gone by then.
        piece.Fade(0, kSeconds).Eased(Ease::InExpo).Then([piece] { piece.Destroy(); });
    }
}

Tween CardTable::Anim_Used_IntoBtn(bool canGift) const {
    Root().Set("canGift", canGift);
    const TweenSequence buttons = Sequence().Append(SnapIn(Button_Trash)).Append(SnapIn(Button_Use));
    // The gift button is appended last, so without it the entrance is over as soon as the use
    // button is in.
    return canGift ? buttons.Append(SnapIn(Button_Gift)) : buttons;
}

Tween CardTable::Anim_GetGift_Into(int giverId) {
    // The card is not set here: the caller must have put the gift on the table before.
    ShowEmpty();
    Image_Candidate_Icon.Show();
    Image_Icon.SetSprite(CandidateSprite("icon", giverId));
    face_.AnimInit_GetGift();
    return Sequence().Append(GlideIn(Image_Candidate_Icon, kFromBelow)).Append(SnapIn(Button_GetGift));
}

}  // namespace tollivar
