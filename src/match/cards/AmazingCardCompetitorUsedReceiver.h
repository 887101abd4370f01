#pragma once

#include "engine/View.h"
#include "match/rules/CardPlay.h"

namespace tollivar {

// Reports what the rivals did with their cards today (RivalReport.qml).
class AmazingCardCompetitorUsedReceiver : public View {
public:
    using UsedTypes = std::array<AmazingCardUsedType, Candidate::kRivalCount>;

    using View::View;

    // At least one of the rivals has played.
    void Init(const UsedTypes& types, const std::vector<Competitor>& rivals);
    void Close();
    // True while it comes in or leaves.
    bool IsLocked() const { return isLocked_; }

private:
    struct Row {
        explicit Row(const Widget& root);

        Widget root;
        Widget Image_Opened;
        Widget Panel_Outcome;
    };

    void SetUsed_Competitor0(AmazingCardUsedType type, int candidateId) const {
        SetUsed_Competitor(0, type, candidateId);
    }
    void SetUsed_Competitor1(AmazingCardUsedType type, int candidateId) const {
        SetUsed_Competitor(1, type, candidateId);
    }
    void SetUsed_Competitor(int rival, AmazingCardUsedType type, int candidateId) const;
    void AnimInto();
    void AnimClose();
    void SetLocked(bool isLocked);

    std::array<Row, Candidate::kRivalCount> rows_ = FindAll<Row, Candidate::kRivalCount>("Competitor%1");
    bool isLocked_ = false;
};

}  // namespace tollivar
