#pragma once

#include "engine/View.h"

namespace tollivar {

// What the list screens share: the frame of Album.qml and the filling of its sheet.
class Album : public View {
public:
    explicit Album(const Widget& scene);

    // Calls `make` with 0 to count - 1. When animated, each call comes only as that cell is due to pop in, so that no
    // frame pays for a whole list. It takes over from a filling that is still under way.
    void Fill(int count, bool animate, const std::function<void(int)>& make);

    const Widget Panel_Items = Find("Panel_Items");
    const ScrollView Scroll = Find("ScrollView");
    const Button Btn_Back = Find("Btn_Back");

private:
    Tween filling_;
};

// Shows that many of the three stars below the widget; one for anything but 2 or 3.
void ShowStars(const Widget& panel, int count);

// A badge's or a card's cell.
class AlbumCell : public View {
public:
    using View::View;

    void DisableTips() const { Image_Tips.Hide(); }

protected:
    void Draw(const QString& title, const QString& icon, int stars, bool isOwned) const;

    Widget Image_Tips = Find("Image_Tips");
};

}  // namespace tollivar
