#pragma once

#include "match/outcome/ValueChangeRow.h"
#include "match/rules/Scoring.h"

namespace tollivar {

// What the result of an answer and the result of a card have in common: the three values, the stamp and the order in
// which everything comes in.
class OutcomeCard : public View {
public:
    using View::View;

protected:
    // Fills the card from a record that already holds the new values, and plays its entrance from the start.
    void Present(const Contestant& player, const scoring::Deltas& deltas);

    // Comes in as the totals begin to count.
    virtual Tween AnimInit_EasterEgg() { return {}; }
    // Follows the dotted line.
    virtual Tween AnimInit_Comment() = 0;
    virtual Widget DoneButton() const { return Btn_ResultDone; }

private:
    static constexpr float DottedLineFadeTime = 0.1f;
    static constexpr float StatusImageFadeTime = 0.45f;
    static constexpr float StatusImageScaleTime = 0.45f;

    void AnimInit(bool isStamped);
    Tween AnimInit_Supporter() const { return supporter_.Enter(); }
    Tween AnimInit_Funds() const { return funds_.Enter(); }
    Tween AnimInit_Voterate() const { return voterate_.Enter(); }
    Tween AnimInit_AddValue() const;
    Tween AnimInit_End(bool isStamped) const;

    Widget Panel_ResultContent = Find("Panel_ResultContent");
    Widget Image_DottedLine = Find("Image_DottedLine");
    Widget Btn_ResultDone = Find("Btn_ResultDone");
    Image Image_Status = Find("Image_Status");
    Image Image_Candidate = Find("Image_Candidate");
    ValueChangeRow supporter_{Root(), "Supporter"};
    ValueChangeRow funds_{Root(), "Funds"};
    ValueChangeRow voterate_{Root(), "Voterate"};
    Tween entrance_;
};

}  // namespace tollivar
