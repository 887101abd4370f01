/*
 * Declares the turnout scene, which keeps a single draw of the turnout for its whole life, so
 * Update counts towards a fixed result. The widgets are looked up while the object is built,
 * before Start uses them.
 */
#pragma once

#include "engine/View.h"
#include "match/rules/Turnout.h"

namespace tollivar {

// The interlude between the last day of a match and the count.
class VotingDateManager : public Controller {
public:
    using Controller::Controller;

    void Start() override;
    void Update(float seconds) override;
    void DoneBtnClick();

private:
    void SlideVotersIn() const;
    void ShowTip() const;

    Text Text_VoteRate = Find("Text_VoteRate");
    Button Button_Done = Find("Button_Done");
    Widget Sprite_Votingdate = Find("Sprite_Votingdate");
    std::array<Widget, 5> Sprite_Character = FindAll<Widget, 5>("Sprite_Character_%1");
    Image Image_Tips = Find("Image_Tips");
    Text Text_Tips = Find("Text_Tips");
    Turnout turnout_ = Turnout::Draw();
};

}  // namespace tollivar
