#pragma once

#include <QStringList>

namespace tollivar {

// What one candidate says. A line must fit a speech bubble: 34 characters at most.
struct CandidateLines {
    QStringList win;
    QStringList lose;
    QStringList useCard;
    QStringList getCard;  // a rival's gift, which may be good or bad
    QStringList tags;
};

const CandidateLines& LinesOfCandidate(int id);

}  // namespace tollivar
