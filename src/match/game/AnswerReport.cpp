/*
 * Passes a player's answers and likes on to analytics, local storage and the shared database. The
 * kind of question decides the word that starts the event names.
 */
#include "match/game/AnswerReport.h"

#include "match/rules/MatchAwards.h"
#include "platform/Analytics.h"
#include "services/AzureCosmosDBClient.h"
#include "state/CheerManager.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {

void ReportAnswer(QuizKind kind, int candidate, int question, int answer) {
    const QString word = WordFor(kind);
    // For a normal question 12 answered with 2 this is "Quiz_12:Ans_2". With candidate 3 the
    // second event becomes "QuizAnalyticsCharacter:Character_3:Quiz_12:Ans_2".
    const QString choice = QString("%1_%2:Ans_%3").arg(word).arg(question).arg(answer);
    Analytics::DesignEvent(QString("%1AnalyticsNormal:%2").arg(word, choice));
    Analytics::DesignEvent(QString("%1AnalyticsCharacter:Character_%2:%3").arg(word).arg(candidate).arg(choice));

    RecordAnswer(kind, candidate, question, answer);
    AzureCosmosDBClient::instance->UpdateAnalysisEntity(MinorTypeOf(kind), question, answer, candidate);
    if (CheerManager::instance->IsCheer()) PlayerPrefsHelper::AddRootingForYourAidPointTemp(candidate, 1);
}

void ReportLike(QuizKind kind, int question, bool isLiked) {
    // Both states are stored, so a like can be taken back, but analytics hears only of likes
    // given.
    PlayerPrefsHelper::SaveIsLike(kind, question, isLiked);
    if (isLiked) Analytics::DesignEvent(QString("Like:%1:%2").arg(WordFor(kind)).arg(question));
}

QString WordFor(QuizKind kind) {
    return kind == QuizKind::Normal ? "Quiz" : "Event";
}

}  // namespace tollivar
