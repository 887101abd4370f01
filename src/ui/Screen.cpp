/*
 * Gives screens their shared taps, which sound before they lead away, and a ranking entry whose
 * picture and name both follow the candidate's lock flag.
 */
#include "ui/Screen.h"

#include "platform/Device.h"
#include "state/CandidateManager.h"

namespace tollivar {

void TapTo(const QString& scene) {
    Play(SFXType::Tap);
    Game::LoadScene(scene);
}

void TapToLink(const QString& url) {
    Play(SFXType::Tap);
    Device::OpenURL(url);
}

void ShowRankedCandidate(int id, const Image& icon, const Text& name) {
    const bool isLocked = CandidateManager::GetCandidate(id).isLock;
    icon.SetSprite(CandidateSprite(isLocked ? "icon_locked" : "icon", id));
    name.SetText(isLocked ? "神祕候選人" : CandidateManager::StrCandidateNameArray.at(id));
}

}  // namespace tollivar
