#include "platform/Audio.h"

#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <utility>

#include "engine/GameData.h"
#include "engine/Journal.h"

namespace tollivar {
namespace {

using namespace std::chrono_literals;

// By then the first screen has faded in and stands still.
constexpr auto kWarmUpAfter = 1500ms;
// Longer than the longest clip.
constexpr auto kRestAfter = 10s;
// Short enough for a tap to sound at once, long enough to bridge a slow frame.
constexpr std::chrono::microseconds kBuffered = 100ms;

}  // namespace

Audio::Audio() {
    // Waking the sound system would hold up the first tap.
    QTimer::singleShot(kWarmUpAfter, &rest_, [this] { Output(); });
    rest_.setSingleShot(true);
    rest_.callOnTimeout([this] {
        output_->stop();
        mixer_.Clear();
    });
}

Audio::~Audio() = default;

void Audio::PlayOneShot(const QString& clip) {
    Journal::Record(Journal::Kind::Sound, clip);
    QAudioSink* output = instance ? instance->Output() : nullptr;
    if (!output) return;

    instance->mixer_.Add(instance->Clip(clip));
    if (output->state() == QAudio::StoppedState) output->start(&instance->mixer_);
    instance->rest_.start(kRestAfter);
}

QAudioSink* Audio::Output() {
    if (std::exchange(hasLookedForOutput_, true)) return output_.get();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return nullptr;

    QAudioFormat format;
    format.setSampleRate(Mixer::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    output_ = std::make_unique<QAudioSink>(device, format);
    output_->setBufferSize(format.bytesForDuration(kBuffered.count()));
    return output_.get();
}

const Mixer::Samples& Audio::Clip(const QString& name) {
    Mixer::Samples& samples = clips_[name];
    if (samples.isEmpty()) {
        QFile file(GameDataPath("assets/sounds/" + name + ".wav"));
        if (file.open(QIODevice::ReadOnly)) samples = Mixer::Decode(file.readAll());
    }
    return samples;
}

}  // namespace tollivar
