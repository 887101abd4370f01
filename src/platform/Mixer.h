#pragma once

#include <QIODevice>
#include <QList>
#include <vector>

namespace tollivar {

// An endless stream of 16-bit mono samples: the sum of the clips that are sounding, and silence between them.
class Mixer : public QIODevice {
public:
    using Samples = QList<qint16>;

    // Of every clip, as tools/sounds writes them.
    static constexpr int kSampleRate = 22'050;

    // The samples of a clip's WAV file; none when it is not one.
    static Samples Decode(const QByteArray& wav);

    Mixer() { open(ReadOnly | Unbuffered); }

    void Add(const Samples& clip) { voices_.push_back({clip, 0}); }
    void Clear() { voices_.clear(); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return kSampleRate * sizeof(qint16); }

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

private:
    struct Voice {
        Samples clip;
        qsizetype position;
    };

    std::vector<Voice> voices_;
};

}  // namespace tollivar
