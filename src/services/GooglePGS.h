#pragma once

#include <QString>
#include <functional>

#include "engine/Lifetime.h"
#include "engine/Singleton.h"

namespace tollivar {

class Leaderboards;

// Signs in when it has to, submits scores and opens boards. Every failure is silent. BoardIds.h names the boards.
class GooglePGS : public Singleton<GooglePGS> {
public:
    explicit GooglePGS(Leaderboards& service, bool signInAtStart = false)
        : IsAuroAuthenticate(signInAtStart), service_(service) {}

    void Start();

    void SubmitScoreWithShowLeaderboardUI(qint64 mScore, const QString& mBoardID);
    void ShowLeaderboardUI(const QString& mBoardID);
    void ShowLeaderboardUI();
    // Does nothing while signed out.
    void SubmitScore(qint64 mScore, const QString& mBoardID);

    bool IsAuthenticate = false;
    const bool IsAuroAuthenticate;
    // "" opens boards for all time and "Weekly" for this week; anything else opens none. Nothing here resets it.
    QString LeaderboardTimeSpanStr;

private:
    void SignIn(bool debugLogging, std::function<void()> then);
    void WhenSignedIn(std::function<void()> then);

    Leaderboards& service_;
    Lifetime lifetime_;
};

}  // namespace tollivar
