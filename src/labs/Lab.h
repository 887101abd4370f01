#pragma once

#include "engine/Journal.h"
#include "engine/View.h"

namespace tollivar {

// A developer scene: one piece of the game on its own. It saves nothing and uses no network.
class Lab : public Controller {
public:
    using Controller::Controller;

protected:
    // Writes to the debug log, and to the foot of the scene.
    void Print(const QString& line) const {
        Log(line);
        Text_Log.SetText(line);
    }

private:
    Text Text_Log = Find("Text_Log");
};

}  // namespace tollivar
