/*
 * Decodes WAV files into samples and adds up the sounding clips whenever the stream is read. A
 * voice is a clip with its own position, which a read moves on; finished voices are dropped once
 * the buffer is filled.
 */
#include "platform/Mixer.h"

#include <QtEndian>
#include <algorithm>
#include <limits>

namespace tollivar {

Mixer::Samples Mixer::Decode(const QByteArray& wav) {
    constexpr qsizetype kChunkHeader = 8;  // its name and its length
    const qsizetype chunk = wav.indexOf("data");
    if (!wav.startsWith("RIFF") || chunk < 0 || chunk + kChunkHeader > wav.size()) return {};

    const QByteArrayView bytes = QByteArrayView(wav).sliced(chunk + kChunkHeader);
    // An odd last byte is left out: 5 bytes make 2 samples.
    Samples samples(bytes.size() / qsizetype{sizeof(qint16)});
    qFromLittleEndian<qint16>(bytes.data(), samples.size(), samples.data());
    return samples;
}

qint64 Mixer::readData(char* data, qint64 size) {
    using Limits = std::numeric_limits<qint16>;
    constexpr qint64 kSampleBytes = sizeof(qint16);
    const qint64 count = size / kSampleBytes;
    for (qint64 index = 0; index < count; ++index) {
        int sum = 0;
        for (Voice& voice : voices_) {
            if (voice.position < voice.clip.size()) sum += voice.clip.at(voice.position++);
        }
        // The sum is an int, so it can pass the 16-bit range before it is cut: 30000 + 10000
        // becomes 32767 instead of wrapping round.
        qToUnaligned(static_cast<qint16>(std::clamp<int>(sum, Limits::min(), Limits::max())),
                     data + index * kSampleBytes);
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.position == voice.clip.size(); });
    return count * kSampleBytes;
}

}  // namespace tollivar
