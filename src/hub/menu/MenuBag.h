#pragma once

#include <vector>

#include "engine/View.h"

namespace tollivar {

// The bag, whose buttons fan out over the place of the cheer button.
class MenuBag : public View {
public:
    // Lays the bag out closed. It measures, so it must come before the intro shrinks the bag.
    explicit MenuBag(const Widget& menu);

    void ClickBag();

private:
    enum class BagStatusType { Enable = 0, Disable = 1 };

    struct BagItem {
        Widget button;
        Vec2 inBag;  // from its place in the fan
    };

    void Open();
    void Close();

    BagStatusType BagStatus = BagStatusType::Disable;
    std::vector<BagItem> BagItems;
    TweenSequence motion_;

    Widget fan_ = Find("BagItems");
    Image Image_Bag = Find("Image_Bag");
    Widget Btn_Cheer = Find("Btn_Cheer");
};

}  // namespace tollivar
