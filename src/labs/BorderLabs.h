/*
 * Adds up the width of a row from its parts when the button is pressed, and prints the sum.
 */
#pragma once

#include "labs/Lab.h"

namespace tollivar {

// Measures a row of a picture and a text.
class BorderLabs : public Lab {
public:
    using Lab::Lab;

    void Start() override { OnClick("Button_Test", &BorderLabs::Test); }

    void Test() {
        // The row needs at least two children, as the indexing below does not check.
        const std::vector<Widget> parts = GO.Children();
        // Takes the natural widths of the parts, not the widths they were laid out with. Parts of
        // 40 and 100 with a spacing of 8 and a left padding of 12 give 160.
        const float width = parts[0].Get("implicitWidth").toFloat() + parts[1].Get("implicitWidth").toFloat() +
                            GO.Get("spacing").toFloat() + GO.Get("leftPadding").toFloat();
        Print(QString::number(width));
    }

    float leftBorder = 0;
    float rightBorder = 0;
    float topBorder = 0;
    float downBorder = 0;

private:
    Widget GO = Find("GO");
};

}  // namespace tollivar
