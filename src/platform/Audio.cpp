#include "platform/Audio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>

#include "engine/GameData.h"
#include "engine/Journal.h"

namespace tollivar {
namespace {

constexpr std::size_t kMaxVoicesPerClip = 4;

}  // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::PlayOneShot(const QString& clip) {
    Journal::Record(Journal::Kind::Sound, clip);
    if (instance && instance->HasOutput()) instance->FreeVoice(clip).play();
}

bool Audio::HasOutput() {
    if (!hasOutput_) hasOutput_ = !QMediaDevices::audioOutputs().isEmpty();
    return *hasOutput_;
}

// An idle voice, else a new one, else the one that has sounded longest.
QSoundEffect& Audio::FreeVoice(const QString& clip) {
    auto& voices = voices_[clip];
    auto voice = std::ranges::find_if(voices, [](const auto& effect) { return !effect->isPlaying(); });
    if (voice == voices.end() && voices.size() < kMaxVoicesPerClip) {
        voices.push_back(std::make_unique<QSoundEffect>());
        voices.back()->setSource(QUrl::fromLocalFile(GameDataPath("assets/sounds/" + clip + ".wav")));
        return *voices.back();
    }
    if (voice == voices.end()) voice = voices.begin();
    std::rotate(voice, voice + 1, voices.end());
    voices.back()->stop();
    return *voices.back();
}

}  // namespace tollivar
