/*
 * Declares the screen of one answered question, which owns the item view, the two view toggles and
 * the guard for late group counts. Several members are built from earlier ones, so the order of
 * declaration matters.
 */
#pragma once

#include "collections/questions/CollectDetailItemReceiver.h"

namespace tollivar {

// One answered question, with the player's own answers or everybody's.
class CollectDetailManager : public Controller {
public:
    explicit CollectDetailManager(const Widget& root);

    void Start() override;
    void OnBack() override { BackClick(); }

    void BackClick();
    void OnValChangedMe(bool isOn);
    void OnValChangedGroup(bool isOn);
    void LikeOnClick(const Toggle& toggle) const;

private:
    // Me stands for the player's own counts and Group for everybody's.
    enum class AnalysisType { Me, Group };

    int PlayerSelectedCID() const { return statistics_.candidate; }
    void ShowTitle() const;
    void BindButtons();
    Routine AnimInit();
    static Tween BtnAnim(const Widget& widget);
    void SelectView(AnalysisType type);
    void ShowGroupCounts(const AnswerCounts& counts);
    void ShowCounts(const AnswerCounts& counts);
    void SetDataAlpha(float alpha) const;

    // Fixed for the life of the screen, so both views speak of the same question and candidate.
    const AnswerStatistics statistics_;
    // Starts at Me to match the own counts that Start shows, so a first tap on Toggle_Me is
    // ignored.
    AnalysisType SelectedAnalysisType = AnalysisType::Me;
    Lifetime groupView_;  // renewed when the view changes, so that late counts are not shown

    Widget DetailItem = Find("DetailItem");
    // Built from DetailItem, which must therefore stay declared above it.
    CollectDetailItemReceiver item_{DetailItem};
    Image Image_Title = Find("Image_Title");
    Widget Panel_Toggle = Find("Panel_Toggle");
    Toggle Toggle_Me = Find("Toggle_Me");
    Toggle Toggle_Group = Find("Toggle_Group");
    Button Btn_Back = Find("Btn_Back");
    Widget Panel_DataLoading = Find("Panel_DataLoading");
    Widget Panel_NoData = Find("Panel_NoData");
    // Also the order in which the buttons appear; the three widgets must be declared before it.
    const std::array<Widget, 3> AnimList{Toggle_Me, Toggle_Group, Btn_Back};
};

}  // namespace tollivar
