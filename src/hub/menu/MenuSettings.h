#pragma once

#include "hub/menu/MenuPopup.h"

namespace tollivar {

// The settings popup: two switches and the outgoing links.
class MenuSettings {
public:
    explicit MenuSettings(const Widget& menu);

    void ClickSetting();
    void DisableSetting() const;
    // Leads nowhere yet, so it has no button.
    static void GotoCloudData();

    MenuPopup Panel_Setting;

private:
    void ClickSFX();
    void ClickVibrations();
    void ShowSwitches();
    static void GotoEgg();
    static void GotoPrivacyPolicy();
};

}  // namespace tollivar
