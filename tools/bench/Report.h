#pragma once

namespace tollivar {

// Measures every figure and prints it beside its limit. True when all are met.
bool MeasureAndReport();

}  // namespace tollivar
