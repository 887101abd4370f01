#pragma once

#include <cstdint>

#include "engine/View.h"

namespace tollivar {

// One of the three values on a result card: how much it changed, and the total counting to where it is now.
class ValueChangeRow : public View {
public:
    static constexpr float ValueFadeTime = 0.25f;
    static constexpr float ValueMoveTime = 0.25f;
    static constexpr float CurrentFadeTime = 0.25f;
    static constexpr float CurrentMoveTime = 0.25f;
    static constexpr float UpOrDownFadeTime = 0.45f;
    static constexpr float UpOrDownMoveTime = 0.45f;
    static constexpr float CountdownTime = 0.9f;
    static constexpr float CountdownDoneScaleTime = 0.35f;

    // The value is "Supporter", "Funds" or "Voterate".
    ValueChangeRow(const Widget& card, const QString& value);

    // Both show the total as it was before the change.
    void FillNumber(std::int64_t total, std::int64_t change);
    void FillPercentage(float total, float change);

    // 1 for a gain, -1 for a loss.
    int Direction() const { return direction_; }

    Tween Enter() const;
    // The arrow passes and the total counts; nothing, when the value did not change.
    Tween CountToTotal() const;

private:
    void ShowDirection(int direction);

    Widget Image_Icon = Find("Image");
    Widget Text_TitleText = Find("Text_TitleText");
    Widget Text_Flat;
    Widget Panel_Value;
    Widget Panel_Current;
    Widget Image_UpOrDown;

    int direction_ = 0;
    std::function<Tween()> count_;
};

}  // namespace tollivar
