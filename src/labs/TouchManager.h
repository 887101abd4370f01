#pragma once

#include "engine/Stage.h"
#include "labs/Lab.h"

namespace tollivar {

// Names what lies under the held pointer, every frame.
class TouchManager : public Lab {
public:
    using Lab::Lab;

    void Update(float /*seconds*/) override {
        if (const Widget hit = stage_.HeldActor()) Print(hit.Name());
    }

private:
    Stage stage_ = Find("Stage");
};

}  // namespace tollivar
