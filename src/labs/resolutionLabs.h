#pragma once

#include "labs/Lab.h"

namespace tollivar {

// Tells how high the canvas is in this window.
class resolutionLabs : public Lab {
public:
    using Lab::Lab;

    void Start() override { Print(QString::number(Root().Size().y)); }

    Widget PanelTest = Find("PanelTest");
};

}  // namespace tollivar
