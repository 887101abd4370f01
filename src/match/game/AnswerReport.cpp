#include "match/game/AnswerReport.h"

#include "match/rules/MatchAwards.h"
#include "platform/Analytics.h"
#include "services/AzureCosmosDBClient.h"
#include "state/CheerManager.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {

void ReportAnswer(QuizKind kind, int candidate, int question, int answer) {
    const bool isNormal = kind == QuizKind::Normal;
    const QString word = isNormal ? "Quiz" : "Event";
    const QString choice = QString("%1_%2:Ans_%3").arg(word).arg(question).arg(answer);
    Analytics::DesignEvent(QString("%1AnalyticsNormal:%2").arg(word, choice));
    Analytics::DesignEvent(QString("%1AnalyticsCharacter:Character_%2:%3").arg(word).arg(candidate).arg(choice));

    RecordAnswer(kind, candidate, question, answer);
    AzureCosmosDBClient::instance->UpdateAnalysisEntity(
        isNormal ? PartitionKeyMinorType::Quiz : PartitionKeyMinorType::Event, question, answer, candidate);
    if (CheerManager::instance->IsCheer()) PlayerPrefsHelper::AddRootingForYourAidPointTemp(candidate, 1);
}

}  // namespace tollivar
