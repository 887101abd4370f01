#pragma once

#include <array>

#include "engine/View.h"
#include "match/rules/DayRules.h"

namespace tollivar {

// One widget each for the supporters, the funds and the vote rate, found by a name with %1 for the value's.
template <class Kind>
struct PerValue {
    PerValue(const Widget& root, const QString& pattern)
        : supporter(root.Find(pattern.arg("Supporter"))),
          funds(root.Find(pattern.arg("Funds"))),
          voterate(root.Find(pattern.arg("Voterate"))) {}

    Kind supporter;
    Kind funds;
    Kind voterate;
};

struct ValueDisplay : PerValue<Widget> {
    using PerValue::PerValue;
    void Show(const Contestant& contestant) const;
};

// The values' icons, which tell of a cheer bonus.
struct ValueIcons : PerValue<Image> {
    using PerValue::PerValue;
    void Show(const Contestant& contestant) const;
};

bool HasCheerBonus(const Contestant& contestant);
// The nickname as it stands, or a placeholder for a blank one.
QString OnlineName(const QString& nickname);

// One contestant in the rivals' menu. `who` is the part that sets its widgets' names apart: "Me", "0" or "1".
class ContestantRow : public View {
public:
    ContestantRow(const Widget& menu, const QString& who);

    void Show(const Contestant& contestant, const QString& name) const;
    void ShowStandings(Standing supporter, Standing funds, Standing voterate) const;
    // An empty hashtag hides its plate.
    void SetMode(bool isSimple, const QString& hashtag) const;

private:
    QString name_;
    QString iconName_;

    Image status_ = Find("Image_" + name_ + "Status");
    Image portrait_ = Find("Image_" + name_);
    Text level_ = Find("Text_" + name_ + "_Level");
    Text nickname_ = Find("Text_" + name_ + "_Nickname");
    Widget cheerMarker_ = Find("Image_" + name_ + "_IsRootingFor");
    Widget tagPlate_ = Find("Image_" + name_ + "Tag");
    Text tag_ = Find("Text_" + name_ + "Tag");
    Widget detailPanel_ = Find("Panel_" + name_ + "Value");
    Widget simplePanel_ = Find("Panel_" + name_ + "Value_Simple");
    ValueDisplay values_{Root(), "Panel_" + name_ + "_%1"};
    ValueIcons detailIcons_{Root(), "Image_" + iconName_ + "%1Icon"};
    ValueIcons simpleIcons_{Root(), "Image_" + iconName_ + "%1Icon_Simple"};
    PerValue<Slider> bars_{Root(), "Slider_" + name_ + "%1"};
    PerValue<Widget> leaderMarks_{Root(), "Image_" + name_ + "%1Top1"};
};

}  // namespace tollivar
