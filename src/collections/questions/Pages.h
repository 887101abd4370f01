#pragma once

#include <QString>
#include <algorithm>

namespace tollivar {

// A list of question ids cut into pages of a hundred.
struct Pages {
    static constexpr int kSize = 100;

    int Count() const { return (total + kSize - 1) / kSize; }
    static int First(int page) { return page * kSize; }
    int End(int page) const { return std::min(First(page + 1), total); }
    QString Label(int page) const { return QString("%1-%2").arg(First(page) + 1).arg(End(page)); }

    int total = 0;
};

}  // namespace tollivar
