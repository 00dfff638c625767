/*
 * Exercises clips, sources, the audio system, prefab registration and the sound device without
 * needing sound files or real output. WAV bytes are built in memory, and the AudioTest cases step
 * a player's clock by hand, so starts and ends can be compared with exact times. The device tests
 * force a driver name that does not exist and check the fallback to the dummy driver. Since the
 * device is shared by the whole process, each of those tests closes it first.
 */
#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"

namespace engine {
namespace {

// Low byte first, as WAV requires: 0x1234 is written as 34 12.
void Put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v & 0xff));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// Low half first, so the whole value is little-endian: 0x12345678 becomes 78 56 34 12.
void Put32(Bytes& b, uint32_t v) {
    Put16(b, static_cast<uint16_t>(v & 0xffff));
    Put16(b, static_cast<uint16_t>(v >> 16));
}
// Copies exactly four characters without the terminator, so a tag must have at least four.
void PutTag(Bytes& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

// A 16-bit PCM WAV file of a quiet sine.
Bytes Wav(int32_t rate, int32_t channels, int32_t frames) {
    Bytes b;
    // Two bytes for each sample: 100 mono frames take 200 bytes.
    const uint32_t data = static_cast<uint32_t>(frames * channels * 2);
    PutTag(b, "RIFF");
    // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the data
    // header make 36, plus the samples.
    Put32(b, 36 + data);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<uint16_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame: 22050 Hz mono gives 44100 and 2.
    Put32(b, static_cast<uint32_t>(rate * channels * 2));
    Put16(b, static_cast<uint16_t>(channels * 2));
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, data);
    // Samples are interleaved, and each channel of a frame gets the same value.
    for (int32_t i = 0; i < frames; ++i)
        for (int32_t c = 0; c < channels; ++c)
            Put16(b, static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(i * 0.05))));
    return b;
}

// Makes a mono clip at 22050 Hz, so 0.5 s is 11025 frames and decoding has to convert both rate
// and channels. A failed decode is reported here, but null is still returned.
std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds) {
    std::string error;
    auto clip = AudioClip::FromBytes(name, Wav(22050, 1, static_cast<int32_t>(seconds * 22050)), error);
    EXPECT_NE(clip, nullptr) << error;
    return clip;
}

class AudioTest : public ::testing::Test {
protected:
    // Leaves the source enabled and stopped; the test calls Play itself.
    AudioSource* Source(const std::string& name, std::shared_ptr<AudioClip> clip, bool loop = false) {
        AudioSource* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        source->SetLoop(loop);
        return source;
    }
    // Steps the clock by `seconds` in frames of 1/60 s.
    void Run(double seconds) { player_.StepFrames(static_cast<int32_t>(std::lround(seconds * 60.0))); }
    AudioSystem& system() { return player_.System<AudioSystem>(); }

    // Each test gets its own fixture and so its own player, with no records or listeners left from
    // another test.
    Player player_;
};

// The cases differ from the device format in rate, in channels, in both or in neither, so a length
// worked out with the wrong rate or frame size would show.
TEST_F(AudioTest, ClipsKnowTheirLengthWhateverTheirFormat) {
    struct Case {
        int32_t rate;
        int32_t channels;
        int32_t frames;
        double seconds;
    } const cases[] = {{22050, 1, 11025, 0.5}, {44100, 2, 4410, 0.1}, {8000, 1, 8000, 1.0}, {48000, 2, 24000, 0.5}};
    for (const Case& c : cases) {
        std::string error;
        auto clip = AudioClip::FromBytes("tone", Wav(c.rate, c.channels, c.frames), error);
        ASSERT_NE(clip, nullptr) << error;
        // Allows two source frames of error, as resampling may round the frame count.
        EXPECT_NEAR(clip->length(), c.seconds, 2.0 / c.rate) << c.rate << " Hz, " << c.channels << " channels";
        EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
        EXPECT_STREQ(clip->AssetType(), "AudioClip");
    }
}

