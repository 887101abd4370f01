/*
 * Show hands the game an overlay that carries both texts; the constructor fills them in and sends
 * the button through OnBack, so either way of leaving closes it.
 */
#include "app/Notice.h"

#include "engine/Game.h"
#include "ui/Motions.h"

namespace tollivar {

void Notice::Show(const QString& title, const QString& message) {
    Game::ShowOverlay("app/Notice", Make<Notice>(title, message));
}

Notice::Notice(const Widget& root, const QString& title, const QString& message) : Controller(root) {
    Text(Find("Text_Title")).SetText(title);
    Text(Find("Text_Message")).SetText(message);
    OnClick("Button_OK", &Notice::OnBack);
    PopupEntrance(Find("Panel_Notice"), Find("Card"));
}

}  // namespace tollivar
