#pragma once

#include <optional>

#include "engine/View.h"
#include "match/rules/WheelPrizes.h"
#include "services/AdOffer.h"

namespace tollivar {

// One offer of the lucky wheel. The prize is drawn as it opens, and stored as soon as the ad has been watched.
class LuckyWheelManager : public View {
public:
    // `spun` is called when the spin has ended, also when the panel was closed meanwhile.
    LuckyWheelManager(const Widget& root, std::function<void()> spun);

    void Init();
    void ShowRewardedADs();
    void Close();

    void SetGotTicket();
    void SeedToRange(int mValue);
    void Spin();
    void SpinAnim();
    static void PlayTic();

    int BaseTicket = 0;
    int GotTicket = 0;
    RewardType GetRewardType = RewardType::None;

private:
    void FinishedRewardedAD();
    void ShowPrize();
    void Hide();

    std::function<void()> spun_;
    std::optional<AdOffer> ads_;  // while the panel is shown
    Lifetime shown_;
    WheelDraw draw_;
    WheelSegment segment_{};
    bool IsPlaying = false;

    Widget Image_Body = Find("Image_Body");
    Widget Image_RotationBody = Find("Image_RotationBody");
    Widget Image_Pointer = Find("Image_Pointer");
    Image Image_CandidateIcon = Find("Image_CandidateIcon");
    Text Text_Remainingtimes = Find("Text_Remainingtimes");
    Widget Panel_GotTicket = Find("Panel_GotTicket");
    Text Text_GotTicket = Find("Text_GotTicket");
    Image Image_GotTicket = Find("Image_GotTicket");
    Button Button_StartADs = Find("Button_StartADs");
    Button Button_Back = Find("Button_Back");
    Button Button_Close = Find("Button_Close");
};

}  // namespace tollivar
