#pragma once

#include <QString>
#include <span>

namespace tollivar {

// A spot for something on the island.
struct Advert {
    QString product;
    QString emoji;
    int spokesperson;  // a candidate id
    QString colour;
    QString hook;   // the question that opens the spot
    QString pitch;  // its answer
    QString smallPrint;
};

std::span<const Advert> Adverts();

}  // namespace tollivar
