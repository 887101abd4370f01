/*
 * Declares the controller for a spot, which holds its owner's callbacks and the widgets it
 * animates. Clicks and the end of the spot are passed out through those callbacks.
 */
#pragma once

#include "desktop/Overlays.h"
#include "engine/View.h"

namespace tollivar {

// Plays one advert and closes by itself at its end. Closing it sooner earns nothing.
class AdSpot : public Controller {
public:
    AdSpot(const Widget& root, const Advert& advert, Overlays::SpotCallbacks callbacks);

    void Start() override;
    // Leaving early takes the same way out as the timer, so the owner hears of the closing in both
    // cases.
    void OnBack() override { Finish(false); }

private:
    void CountDown();
    void Perform();
    void ClickProduct();
    void Finish(bool watchedToTheEnd);

    Overlays::SpotCallbacks callbacks_;

    // The Controller base is built before these members, so Find has a root to search and the
    // constructor's body can already use the widgets.
    Text Text_Countdown = Find("Text_Countdown");
    Slider Slider_Progress = Find("Slider_Progress");
    Text Text_Hook = Find("Text_Hook");
    Widget Panel_Hook = Find("Panel_Hook");
    Image Image_Spokesperson = Find("Image_Spokesperson");
    Widget Button_Product = Find("Button_Product");
    Image Image_Product = Find("Image_Product");
    Text Text_Product = Find("Text_Product");
    Text Text_Pitch = Find("Text_Pitch");
    Text Text_SmallPrint = Find("Text_SmallPrint");
    int spokesperson_;
};

}  // namespace tollivar
