#pragma once

#include <QImage>

#include "engine/View.h"

namespace tollivar {

// The photo that the player may take while the candidate answers (Screenshot.qml).
class ScreenshotReceiver : public View {
public:
    explicit ScreenshotReceiver(const Widget& root);

    void EnableShutter();
    void Shot();
    void EnablePhoto();
    void Disable();
    void ShareSS();

    // A photo was taken during this answer; it is shown only once the answer is over.
    bool IsShot() const { return !texture.isNull(); }
    bool IsPhotoShown() const { return Panel_Photo.IsShown(); }

private:
    void Flash() const;

    Widget Panel_Shutter = Find("Panel_Shutter");
    Widget Button_Shutter = Find("Button_Shutter");
    Widget Panel_Photo = Find("Panel_Photo");
    Widget Image_PhotoOuter = Find("Image_PhotoOuter");
    Image Image_Photo = Find("Image_Photo");
    Widget Image_Flash = Find("Image_Flash");
    Widget Button_ClosePhoto = Find("Button_ClosePhoto");
    Widget Button_Share = Find("Button_Share");

    QImage texture;
    Tween entrance_;
};

}  // namespace tollivar
