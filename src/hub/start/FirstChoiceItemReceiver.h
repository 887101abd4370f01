#pragma once

#include "engine/View.h"

namespace tollivar {

// One candidate's line on the first ballot.
class FirstChoiceItemReceiver : public View {
public:
    explicit FirstChoiceItemReceiver(const Widget& tile);

    // Draws the tile, with the mark when its candidate is the chosen one.
    void Init() const;

    const int ID = Root().Get("candidate").toInt();
    const Button Button_Candidate = Find("Panel_Anim/Candidate");
    QString CandidatetBackgroundImage;

private:
    void AnimSelected() const;

    Widget ImageSelect = Find("ImageSelect");
    Image BackgroundImage = Find("BackgroundImage");
};

}  // namespace tollivar
