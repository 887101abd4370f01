#pragma once

#include <deque>
#include <span>

#include "hub/profile/ProfileItemReceiver.h"

namespace tollivar {

// A button for each label, of which one is chosen. They are named after the panel: "Panel_Area" holds "Area_0"…
class TagGroup : public View {
public:
    TagGroup(const Widget& panel, std::span<const QString> labels, const std::function<void()>& onTapped);

    int Chosen() const { return chosen_; }
    void Choose(int tag, bool withSound = false);

private:
    std::deque<ProfileItemReceiver> buttons_;
    int chosen_ = 0;
};

}  // namespace tollivar
