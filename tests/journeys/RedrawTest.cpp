#include <QQuickWindow>

#include "journeys/Campaign.h"

namespace tollivar {
namespace {

using Redraw = Campaign;

int PixelsApart(const QImage& one, const QImage& other) {
    constexpr int kRounding = 24;
    int apart = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (std::abs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y))) > kRounding) ++apart;
        }
    }
    return apart;
}

// A shown window draws only what has changed, so a picture that strays from its bounds would leave a trail.
TEST_F(Redraw, WhatMovesTurnsOrGrowsLeavesNoTrail) {
    BePlaying();
    SetUpMatch(MakeSturdy);
    QQuickWindow& window = driver->TheGame().Window();
    window.show();
    for (const char* scene : {"Game", "Menu"}) {
        Open(scene);
        QImage patched;
        for (int frame = 0; frame < 60; ++frame) {
            Wait(0.05);
            patched = driver->Shot();
        }
        window.setColor(window.color() == Qt::black ? Qt::white : Qt::black);  // has everything drawn anew
        EXPECT_EQ(PixelsApart(patched, driver->Shot()), 0) << scene;
    }
}

}  // namespace
}  // namespace tollivar
