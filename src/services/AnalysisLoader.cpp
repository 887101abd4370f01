/*
 * Downloads the quiz and event statistics separately and keeps each parsed file beside its ready
 * flag. Both loads go through Download, which calls the given function just for a file with items,
 * so a failure leaves an earlier result in place.
 */
#include "services/AnalysisLoader.h"

#include "engine/Journal.h"
#include "platform/Http.h"

namespace tollivar {

void AnalysisLoader::LoadXMLQuiz() {
    Download(Quizfile_on_web, [this](const AnalysisItemContainer& file) {
        AIC_Quiz = file;
        IsQuizXMLReady = true;
    });
}

void AnalysisLoader::LoadXMLEvent() {
    Download(Eventfile_on_web, [this](const AnalysisItemContainer& file) {
        AIC_Event = file;
        IsEventXMLReady = true;
        Log(QString::number(file.AnalysisItems.size()));
        Log(QString::number(file.AnalysisItems.front().AnsCounter_0));
    });
}

void AnalysisLoader::Download(const QString& address, std::function<void(const AnalysisItemContainer&)> loaded) {
    Http::instance->Send({address}, lifetime_.Guard([loaded = std::move(loaded)](const HttpReply& reply) {
        if (!reply.IsSuccess()) return Log(reply.error);
        const auto file = AnalysisItemContainer::LoadFromText(QString::fromUtf8(reply.body));
        // The empty case must stop here, since LoadXMLEvent reads the first item without checking.
        if (!file || file->AnalysisItems.empty()) return Log("The analysis file is unreadable or has no items");
        loaded(*file);
    }));
}

}  // namespace tollivar
