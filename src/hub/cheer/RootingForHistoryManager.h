#pragma once

#include "engine/View.h"

namespace tollivar {

// One week's row. All that it shows is written in the scene.
class RootingForHistoryItemReceiver : public View {
public:
    using View::View;

    void Init() const {}
};

// The weeks of the first cheer period.
class RootingForHistoryManager : public Controller {
public:
    using Controller::Controller;

    void Start() override;
    void OnBack() override { BackClick(); }
    void BackClick();
    void RootingForClick();

private:
    Widget Panel_MainForItem = Find("Panel_MainForItem");
    Widget Text_Msg = Find("Text_Msg");
    Widget Btn_Back = Find("Btn_Back");
    Widget Btn_RootingFor = Find("Btn_RootingFor");
};

}  // namespace tollivar
