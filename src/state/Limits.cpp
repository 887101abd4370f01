/*
 * Replaces a tag outside 0 to count - 1 by 0 and logs it.
 */
#include "state/Limits.h"

#include "engine/Journal.h"

namespace tollivar {

int TagOrDefault(int tag, int count) {
    if (tag >= 0 && tag < count) return tag;
    Log(QString("The tag %1 is out of range; using 0").arg(tag));
    return 0;
}

}  // namespace tollivar
