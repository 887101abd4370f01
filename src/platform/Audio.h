#pragma once

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Singleton.h"

class QSoundEffect;

namespace tollivar {

// Plays the clips in assets/sounds. Every clip goes to the journal; it is heard only while an instance exists and the
// machine has an output. The sound system is woken shortly after the start, not during it.
class Audio : public Singleton<Audio> {
public:
    Audio();
    ~Audio();

    // The clip is a file's name without ".wav". It overlaps whatever is still sounding, itself included.
    static void PlayOneShot(const QString& clip);

private:
    bool HasOutput();
    QSoundEffect& FreeVoice(const QString& clip);

    std::optional<bool> hasOutput_;
    std::map<QString, std::vector<std::unique_ptr<QSoundEffect>>> voices_;  // least recently started first
};

}  // namespace tollivar
