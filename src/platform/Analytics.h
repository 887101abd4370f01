#pragma once

#include <QString>

#include "engine/Singleton.h"

namespace tollivar {

// Events always go to the journal. While an instance exists they are also appended to its file, one JSON object a line.
class Analytics : public Singleton<Analytics> {
public:
    enum class ProgressionStatus { Start, Complete };

    static constexpr qint64 kDefaultMaxBytes = qint64{1} << 20;

    // A file that outgrows the cap loses its older half.
    explicit Analytics(QString path, qint64 maxBytes = kDefaultMaxBytes);

    // The id is words and numbers joined by colons: "Badge:Get:12".
    static void DesignEvent(const QString& id);
    // Recorded as "Start:Challenge_5" or "Complete:Challenge_4".
    static void ProgressionEvent(ProgressionStatus status, const QString& name);

private:
    void Append(const QString& kind, const QString& id) const;
    void DropOlderHalf() const;

    QString path_;
    qint64 maxBytes_;
};

}  // namespace tollivar
