#pragma once

#include <QImage>
#include <QString>

#include "engine/Lifetime.h"
#include "engine/Singleton.h"

namespace tollivar {

// The social login. No network is connected to it, so it never signs in.
class FBsInit : public Singleton<FBsInit> {
public:
    // The address of the network's public graph host, where profile pictures are.
    explicit FBsInit(QString graphAddress = {}) : graphAddress_(std::move(graphAddress)) {}

    bool IsLogin() const { return !UserId.isEmpty(); }
    void CallFBLogin() {}
    void CallFBLogout();
    void OnLoginFinished() const { LoginFinished.Raise(); }
    void GetFBPhoto(const QString& mUserId);
    // Stops the game while the network's own dialog covers it.
    void OnHideUnity(bool isGameShown) const;

    void InitCallback() {}
    void HandleResult() {}
    void GetFacebookInfo() {}

    // Null while nobody is signed in.
    QString UserId;
    QString UserName;
    QString UserEmail;
    QImage UserIcon;
    bool IsDownloadUserIcon = false;
    Event<> LoginFinished;

private:
    QString graphAddress_;
    Lifetime lifetime_;
};

}  // namespace tollivar
