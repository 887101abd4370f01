/*
 * Checks that the game's sound files are equally loud, keep below a peak and start and end in
 * silence. ClipsPlayed plays the effects from Tap to Boom in a test world and reads the clip names
 * from its journal, so the list follows the game's own choice. ReadClip turns a file into samples
 * from -1 to 1, on which the measures work.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/GameData.h"
#include "state/PlayerPrefsHelper.h"
#include "support/World.h"

namespace tollivar {
namespace {

constexpr int kRate = 22050;
// A twentieth of a second, 1102 samples after whole-number division.
constexpr int kLoudnessWindow = kRate / 20;

// Empty unless the file is a plain 16-bit mono WAV at the common rate.
std::vector<double> ReadClip(const QString& name) {
    constexpr int kChannelsAt = 22, kRateAt = 24, kBitsAt = 34, kSamplesAt = 44;
    QFile file(GameDataPath("assets/sounds/" + name + ".wav"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    const auto word = [&](qsizetype at) { return qFromLittleEndian<qint16>(bytes.constData() + at); };
    // The size is tested first, so that the header reads stay inside the buffer. The rate is a
    // 32-bit field, but 22050 fits in the low 16 bits read here.
    if (bytes.size() < kSamplesAt || word(kChannelsAt) != 1 || word(kRateAt) != kRate || word(kBitsAt) != 16) return {};

    std::vector<double> samples;
    for (qsizetype at = kSamplesAt; at + 1 < bytes.size(); at += 2) samples.push_back(word(at) / 32768.0);
    return samples;
}

double LoudestWindowDecibels(const std::vector<double>& samples) {
    double loudest = 0;
    for (auto start = samples.begin(); samples.end() - start >= kLoudnessWindow; start += 10) {
        // A window multiplied by itself gives the sum of its squares, and the loudest sum is kept
        // as the window moves on 10 samples at a time.
        loudest = std::max(loudest, std::inner_product(start, start + kLoudnessWindow, start, 0.0));
    }
    // Mean power in decibels: a steady level of 0.125 has a mean square of 0.015625, about -18 dB.
    return 10 * std::log10(loudest / kLoudnessWindow);
}

double Peak(auto first, auto last) {
    // Needs at least one sample, since both results are read.
    const auto [lowest, highest] = std::minmax_element(first, last);
    return std::max(-*lowest, *highest);
}

// The clips that the game plays, one for each kind of effect that has one.
QStringList ClipsPlayed() {
    World world;
    // Both preferences are set here, so the outcome does not rest on their defaults.
    PlayerPrefsHelper::SaveIsSFX(true);
    PlayerPrefsHelper::SaveIsVibrations(false);
    for (int type = static_cast<int>(SFXType::Tap); type <= static_cast<int>(SFXType::Boom); ++type) {
        world.sfx.PlayClip(static_cast<SFXType>(type));
    }
    QStringList clips = world.Take(Journal::Kind::Sound);
    clips.removeDuplicates();
    return clips;
}

TEST(SoundsTest, EveryClipIsLevelledAndNeitherClipsNorClicks) {
    const QStringList clips = ClipsPlayed();
    EXPECT_EQ(clips.size(), 18);
    for (const QString& name : clips) {
        SCOPED_TRACE(name.toStdString());
        const std::vector<double> samples = ReadClip(name);
        // Stops at a clip that ReadClip refused, which is empty, before the edges are read. It
        // also leaves room for at least two window positions.
        ASSERT_GT(std::ssize(samples), kLoudnessWindow + 10);
        EXPECT_NEAR(LoudestWindowDecibels(samples), -18, 1);
        EXPECT_LT(Peak(samples.begin(), samples.end()), 0.9);
        // A sound that starts or stops away from silence clicks.
        constexpr int kEdge = 4;
        EXPECT_LT(Peak(samples.begin(), samples.begin() + kEdge), 0.01);
        EXPECT_LT(Peak(samples.end() - kEdge, samples.end()), 0.01);
    }
}

}  // namespace
}  // namespace tollivar
