#pragma once

#include <QHash>
#include <QTimer>
#include <memory>

#include "engine/Singleton.h"
#include "platform/Mixer.h"

class QAudioSink;

namespace tollivar {

// Plays the clips in assets/sounds. Every clip goes to the journal; it is heard only while an instance exists and the
// machine has an output. The sound system is not touched before the first frames are on screen.
//
// All clips share one stream, which stays open for a while after the last. QSoundEffect closes its stream as soon as
// the clip is handed over, and so loses short ones.
class Audio : public Singleton<Audio> {
public:
    Audio();
    ~Audio();

    // The clip is a file's name without ".wav". It overlaps whatever is still sounding, itself included.
    static void PlayOneShot(const QString& clip);

private:
    // Null when the machine has none.
    QAudioSink* Output();
    const Mixer::Samples& Clip(const QString& name);

    QHash<QString, Mixer::Samples> clips_;
    Mixer mixer_;
    bool hasLookedForOutput_ = false;
    std::unique_ptr<QAudioSink> output_;
    QTimer rest_;
};

}  // namespace tollivar
