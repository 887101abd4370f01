#pragma once

#include "engine/Lifetime.h"
#include "engine/Singleton.h"
#include "platform/ShareSheet.h"

class QImage;

namespace tollivar {

// Hands a picture of the game to the share sheet.
class NativeShare : public Singleton<NativeShare> {
public:
    static constexpr auto kHashtag = "#2024Tollivar";

    explicit NativeShare(ShareSheet& sheet) : sheet_(sheet) {}

    void Share(const QString& path, const QString& title = kHashtag, const QString& subject = kHashtag,
               const QString& text = kHashtag) {
        sheet_.Share({path, title, subject, text});
    }
    // Writes the picture as a PNG into the temporary cache, off the frame, and then shares that file. A failed write
    // is only logged.
    void SharePicture(const QImage& picture, const QString& fileName);

private:
    ShareSheet& sheet_;
    Lifetime lifetime_;
};

}  // namespace tollivar
