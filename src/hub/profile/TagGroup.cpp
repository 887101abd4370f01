/*
 * Spawns a button for each label and keeps one of them selected. A tap goes through Choose and
 * then tells the owner; a direct call to Choose tells nobody.
 */
#include "hub/profile/TagGroup.h"

#include "engine/Journal.h"

namespace tollivar {

TagGroup::TagGroup(const Widget& panel, std::span<const QString> labels, const std::function<void()>& onTapped)
    : View(panel) {
    constexpr float kButtonsPerSecond = 10;
    const QString name = panel.Name().remove("Panel_") + "_%1";
    for (int tag = 0; tag < std::ssize(labels); ++tag) {
        const Button button = panel.Spawn("hub/profile/TagButton", name.arg(tag));
        button.Set("clickColor", panel.Get("clickColor"));
        ProfileItemReceiver& item = buttons_.emplace_back(button);
        item.DisplayStr = labels[tag];
        item.Init();
        // Captures this, so the group must stay where it is while its buttons live.
        button.OnClick([this, tag, onTapped] {
            Log(QString::number(tag));
            Choose(tag, true);
            onTapped();
        });
        // Each button starts a tenth of a second after the one before: tag 3 waits 0.3 s.
        BounceUp(button, 0.15f).Delay(static_cast<float>(tag) / kButtonsPerSecond);
    }
}

void TagGroup::Choose(int tag, bool withSound) {
    chosen_ = tag;
    for (const ProfileItemReceiver& button : buttons_) button.UnClick();
    // The tag is an index into the labels; at() throws for one outside them.
    buttons_.at(tag).Click(withSound);
}

}  // namespace tollivar
