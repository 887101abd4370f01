#pragma once

#include <QString>
#include <vector>

#include "state/QuizKind.h"
#include "state/ValueType.h"

namespace tollivar {

// One answer to a question. A card that is played uses one too, for its three effects.
struct Answer {
    QString answer;
    ValueType supporter = ValueType::None;
    ValueType voterate = ValueType::None;
    ValueType funds = ValueType::None;
    QString goodfeedback;
    QString badfeedback;
    QString EasterEggLinkCandidate;  // the id of the only candidate who gets the picture, or empty for all
    QString EasterEggURL;

    QString PictureLink() const { return EasterEggURL.trimmed(); }
    bool HasPicture() const { return !PictureLink().isEmpty(); }
    bool HasPictureFor(int candidateId) const {
        const QString owner = EasterEggLinkCandidate.trimmed();
        return HasPicture() && (owner.isEmpty() || owner == QString::number(candidateId));
    }

    bool operator==(const Answer&) const = default;
};

// A question of either kind.
struct Quiz {
    static constexpr std::size_t kMinAnswers = 2;
    static constexpr std::size_t kMaxAnswers = 3;

    int id = 0;  // shown as id + 1
    QString question;
    std::vector<Answer> answers;

    bool operator==(const Quiz&) const = default;
};

using NormalQuiz = Quiz;
using EventQuiz = Quiz;

}  // namespace tollivar
