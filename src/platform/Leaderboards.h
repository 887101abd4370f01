#pragma once

#include <QString>
#include <functional>

namespace tollivar {

// A leaderboard service. Its answers come later, on the main thread.
class Leaderboards {
public:
    enum class SignInStatus { Success, InternalError, Canceled };
    enum class TimeSpan { AllTime, Weekly };

    virtual ~Leaderboards() = default;

    // Activates the service first when it has to.
    virtual void SignIn(bool debugLogging, std::function<void(SignInStatus)> done) = 0;
    virtual void ReportScore(qint64 score, const QString& boardId, std::function<void(bool)> done) = 0;
    virtual void ShowBoard(const QString& boardId, TimeSpan span) = 0;
    virtual void ShowAllBoards() = 0;
};

}  // namespace tollivar
