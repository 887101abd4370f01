#include "services/NativeShare.h"

#include <QDir>
#include <QImage>

#include "engine/Journal.h"
#include "platform/Device.h"

namespace tollivar {

void NativeShare::SharePicture(const QImage& picture, const QString& fileName) {
    const QString filePath = QDir(Device::TemporaryCachePath()).filePath(fileName);
    if (!picture.save(filePath, "PNG")) return Log("Could not write " + fileName);
    Share(filePath);
}

}  // namespace tollivar
