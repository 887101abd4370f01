#pragma once

#include "engine/Sprites.h"
#include "labs/Lab.h"

namespace tollivar {

// Picks one picture out of a sheet.
class Labs : public Lab {
public:
    using Lab::Lab;

    void Start() override {
        constexpr int kShown = 17;
        Img.SetSprite(Sprites::Under("AskingPeople/asking_1/").value(kShown));
        Sprites::FreeUnused();
    }

private:
    Image Img = Find("Img");
};

}  // namespace tollivar
