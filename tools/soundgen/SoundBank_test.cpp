/*
 * Guards the generated sounds from three sides: the committed files must equal what SoundBank
 * makes now, an id must have a clip exactly when it is playable, and the music and Synth must keep
 * their length, level and edges. The first test runs the whole generator, encoders included, so a
 * changed recipe or Synth constant calls for newly written files in content/.
 */
#include "tools/soundgen/SoundBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tools/soundgen/Synth.h"

namespace tools {
namespace {

// A file that cannot be opened reads as empty, which the caller turns into a hint to run the
// generator.
std::vector<uint8_t> Committed(const std::string& path) {
    std::ifstream in(std::string(HEXISLE_SOURCE_DIR) + "/content/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SoundBankTest, TheCommittedFilesAreWhatTheGeneratorMakesByteForByte) {
    for (const std::string& path : SoundBank::Paths()) {
        GeneratedFile file;
        std::string error;
        ASSERT_TRUE(SoundBank::Make(path, file, error)) << error;
        const std::vector<uint8_t> committed = Committed(path);
        ASSERT_FALSE(committed.empty()) << path << " is not in content/; run tools/soundgen (see its README)";
        EXPECT_TRUE(file.bytes == committed) << path << " differs from what tools/soundgen makes";
    }
}

TEST(SoundBankTest, EverySoundIdButTheMarkersHasAClip) {
    std::set<std::string> paths;
    for (const std::string& p : SoundBank::Paths()) paths.insert(p);
    for (int32_t i = 0; i <= static_cast<int32_t>(game::SoundId::None); ++i) {
        const auto id = static_cast<game::SoundId>(i);
        const std::string name = SoundBank::ClipName(id);
        // Works both ways: a playable id without a clip fails, and so does a marker that has one.
        EXPECT_EQ(name.empty(), !game::IsPlayableSoundId(id)) << game::SoundIdName(id);
        if (!name.empty()) {
            EXPECT_TRUE(paths.count(std::string(SoundBank::kEffectsBundle) + "/" + name));
        }
    }
}

TEST(SoundBankTest, AnUnknownPathIsRefused) {
    GeneratedFile file;
    std::string error;
    EXPECT_FALSE(SoundBank::Make("common/audio/nothing.wav", file, error));
    EXPECT_NE(error.find("nothing.wav"), std::string::npos);
}

TEST(SoundBankTest, TheMusicLoopsWithoutAJumpAndStaysBelowFullScale) {
    const std::vector<double> music = SoundBank::MusicSamples();
    // 20 s at 22050 Hz is 441000 samples; stopping here on a mismatch also keeps front() and
    // back() below off an empty vector.
    ASSERT_EQ(music.size(), static_cast<size_t>(std::llround(SoundBank::MusicSeconds() * SoundBank::kRate)));
    double peak = 0.0;
    double largestStep = 0.0;
    for (size_t i = 0; i < music.size(); ++i) {
        peak = std::max(peak, std::abs(music[i]));
        largestStep = std::max(largestStep, std::abs(music[(i + 1) % music.size()] - music[i]));
    }
    EXPECT_NEAR(peak, 0.55, 1e-9);
    // The step from the last sample back to the first is no larger than the steps inside.
    EXPECT_LE(std::abs(music.front() - music.back()), largestStep);
}

TEST(SynthTest, NoiseIsTheSameForTheSameSeedAndDiffersForAnother) {
    NoiseSource a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const double x = a.Next();
        EXPECT_EQ(x, b.Next());
        EXPECT_GE(x, -1.0);
        EXPECT_LT(x, 1.0);
        differs |= x != c.Next();
    }
    EXPECT_TRUE(differs);
}

TEST(SynthTest, WrappedNotesContinueFromTheStartAndFinishFadesTheEdges) {
    Synth wrapped(1000, 1.0);
    wrapped.SetWrap(true);
    // The note starts at sample 900 and lasts 5 × 0.2 s = 1000 samples, so with wrap its samples
    // 100 to 999 land on 0 to 899.
    wrapped.Mallet(0.9, 50.0, 1.0, 0.2);
    double early = 0.0;
    for (int i = 0; i < 100; ++i) early += std::abs(wrapped.samples()[static_cast<size_t>(i)]);
    EXPECT_GT(early, 1.0) << "the tail of the late note lands at the start";

    Synth cut(1000, 1.0);
    cut.Mallet(0.9, 50.0, 1.0, 0.2);
    cut.Finish(0.5, 0.05);
    // Comparing with exact zero works because Finish multiplies the last and the first sample by
    // 0.
    EXPECT_EQ(cut.samples().back(), 0.0);
    EXPECT_EQ(cut.samples().front(), 0.0);
}

} // namespace
} // namespace tools
