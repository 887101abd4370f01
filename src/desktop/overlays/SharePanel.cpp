/*
 * Fills a card with the outcome of sharing a picture: the picture itself when there is one,
 * otherwise a failure sprite, with the texts worded to match.
 */
#include "desktop/overlays/SharePanel.h"

#include <QDir>
#include <QImage>

#include "ui/Screen.h"

namespace tollivar {

SharePanel::SharePanel(const Widget& root, const SharedFile& file, const QImage& picture) : Controller(root) {
    // A null picture means that saving failed; the path shown below is then where the file would
    // have gone.
    const bool isOnClipboard = !picture.isNull();
    const Image preview = Find("Image_Shared");
    isOnClipboard ? preview.SetPixels(picture) : preview.SetSprite("Status/failure");
    Text(Find("Text_ShareStatus"))
        .SetText(isOnClipboard ? "圖片和文字都複製好了，\n貼給親友拉票吧！" : "圖片沒有存成功，\n請再試一次。");
    Text(Find("Text_ShareText")).SetText(file.text);
    Text(Find("Text_PathTitle")).SetText(isOnClipboard ? "圖片位置" : "原本要存在");
    Text(Find("Text_SharePath")).SetText(QDir::toNativeSeparators(file.path));
    OnClick("Button_CloseShare", &SharePanel::OnBack);
}

void SharePanel::Start() {
    PopupEntrance(Panel_Share, Panel_Share.Find("Card"));
}

void SharePanel::OnBack() {
    Play(SFXType::Close);
    Close();
}

}  // namespace tollivar
