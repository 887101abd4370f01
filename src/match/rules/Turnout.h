#pragma once

#include <QString>

namespace tollivar {

// Voting day's turnout, in percent: it races up and creeps the last stretch. It has no bearing on the count.
class Turnout {
public:
    explicit Turnout(float target) : TargetVoteRate(target) {}
    static Turnout Draw();

    // One frame.
    void Advance(float seconds);
    bool IsDone() const { return CurrentVoteRate >= TargetVoteRate; }
    QString Text() const;

private:
    float TargetVoteRate;
    float CurrentVoteRate = 0;
    float Counter_Time = 0;
};

}  // namespace tollivar
