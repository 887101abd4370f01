#pragma once

#include <QString>

namespace tollivar {

struct SharedFile {
    QString path;
    QString title;
    QString subject;
    QString text;
};

// The device's way to pass a file to another app. It does not say whether the player went through with it.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Share(const SharedFile& file) = 0;
};

}  // namespace tollivar
