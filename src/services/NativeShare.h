#pragma once

#include "engine/Singleton.h"
#include "platform/ShareSheet.h"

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

private:
    ShareSheet& sheet_;
};

}  // namespace tollivar