TEST_F(AudioTest, BytesThatAreNoSoundAreRefusedWithTheReason) {
    // Twenty bytes end right after the fmt chunk's size field, so the header looks valid but the
    // format itself is missing.
    Bytes cut = Wav(22050, 1, 100);
    cut.resize(20);
    for (const Bytes& bytes : {Bytes{}, Bytes{'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'}, cut}) {
        std::string error;
        EXPECT_EQ(AudioClip::FromBytes("bad", bytes, error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(AudioTest, PlayingFollowsTheClockAndEndsWhenTheClipRunsOut) {
    AudioSource* source = Source("s", Clip("chime", 0.5));
    // Moves the clock off zero, so the recorded start is checked against a real time.
    player_.Step(1.0 / 60.0);
    const double start = player_.time().unscaledTime;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    Run(0.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-4);
    // Another 15 frames bring the play to exactly 0.5 s, the boundary where summed frame times may
    // fall slightly short.
    Run(0.25);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    ASSERT_EQ(system().played().size(), 1u);
    const AudioSystem::PlayRecord& r = system().played()[0];
    EXPECT_EQ(r.clip, "chime");
    EXPECT_EQ(r.source, source->GetInstanceID());
    EXPECT_DOUBLE_EQ(r.start, start);
    ASSERT_TRUE(r.end.has_value());
    // The end comes from the start plus the clip's length, hence the tight tolerance.
    EXPECT_NEAR(*r.end, start + 0.5, 1e-9);
    EXPECT_TRUE(system().Playing().empty());
}

TEST_F(AudioTest, ALoopingSourcePlaysOnAndWrapsItsTime) {
    AudioSource* source = Source("music", Clip("bgm", 0.5), true);
    source->Play();
    // 75 frames cover two full rounds of 0.5 s and leave 0.25 s.
    Run(1.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-3);
    // A looping play has no end of its own; its record stays open until Stop stamps the current
    // time.
    EXPECT_FALSE(system().played().back().end.has_value());
    const double stopAt = player_.time().unscaledTime;
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_DOUBLE_EQ(*system().played().back().end, stopAt);
}

// The first and third sources share a clip, so records must be told apart by source and not by
// clip.
TEST_F(AudioTest, OverlappingSourcesAreRecordedInTheOrderTheyStarted) {
    auto a = Clip("a", 0.3);
    auto b = Clip("b", 0.6);
    AudioSource* s1 = Source("1", a);
    AudioSource* s2 = Source("2", b);
    AudioSource* s3 = Source("3", a);
    s1->Play();
    Run(0.1);
    s2->Play();
    Run(0.1);
    s3->Play();
    EXPECT_EQ(system().Playing(), (std::vector<AudioSource*>{s1, s2, s3}));
    // The clock is now 0.35 s past the first start: s1 ended at 0.3, while s2 lasts until 0.7 and
    // s3 until 0.5.
    Run(0.15);
    EXPECT_EQ(system().Playing(), (std::vector<AudioSource*>{s2, s3}));
    Run(1.0);
    EXPECT_TRUE(system().Playing().empty());
    ASSERT_EQ(system().played().size(), 3u);
    const auto& p = system().played();
    EXPECT_EQ(p[0].clip, "a");
    EXPECT_EQ(p[1].clip, "b");
    EXPECT_EQ(p[2].clip, "a");
    EXPECT_NEAR(p[1].start - p[0].start, 0.1, 1e-9);
    EXPECT_NEAR(p[2].start - p[0].start, 0.2, 1e-9);
    EXPECT_NEAR(*p[1].end - p[1].start, 0.6, 1e-9);
}

TEST_F(AudioTest, PlayingAgainRestartsFromTheBeginning) {
    AudioSource* source = Source("s", Clip("tap", 0.5));
    source->Play();
    Run(0.4);
    source->Play();
    EXPECT_NEAR(source->time(), 0.0f, 1e-6);
    // 0.8 s have passed since the first Play, more than the clip's 0.5, but just 0.4 since the
    // second, so it still plays.
    Run(0.4);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(system().played().size(), 2u);
    // Restarting closed the first record at 0.4 s, when it was cut off, and opened a second.
    EXPECT_NEAR(*system().played()[0].end - system().played()[0].start, 0.4, 1e-6);
}

// Two sources share the unloaded clip and must both stop; the third plays another clip and must go
// on.
TEST_F(AudioTest, UnloadingAClipStopsItsSourcesAndPlayBringsTheDataBack) {
    auto clip = Clip("tap", 1.0);
    auto other = Clip("other", 1.0);
    AudioSource* s1 = Source("1", clip);
    AudioSource* s2 = Source("2", clip);
    AudioSource* s3 = Source("3", other);
    s1->Play();
    s2->Play();
    s3->Play();
    Run(0.1);
    clip->UnloadAudioData();
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);
    EXPECT_EQ(clip->chunk(), nullptr);
    EXPECT_FALSE(s1->isPlaying());
    EXPECT_FALSE(s2->isPlaying());
    EXPECT_TRUE(s3->isPlaying());
    EXPECT_NEAR(clip->length(), 1.0f, 1e-4) << "the length stays known";
    // Play finds no chunk and loads the data again before starting.
    s1->Play();
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
    EXPECT_TRUE(s1->isPlaying());
}

TEST_F(AudioTest, DisabledOrDestroyedSourcesStopAndADisabledOneCannotStart) {
    testsupport::LogCapture log;
    AudioSource* s1 = Source("1", Clip("a", 1.0));
    AudioSource* s2 = Source("2", Clip("b", 1.0));
    s1->Play();
    s2->Play();
    s1->SetEnabled(false);
    EXPECT_FALSE(s1->isPlaying());
    // Refused with a warning before any state changes, which is why two records are expected
    // below.
    s1->Play();
    EXPECT_FALSE(s1->isPlaying());
    EXPECT_TRUE(log.Contains("a disabled source cannot play"));
    Destroy(s2->gameObject());
    // One frame passes before the checks, by which time the destroyed source must have closed its
    // record and left the list.
    player_.Step(1.0 / 60.0);
    ASSERT_EQ(system().played().size(), 2u);
    EXPECT_TRUE(system().played()[1].end.has_value());
    EXPECT_TRUE(system().Playing().empty());

    AudioSource* none = Source("none", nullptr);
    // Without a clip Play returns before it looks at the enabled state.
    none->Play();
    EXPECT_FALSE(none->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeFromAPrefabFieldAndListenerCounting) {
    // Starts from an empty registry, so the lookups below find what Register added; the second
    // reset keeps those types out of other tests.
    engine::Seam<TypeRegistry::State>::Reset();
    AudioTypes::Register();
    const TypeRegistry::TypeInfo* info = TypeRegistry::Find("AudioSource");
    ASSERT_NE(info, nullptr);
    ASSERT_NE(TypeRegistry::Find("AudioListener"), nullptr);
    GameObject* go = GameObject::Create("fromPrefab");
    auto* source = static_cast<AudioSource*>(info->add(*go));
    // The setters require a context, but the audio fields never resolve objects through it, so
    // null answers are enough.
    struct NoContext final : PrefabContext {
        GameObject* ResolveObject(std::string_view) const override { return nullptr; }
        Component* ResolveComponent(std::string_view, std::string_view) const override { return nullptr; }
    } ctx;
    EXPECT_TRUE(info->fields.at("volume")(*source, 0.25, ctx));
    EXPECT_TRUE(info->fields.at("loop")(*source, true, ctx));
    // A number is neither null nor a path, so the field reports failure without trying to load
    // anything.
    EXPECT_FALSE(info->fields.at("clip")(*source, 5, ctx));
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);
    EXPECT_TRUE(source->loop());
    engine::Seam<TypeRegistry::State>::Reset();

    EXPECT_FALSE(system().hasListener());
    AudioListener* listener = GameObject::Create("ears")->AddComponent<AudioListener>();
    EXPECT_TRUE(system().hasListener());
    listener->SetEnabled(false);
    EXPECT_FALSE(system().hasListener());

    AudioSource* later = GameObject::Create("later")->AddComponent<AudioSource>();
    later->SetPlayOnAwake(true);
    later->SetClip(Clip("c", 0.5));
    // AddComponent enabled the source before it had a clip or the flag, so it is switched off and
    // on to run OnEnable again. It counts as playing even though no listener is enabled.
    later->SetEnabled(false);
    later->SetEnabled(true);
    EXPECT_TRUE(later->isPlaying());
}

// Covers a value below the range, one inside it and one above: 1.7 must come back as 1.
TEST_F(AudioTest, VolumeIsClampedToZeroToOne) {
    AudioSource* source = Source("s", Clip("a", 0.5));
    for (auto [in, out] : {std::pair{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.7f, 1.0f}}) {
        source->SetVolume(in);
        EXPECT_FLOAT_EQ(source->volume(), out) << in;
    }
}

TEST(AudioDeviceTest, WithoutAWorkingDriverTheDummyOneOpensWithOneInfoLine) {
    AudioDevice::Close();
    // Override priority beats the environment's driver setting, so the first choice fails on any
    // machine.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    testsupport::LogCapture log;
    ASSERT_TRUE(AudioDevice::Open());
    EXPECT_EQ(AudioDevice::driver(), "dummy");
    EXPECT_EQ(log.CountContaining("dummy driver"), 1);
    EXPECT_EQ(log.Errors(), 0);
    // The device is already open, so this succeeds without choosing a driver or logging again.
    EXPECT_TRUE(AudioDevice::Open());
    EXPECT_EQ(log.CountContaining("dummy driver"), 1) << "said once";
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::IsOpen());
    EXPECT_EQ(AudioDevice::driver(), "");
}

TEST(AudioDeviceTest, ABackgroundOpenIsWaitedForByTheFirstDecodeAndOpensOnce) {
    AudioDevice::Close();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    testsupport::LogCapture log;
    AudioDevice::OpenInBackground();
    // Asks again straight away, whether the first open is still running or already done; neither
    // case may start another.
    AudioDevice::OpenInBackground();
    std::string error;
    Mix_Chunk* chunk = AudioDevice::Decode(Wav(22050, 1, 2205), error);
    ASSERT_NE(chunk, nullptr) << error;
    EXPECT_TRUE(AudioDevice::IsOpen());
    EXPECT_EQ(AudioDevice::driver(), "dummy");
    // 2205 frames at 22050 Hz last 0.1 s, which is 4410 frames at the device's 44100 Hz.
    EXPECT_EQ(AudioDevice::FrameCount(chunk), 4410) << "decoded into the device's format";
    // The caller owns a decoded chunk and has to free it.
    AudioDevice::Free(chunk);
    AudioDevice::OpenInBackground();
    EXPECT_EQ(log.CountContaining("dummy driver"), 1) << "one open for all three asks";
    EXPECT_EQ(log.Errors(), 0);
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::IsOpen());
}

TEST(AudioDeviceTest, CloseWaitsForABackgroundOpenAndTheNextOpenChoosesAgain) {
    AudioDevice::Close();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    AudioDevice::OpenInBackground();
    // Called while the open may still be running; if Close did not wait, the thread could open the
    // device afterwards and the checks below would fail.
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::IsOpen());
    EXPECT_EQ(AudioDevice::driver(), "");
    ASSERT_TRUE(AudioDevice::Open());
    EXPECT_EQ(AudioDevice::driver(), "dummy");
    AudioDevice::Close();
}

} // namespace
} // namespace engine
