#pragma once

#include <optional>

#include "engine/Singleton.h"
#include "platform/Analytics.h"

namespace tollivar {

// Starts analytics. Events sent before that reach only the journal.
class GAInit : public Singleton<GAInit> {
public:
    explicit GAInit(QString eventFile) : eventFile_(std::move(eventFile)) {}

    void Start() { analytics_.emplace(eventFile_); }

private:
    QString eventFile_;
    std::optional<Analytics> analytics_;
};

}  // namespace tollivar
