#pragma once

#include "engine/View.h"

namespace tollivar {

// The picture that some answers carry (EasterEggPanel.qml): one of our own, or one from the web.
class EasterEggReceiver : public View {
public:
    using View::View;

    // The largest size in canvas units that keeps the picture's proportions.
    static Vec2 FittedSize(QSizeF picture);

    // Starts loading the picture, when it is wanted.
    void Init();
    void AnimInit() const;

    void setImage_NEW(const QString& url);
    // The older name of the same download.
    void setImage(const QString& url) { setImage_NEW(url); }

    QString ImageURL;
    bool ImageNeedLoaded = false;  // the picture is meant for the candidate played

private:
    static constexpr float MaxWidth = 1150;
    static constexpr float MaxHeight = 1900;

    void Place(QSizeF picture);
    void SetLoaded(bool isLoaded) {
        IsLoaded = isLoaded;
        Root().Set("isLoaded", IsLoaded);
    }

    bool IsLoaded = false;  // a picture has been placed

    Image Rimage = Find("Rimage");
    Widget Image_Content = Find("Image_Content");
    Widget Panel_EasterEggContent = Find("Panel_EasterEggContent");
    Lifetime download_;  // only the latest one counts
};

}  // namespace tollivar
