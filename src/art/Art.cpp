#include "art/Art.h"

#include "art/DollSprites.h"

namespace tollivar {

void AddArt(Sprites& sprites) {
    sprites.Add(std::make_unique<DollSprites>());
}

}  // namespace tollivar
