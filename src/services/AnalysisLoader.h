#pragma once

#include "engine/Lifetime.h"
#include "engine/Singleton.h"
#include "services/AnalysisItemContainer.h"

namespace tollivar {

// Downloads the two files of answer statistics when asked. The screens take theirs from the cloud table instead.
class AnalysisLoader : public Singleton<AnalysisLoader> {
public:
    AnalysisLoader(QString quizAddress, QString eventAddress)
        : Quizfile_on_web(std::move(quizAddress)), Eventfile_on_web(std::move(eventAddress)) {}

    // A failed download, an unreadable file or one without items is a log line and changes nothing.
    void LoadXMLQuiz();
    void LoadXMLEvent();

    std::optional<AnalysisItemContainer> AIC_Quiz;
    std::optional<AnalysisItemContainer> AIC_Event;
    // True once a file with at least one item has loaded.
    bool IsQuizXMLReady = false;
    bool IsEventXMLReady = false;

private:
    void Download(const QString& address, std::function<void(const AnalysisItemContainer&)> loaded);

    QString Quizfile_on_web;
    QString Eventfile_on_web;
    Lifetime lifetime_;
};

}  // namespace tollivar
