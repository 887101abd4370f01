/*
 * Gives every id the same lines, built once on the first call.
 */
#include "state/CandidateLines.h"

namespace tollivar {

const CandidateLines& LinesOfCandidate(int) {
    static const CandidateLines kLines{{"謝謝大家！"}, {"下次再來。"}, {"看我的！"}, {"給我的？"}, {"#凍蒜"}};
    return kLines;
}

}  // namespace tollivar
