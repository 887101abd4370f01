/*
 * Holds the signed-in user's details, fetches the profile picture and stops or restarts game time
 * around the network's dialog.
 */
#include "services/FBsInit.h"

#include <QUrl>

#include "engine/Clock.h"
#include "platform/PictureDownload.h"

namespace tollivar {

void FBsInit::CallFBLogout() {
    // Emptying UserId is what makes IsLogin false.
    UserId = UserName = UserEmail = QString();
    UserIcon = QImage();
}

void FBsInit::GetFBPhoto(const QString& mUserId) {
    // The id is percent-encoded so that a character such as '/' or '?' in it can't change the
    // path.
    const QString address = graphAddress_ + (graphAddress_.endsWith('/') ? "" : "/") +
                            QUrl::toPercentEncoding(mUserId) + "/picture?type=large";
    DownloadPicture(address, lifetime_.Guard([this](const std::optional<QImage>& picture) {
        if (picture) UserIcon = *picture;
    }));
}

void FBsInit::OnHideUnity(bool isGameShown) const {
    Clock::instance->timeScale = isGameShown ? 1 : 0;
}

}  // namespace tollivar
