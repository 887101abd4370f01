#pragma once

#include <vector>

#include "engine/View.h"

namespace tollivar {

// The celebration of a bought level on a candidate's card. Each run takes over from the one before.
class LevelUpEffect : public View {
public:
    using View::View;

    void Restart(int candidateId);

private:
    Tween Jump(int candidateId) const;
    Tween Shout() const;
    Tween Burst();

    Widget UpgradeEffects = Find("UpgradeEffects");
    Widget Panel_Level = Find("Panel_Level");
    Widget Image_Flash = Find("Image_Flash");
    Widget Panel_Confetti = Find("Panel_Confetti");
    Text Text_Shout = Find("Text_Shout");
    Image ImageCharacter = Find("ImageCharacter");
    std::vector<Image> confetti_;
    Tween running_;
};

}  // namespace tollivar
