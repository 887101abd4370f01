#pragma once

namespace tollivar {

class Sprites;

// Adds the pictures that are composed by tables. Nothing is read until the first of them is asked for.
void AddArt(Sprites& sprites);

}  // namespace tollivar
