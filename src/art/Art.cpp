/*
 * Hands the doll and the motif picture sources to the sprites.
 */
#include "art/Art.h"

#include "art/DollSprites.h"
#include "art/MotifSprites.h"

namespace tollivar {

void AddArt(Sprites& sprites) {
    sprites.Add(std::make_unique<DollSprites>());
    sprites.Add(std::make_unique<MotifSprites>());
}

}  // namespace tollivar
