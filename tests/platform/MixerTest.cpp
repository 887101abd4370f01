/*
 * Checks how a Mixer adds up overlapping clips as they are read, and how it decodes a WAV file to
 * samples.
 */
#include "platform/Mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>

#include "engine/GameData.h"

namespace tollivar {
namespace {

std::vector<qint16> Read(Mixer& mixer, int count) {
    std::vector<qint16> samples(count);
    EXPECT_EQ(mixer.read(reinterpret_cast<char*>(samples.data()), count * 2), count * 2);
    return samples;
}

TEST(Mixer, ClipsOverlapWithoutWrappingAndSilenceFollows) {
    Mixer mixer;
    const Mixer::Samples clip{1, 30'000, 30'000};
    mixer.Add(clip);
    EXPECT_THAT(Read(mixer, 1), testing::ElementsAre(1));
    mixer.Add(clip);
    // The first clip's last two samples meet the new clip's first two: 30,000 + 1, then 60,000
    // held at 32,767.
    EXPECT_THAT(Read(mixer, 5), testing::ElementsAre(30'001, 32'767, 30'000, 0, 0));
}

TEST(Mixer, DecodesAClipWithoutItsHeader) {
    QFile file(GameDataPath("assets/sounds/Clip_Tap.wav"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray wav = file.readAll();
    // The 44 bytes of header are left out, and two bytes make a sample. The 40 bytes below end
    // within the header.
    EXPECT_EQ(Mixer::Decode(wav).size(), (wav.size() - 44) / 2);
    EXPECT_TRUE(Mixer::Decode(wav.left(40)).isEmpty());
}

}  // namespace
}  // namespace tollivar
