/*
 * Turns a sound type into a clip and, for some types, a vibration. PlayClip looks the type up in a
 * constant table and reads the player's saved switches at each call, so a changed switch counts
 * from the next sound on.
 */
#include "state/SFXManager.h"

#include <algorithm>
#include <optional>

#include "platform/Audio.h"
#include "platform/Haptics.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {
namespace {

using enum Haptics::Pattern;

// One row of the table. A row that names no pattern leaves the haptic empty and causes no
// vibration.
struct Effect {
    SFXType type;
    const char* clip;
    std::optional<Haptics::Pattern> haptic;
};

// Trash has no row: it is silent and still.
constexpr Effect kEffects[] = {
    {SFXType::Tap, "Clip_Tap", Selection},
    {SFXType::Close, "Clip_Tap", Selection},
    {SFXType::CameraShutter, "Clip_CameraShutter", Warning},
    {SFXType::OpenLetter, "Clip_OpenLetter"},
    {SFXType::Upgrade, "Clip_Upgrade", Success},
    {SFXType::TrashCan, "Clip_TrashCan", Failure},
    {SFXType::OpenCard, "Clip_OpenCard", Success},
    {SFXType::Cheer, "Clip_Cheer"},
    {SFXType::Wind, "Clip_Wind"},
    {SFXType::Boo, "Clip_Boo"},
    {SFXType::Countdown, "Clip_Countdown"},
    {SFXType::Cheers_0, "Cheers_0"},
    {SFXType::Cheers_1, "Cheers_1"},
    {SFXType::SwitchVibrations, "Cheers_SwitchVibrations", Selection},
    {SFXType::Tic, "Cheers_Tic", LightImpact},
    {SFXType::LoseMoney, "Cheers_LoseMoney", Warning},
    {SFXType::MoneyIn, "Cheers_MoneyIn", Success},
    {SFXType::GetMoney, "Cheers_GetMoney", Success},
    {SFXType::Boom, "Clip_Boom", Success},
};

}  // namespace

void SFXManager::PlayClip(SFXType type) const {
    const Effect* effect = std::ranges::find(kEffects, type, &Effect::type);
    // For a type without a row, find gives the end of the table, which must not be read.
    if (effect == std::end(kEffects)) return;
    // The two switches are independent: with the sound off, the vibration still plays.
    if (effect->haptic && PlayerPrefsHelper::LoadIsVibrations()) Haptics::Play(*effect->haptic);
    if (PlayerPrefsHelper::LoadIsSFX()) Audio::PlayOneShot(effect->clip);
}

}  // namespace tollivar
