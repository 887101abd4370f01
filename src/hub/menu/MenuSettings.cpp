/*
 * Opens the settings popup and turns its two switches. The stored preferences are the only state:
 * a click writes the opposite value back, and ShowSwitches reads both again to draw them. The
 * links and the version are filled in at each opening.
 */
#include "hub/menu/MenuSettings.h"

#include "platform/Device.h"
#include "services/Links.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {

MenuSettings::MenuSettings(const Widget& menu) : Panel_Setting(menu, "Setting") {
    Panel_Setting.OnClick("Button_Audio", [this] { ClickSFX(); });
    Panel_Setting.OnClick("Button_Vibrator", [this] { ClickVibrations(); });
    Panel_Setting.OnClick("Button_Egg", GotoEgg);
    Panel_Setting.OnClick("Button_PrivacyPolicy", GotoPrivacyPolicy);
    Panel_Setting.OnClick("Button_SettingClose", [this] { DisableSetting(); });
}

void MenuSettings::ClickSetting() {
    Play(SFXType::Tap);
    // Without this, another call while the popup is up would play the entrance and log the opening
    // again.
    if (Panel_Setting.IsOpen()) return;
    Panel_Setting.Open();
    // A link with no URL loses its button, so that a tap cannot lead to an empty address.
    Panel_Setting.Find("Button_Egg").SetShown(!Links::instance->EasterEggArticleURL.isEmpty());
    Panel_Setting.Find("Button_PrivacyPolicy").SetShown(!Links::instance->PrivacyPolicyURL.isEmpty());
    Text(Panel_Setting.Find("Text_Version")).SetText(Device::AppVersion());
    ShowSwitches();
    Analytics::DesignEvent("Settings:Open");
}

void MenuSettings::DisableSetting() const {
    Play(SFXType::Tap);
    Panel_Setting.Hide();
    Analytics::DesignEvent("Settings:Close");
}

// A switch flips before its sound, so that only turning it on is heard or felt.
void MenuSettings::ClickSFX() {
    PlayerPrefsHelper::SaveIsSFX(!PlayerPrefsHelper::LoadIsSFX());
    Play(SFXType::Tap);
    ShowSwitches();
}

void MenuSettings::ClickVibrations() {
    PlayerPrefsHelper::SaveIsVibrations(!PlayerPrefsHelper::LoadIsVibrations());
    Play(SFXType::SwitchVibrations);
    ShowSwitches();
}

void MenuSettings::ShowSwitches() {
    // Off only dims a switch; it must still take the tap that turns it back on.
    constexpr float kOffAlpha = 0.2f;
    Panel_Setting.Find("Button_Audio").SetAlpha(PlayerPrefsHelper::LoadIsSFX() ? 1 : kOffAlpha);
    Panel_Setting.Find("Button_Vibrator").SetAlpha(PlayerPrefsHelper::LoadIsVibrations() ? 1 : kOffAlpha);
}

void MenuSettings::GotoEgg() {
    TapToLink(Links::instance->EasterEggArticleURL);
}

void MenuSettings::GotoPrivacyPolicy() {
    TapToLink(Links::instance->PrivacyPolicyURL);
}

void MenuSettings::GotoCloudData() {
    Play(SFXType::Tap);
}

}  // namespace tollivar
