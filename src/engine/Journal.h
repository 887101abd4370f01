#pragma once

#include <QString>
#include <vector>

#include "engine/Singleton.h"

namespace tollivar {

// What the game did that a picture does not show. The driver and the tests keep one; the real game keeps none.
class Journal : public Singleton<Journal> {
public:
    enum class Kind { Sound, Haptic, Event, Progression, Log, Warning, Link, Share, Notification, Score };

    struct Entry {
        Kind kind;
        QString text;
    };

    // While a journal exists it also takes Qt's and QML's warnings.
    Journal();
    ~Journal();

    static void Record(Kind kind, const QString& text);
    static QString NameOf(Kind kind);

    // The entries since the last call.
    std::vector<Entry> Take();

private:
    std::vector<Entry> entries_;
    QtMessageHandler previousHandler_;
};

// A line for the debug log: the journal when there is one, else the logging category "tollivar".
void Log(const QString& line);

}  // namespace tollivar
