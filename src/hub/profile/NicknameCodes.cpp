/*
 * Compares a nickname with the configured codes and applies the effect of each match: challenge
 * progress, a stored count, a mode or a badge. The checks are independent and none returns early,
 * so the apex mode is written on every call.
 */
#include "hub/profile/NicknameCodes.h"

#include "state/BadgeAward.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr int kChallengeWithCode = 14;
constexpr int kCandidateOfChallenge = 2;
constexpr int kPlayForLoveHeadStart = 450;

bool IsAtTheChallenge() {
    return PlayerPrefsHelper::LoadSelectedCandidateID() == kCandidateOfChallenge &&
           PlayerPrefsHelper::LoadChallengeCurrentID() == kChallengeWithCode;
}

}  // namespace

void NicknameCodes::Apply(const QString& nickname) const {
    // Case and outer spaces do not matter: " kx42p7 " matches "KX42P7".
    const auto is = [text = nickname.trimmed().toUpper()](const QString& code) { return text == code.toUpper(); };

    if (is(codes_.ChallengeCode) && IsAtTheChallenge()) {
        // Called twice because challenge 14 has a goal of 2 in the chain.
        PlayerPrefsHelper::AddChallenge14CurrentValue();
        PlayerPrefsHelper::AddChallenge14CurrentValue();
        Play(SFXType::Boom);
    }
    if (is(codes_.PlayForLoveCode)) {
        // Badge 0 asks for 500 of these, which leaves 50 to go.
        PlayerPrefsHelper::SavePlayForLoveCount(kPlayForLoveHeadStart);
        Play(SFXType::Boom);
    }
    PlayerPrefsHelper::SaveIsApexMode(is(codes_.ApexModeCode));
    if (is(codes_.ApexModeCode)) Play(SFXType::Boom);

    for (const auto& [badge, code] :
         {std::pair{68, codes_.Badge68Code}, {70, codes_.Badge70Code}, {71, codes_.Badge71Code}}) {
        // A badge already held brings neither a second award nor the sound.
        if (!is(code) || PlayerPrefsHelper::LoadBadgeUnlocked(badge)) continue;
        AwardBadge(badge);
        Play(SFXType::Boom);
    }
}

}  // namespace tollivar
