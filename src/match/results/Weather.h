#pragma once

#include "engine/Widget.h"

// What fills the air of a result scene, without end.
namespace tollivar::weather {

void Joy(const Widget& sky);
void Money(const Widget& sky);
// Dead leaves, and the sky's "Crow" passing through the silence.
void Gloom(const Widget& sky);

}  // namespace tollivar::weather
