#pragma once

#include "engine/View.h"

namespace tollivar {

class DisclaimerManager : public Controller {
public:
    using Controller::Controller;

    void Start() override;
    // Only iOS asks for permission to track.
    void SetATTracking() {}

private:
    Widget Panel_Main = Find("Panel_Main");
};

}  // namespace tollivar
