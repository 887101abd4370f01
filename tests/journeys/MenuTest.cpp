#include "journeys/Journey.h"

namespace tollivar {
namespace {

using Menu = Journey;

TEST_F(Menu, AReturningPlayerStartsHere) {
    BePlaying();
    Open("Disclaimer");
    WaitForScene("Menu");
}

}  // namespace
}  // namespace tollivar
