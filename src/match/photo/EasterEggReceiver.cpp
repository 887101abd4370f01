/*
 * Loads one picture, scales it to the panel and flags it as loaded. Init acts on ImageNeedLoaded
 * and ImageURL, which have to be set beforehand; setImage_NEW fetches the picture, and Place sizes
 * it and raises the flag.
 */
#include "match/photo/EasterEggReceiver.h"

#include "engine/Sprites.h"
#include "platform/PictureDownload.h"
#include "ui/Motions.h"

namespace tollivar {

Vec2 EasterEggReceiver::FittedSize(QSizeF picture) {
    const auto width = static_cast<float>(picture.width());
    const auto height = static_cast<float>(picture.height());
    if (width == height) return {MaxWidth, MaxWidth};
    // Full height is tried first: a 1000x500 picture would become 3800x1900, wider than 1150, so
    // the width rules and the result is 1150x575.
    const Vec2 fullHeight{MaxHeight / height * width, MaxHeight};
    return fullHeight.x > MaxWidth ? Vec2{MaxWidth, MaxWidth / width * height} : fullHeight;
}

void EasterEggReceiver::Init() {
    if (!ImageNeedLoaded || ImageURL.isEmpty()) return;
    Rimage.SetSprite({});
    SetLoaded(false);
    setImage_NEW(ImageURL);
}

void EasterEggReceiver::setImage_NEW(const QString& url) {
    // Drops the callback of an earlier download, which could otherwise finish late and replace the
    // newer picture.
    download_.Renew();
    if (url.startsWith("Answer/") && !Sprites::NativeSize(url).isEmpty()) {
        Rimage.SetSprite(url);
        return Place(Sprites::NativeSize(url));
    }
    DownloadPicture(url, download_.Guard([this](const std::optional<QImage>& picture) {
        // A failed download leaves the loaded flag as it was.
        if (!picture) return;
        Rimage.SetPixels(*picture);
        Place(picture->size());
    }));
}

void EasterEggReceiver::Place(QSizeF picture) {
    const Vec2 size = FittedSize(picture);
    Rimage.SetSize(size);
    Image_Content.SetSize({Image_Content.Size().x, size.y});
    SetLoaded(true);
}

void EasterEggReceiver::AnimInit() const {
    TumbleIn(Panel_EasterEggContent);
}

}  // namespace tollivar
