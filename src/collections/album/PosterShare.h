#pragma once

#include <QSize>

#include "engine/Routine.h"
#include "engine/View.h"

namespace tollivar {

// Photographs a poster and hands it to the share sheet. The picture is the same whatever the window's size, and is the
// share's own, so the screen may change meanwhile.
class PosterShare : public View {
public:
    struct Poster {
        QString qml;
        QSize pixels;
        QString fileName;
    };

    PosterShare(const Widget& scene, Poster poster) : View(scene), poster_(std::move(poster)) {}

    // `fill` writes into the poster; `record` runs just before the sheet opens. One share runs at a time.
    Routine TakeSS(std::function<void(const Widget&)> fill, std::function<void()> record);

private:
    void ShareSS(const QImage& texture, const std::function<void()>& record) const;

    Poster poster_;
    bool isBusy_ = false;
};

}  // namespace tollivar
