#pragma once

#include <QSet>
#include <QString>
#include <optional>

namespace tollivar {

// Keeps its own books on the running game's tickets, packs and matches.
class Auditor {
public:
    // To be called after every step. Says what is wrong, if anything is.
    std::optional<QString> Check();
    int MatchesPaid() const { return static_cast<int>(paid_.size()); }

private:
    struct Balance {
        static Balance Load();
        int tickets, packs, newPacks, matches, adverts;
    };

    std::optional<QString> CheckPayment(const Balance& before, const Balance& now);

    std::optional<Balance> last_;
    QSet<QString> paid_;
    std::optional<int> advertsBeforeWheel_;  // set from a match's pay until its wheel's prize
};

}  // namespace tollivar
