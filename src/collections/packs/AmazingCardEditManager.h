#pragma once

#include "engine/View.h"

namespace tollivar {

// Where the player gives card packs away, for good.
class AmazingCardEditManager : public Controller {
public:
    using Controller::Controller;

    void Start() override;
    void OnBack() override { BackClick(); }

    void AmazingCardAdd();
    void AmazingCardLess();
    void SumbitUpdate();
    void BackClick();
    void ResetAmazingCard_Success();
    void GetAmazingCardData() const {}

private:
    void Choose(int packs);
    void Remind();
    void FinishUpdate();
    void SetUpdating(bool isUpdating, const QString& statusSprite);

    int AmazingCardAddValue = 0;   // chosen
    int AmazingCardCountTemp = 0;  // left in the bag after that
    bool IsNeedUpdateTips = false;
    bool iSUpdateing = false;
    bool IsUpdateBtnAnim = false;

    Widget Panel_AmazingCardEditItem = Find("Panel_AmazingCardEditItem");
    Text Text_AmazingCardTotalCount = Find("Text_AmazingCardTotalCount");
    Text Text_AmazingCardAddValue = Find("Text_AmazingCardAddValue");
    Button Button_AmazingCardAdd = Find("Button_AmazingCardAdd");
    Button Button_AmazingCardLess = Find("Button_AmazingCardLess");
    Button Button_Back = Find("Button_Back");
    Button Button_Update = Find("Button_Update");
    Image Image_Status = Find("Image_Status");
};

}  // namespace tollivar
