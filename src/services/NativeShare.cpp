#include "services/NativeShare.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include "engine/Journal.h"
#include "platform/Background.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace tollivar {

void NativeShare::SharePicture(const QImage& picture, const QString& fileName) {
    const QString filePath = QDir(Device::TemporaryCachePath()).filePath(fileName);
    // A large picture takes several frames to encode. A share that comes sooner than the last one's file is written
    // still finds a whole file.
    Background::Run(
        [picture, filePath] {
            QByteArray png;
            QBuffer buffer(&png);
            return picture.save(&buffer, "PNG") && ReplaceFile(filePath, png);
        },
        lifetime_.Guard([this, filePath, fileName](bool isWritten) {
            isWritten ? Share(filePath) : Log("Could not write " + fileName);
        }));
}

}  // namespace tollivar
