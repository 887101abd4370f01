#include "platform/Audio.h"

#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "engine/GameData.h"
#include "engine/Journal.h"

namespace tollivar {
namespace {

constexpr std::size_t kMaxVoicesPerClip = 4;
// By then the first screen has faded in and stands still.
constexpr std::chrono::milliseconds kWarmUpAfter{1500};

}  // namespace

// Waking the sound system and reading a clip would hold up the first tap, so both are done ahead.
Audio::Audio() {
    QTimer::singleShot(kWarmUpAfter, [] {
        if (!instance || !instance->HasOutput()) return;
        for (const QFileInfo& file : QDir(GameDataPath("assets/sounds")).entryInfoList({"*.wav"})) {
            if (!instance->voices_.contains(file.baseName())) instance->FreeVoice(file.baseName());
        }
    });
}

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
