#pragma once

#include <QString>
#include <deque>
#include <string>

#include "engine/Singleton.h"

namespace tollivar {

// The last things that were done to the game. If the process crashes or hangs meanwhile, they go to standard error.
class Trail : public Singleton<Trail> {
public:
    explicit Trail(const QString& title);
    ~Trail();

    void Add(const QString& action);
    QString Text() const;

private:
    static void OnFatalSignal(int number);

    std::deque<std::string> lines_;  // the title first
};

}  // namespace tollivar
