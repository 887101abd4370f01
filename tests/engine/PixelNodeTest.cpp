#include <gtest/gtest.h>

#include <QPainter>

#include "engine/items/GameWindow.h"
#include "engine/items/Painted.h"

namespace tollivar {
namespace {

QImage Art() {
    QImage art(90, 60, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    QPainter painter(&art);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkBlue, 3));
    painter.setBrush(QColor(230, 120, 40, 200));
    painter.drawEllipse(QRectF(4.3, 3.6, 80, 50));
    return art;
}

// A picture that holds a turn or a scale shows the same pixels on its item's first frame as on any later one, whatever
// pose and place it had before and whatever its opacity.
TEST(PixelNode, ShowsAPosedPictureAlikeOnItsFirstFrameAndLater) {
    struct Case {
        double scale;
        double rotation;
        double opacity;
    };
    const Case cases[] = {{0.8, 0, 1}, {1.37, 0, 1}, {1, 7, 1}, {0.7, -12, 0.6}};
    // Whole in sight, and cut by the bottom of the window.
    const QPointF places[] = {{100.3, 200.6}, {100.3, 925.6}};
    GameWindow window({540, 960}, {540, 960});
    const QImage art = Art();
    const auto show = [&](const Case& pose, QPointF at) {
        auto* shown = new Picture(window.Canvas());
        shown->SetPixels(art);
        shown->setSize(art.size());
        shown->setScale(pose.scale);
        shown->setRotation(pose.rotation);
        shown->setOpacity(pose.opacity);
        shown->setPosition(at);
        return shown;
    };
    for (const Case& pose : cases) {
        for (const QPointF there : places) {
            const Picture* first = show(pose, there);
            const QImage firstFrame = window.grabWindow();
            delete first;

            // Another one is drawn twice elsewhere in the same pose (a frame draws only what has changed, so it moves
            // between them) before it comes to the same place, and again after a pose it held for one frame.
            Picture* later = show(pose, {31.7, 40.2});
            window.grabWindow();
            later->setPosition({45.1, 40.2});
            window.grabWindow();
            later->setPosition(there);
            EXPECT_TRUE(window.grabWindow() == firstFrame) << pose.scale << " " << pose.rotation << " " << there.y();
            later->setScale(pose.scale * 1.001);
            window.grabWindow();
            later->setScale(pose.scale);
            EXPECT_TRUE(window.grabWindow() == firstFrame) << pose.scale << " " << pose.rotation << " " << there.y();
            delete later;
        }
    }
}

}  // namespace
}  // namespace tollivar
