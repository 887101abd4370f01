#include "desktop/ClipboardShare.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "engine/Journal.h"

namespace tollivar {

void ClipboardShare::Share(const SharedFile& file) {
    Journal::Record(Journal::Kind::Share, file.path + ' ' + file.text);
    const QImage picture(file.path);
    if (!picture.isNull()) {
        auto* contents = new QMimeData;
        contents->setImageData(picture);
        contents->setText(file.text);
        QGuiApplication::clipboard()->setMimeData(contents);  // which owns it from here
    }
    overlays_.ShowShared(file, !picture.isNull());
}

}  // namespace tollivar
