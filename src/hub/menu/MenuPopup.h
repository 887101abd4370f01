#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/Widgets.h"

namespace tollivar {

// One of the menu's many popups. Most visits see none of them, so each is made only when it is first needed.
class MenuPopup {
public:
    // "Rate" is popups/RatePopup.qml, which becomes "Panel_Rate" and whose card is "Rate".
    MenuPopup(const Widget& menu, QString name) : layer_(menu.Find("Popups")), name_(std::move(name)) {}

    bool IsOpen() const { return panel_.IsShown(); }
    // Enters above all other popups.
    void Open() { Open(name_); }
    Tween Open(const QString& card);
    // For a button that rises right under the finger, where the second half of a double tap would hit it.
    void OpenShielding(const QString& button);
    void Hide() const { panel_.Hide(); }

    const Widget& Panel();
    Widget Find(const QString& path) { return Panel().Find(path); }
    // For before the popup is made.
    void OnClick(const QString& path, std::function<void()> handler) {
        handlers_.emplace_back(path, std::move(handler));
    }

    // Shows a picture of the played candidate; the kinds are those of CandidateSprite.
    void ShowCandidate(const QString& path, const char* kind);

private:
    Widget layer_;
    QString name_;
    Widget panel_;
    std::vector<std::pair<QString, std::function<void()>>> handlers_;
};

// Dims a popup's button and makes it take no tap, or gives it back.
void SetUsable(const Button& button, bool isUsable);

}  // namespace tollivar
