/*
 * Records the share in the journal at once, then leaves reading the picture to the background. The
 * guarded callback puts a readable picture and its text on the clipboard, and asks for the panel
 * whether or not the reading worked.
 */
#include "desktop/ClipboardShare.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "engine/Journal.h"
#include "platform/Background.h"

namespace tollivar {

void ClipboardShare::Share(const SharedFile& file) {
    Journal::Record(Journal::Kind::Share, file.path + ' ' + file.text);
    Background::Run([path = file.path] { return QImage(path); }, lifetime_.Guard([this, file](const QImage& picture) {
        if (!picture.isNull()) {
            auto* contents = new QMimeData;
            contents->setImageData(picture);
            contents->setText(file.text);
            QGuiApplication::clipboard()->setMimeData(contents);  // which owns it from here
        }
        overlays_.ShowShared(file, picture);
    }));
}

}  // namespace tollivar
