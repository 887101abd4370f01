/*
 * Runs a share as a coroutine: sound, one frame's pause, photograph, short wait, then the record
 * and the share sheet.
 */
#include "collections/album/PosterShare.h"

#include "services/NativeShare.h"
#include "ui/Screen.h"

namespace tollivar {

Routine PosterShare::TakeSS(std::function<void(const Widget&)> fill, std::function<void()> record) {
    constexpr float kShutterSeconds = 0.05f;
    // Raises the flag and tests its old value in one step, so a second tap during the waits ends
    // here without a sound.
    if (std::exchange(isBusy_, true)) co_return;
    Play(SFXType::CameraShutter);
    co_await NextFrame();
    const QImage texture = Game::Photograph(poster_.qml, poster_.pixels, poster_.pixels.width(), [&](Widget root) {
        fill(root);
        return std::make_unique<Controller>(root);
    });
    co_await After(kShutterSeconds);
    ShareSS(texture, record);
    isBusy_ = false;
}

void PosterShare::ShareSS(const QImage& texture, const std::function<void()>& record) const {
    record();
    NativeShare::instance->SharePicture(texture, poster_.fileName);
}

}  // namespace tollivar
