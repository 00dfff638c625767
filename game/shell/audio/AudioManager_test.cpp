/*
 * Drives the audio manager against a test environment whose clock and mixer are moved by hand, and
 * checks three things side by side: what the mixer has played and still plays, which clips the
 * pool keeps, and how many holds each bundle has. Most manager tests begin with Started and then
 * act through Audio, while those about stored or early settings act before Initialize. The later
 * tests need no environment: they feed JSON text straight to AudioConfigMgr, resetting its shared
 * state around each use, or check the sound id names.
 */
#include "game/shell/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Seam.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/shell/audio/AudioConfigMgr.h"
#include "game/shell/testing/AudioTestEnv.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

using testsupport::AudioTestEnv;

// GoogleTest builds a new fixture for each test, so every test gets an environment of its own.
class AudioManagerTest : public ::testing::Test {
protected:
    // Does not initialize the manager, which lets a test make settings or requests before the
    // start.
    AudioManager& Audio() { return AudioTestEnv::Audio(); }
    // Meant for the first call of a test; a second Initialize would only log a warning and return.
    AudioManager& Started() {
        Audio().Initialize();
        return Audio();
    }
    const AudioSoundManager& Sounds() { return Audio().audioSoundManager; }
    engine::AudioSource* Music() { return Audio().audioMusicManager.MusicAudioSource(); }
    // Names come in the mixer's own order, and the comparisons below depend on it: the music
    // started first is listed first.
    std::vector<std::string> PlayingClips() {
        std::vector<std::string> names;
        for (engine::AudioSource* s : env_.mixer().Playing()) names.push_back(s->clip()->name());
        return names;
    }

    AudioTestEnv env_;
};

// Follows one stretch of play from start to end: music, three effects a frame apart, a fourth
// effect once those are over, and then the release. The start times are noted from the clock just
// before each call, so the mixer's records can be compared with them exactly.
TEST_F(AudioManagerTest, OverlappingEffectsAndMusicPlayOnTheClockAndTheBundleHoldsReturnToZero) {
    Started().PlayRemoteMusic(AudioTestEnv::kMusicKey, AudioTestEnv::kMusicName);
    const double musicStart = env_.now();
    env_.Run(0.1);
    const double clickAt = env_.now();
    Audio().PlaySound(SoundId::ui_click);
    env_.Run(1.0 / 60.0);
    const double upAt = env_.now();
    Audio().PlaySound(SoundId::nut_up);
    env_.Run(1.0 / 60.0);
    const double completeAt = env_.now();
    Audio().PlaySound(SoundId::nut_complete);
    EXPECT_EQ(PlayingClips(),
              (std::vector<std::string>{"bgm_main.ogg", "ui_click.wav", "nut_up.wav", "nut_complete.ogg"}));
    EXPECT_EQ(Sounds().sources().size(), 3u) << "three overlapping effects, three sources";

    // Two seconds outlast all three effects, each of which is checked below to last under one
    // second.
    env_.Run(2.0);
    EXPECT_EQ(PlayingClips(), std::vector<std::string>{"bgm_main.ogg"});
    // A fourth effect after the others ended takes the first source again.
    Audio().PlaySound(SoundId::nut_hit);
    EXPECT_EQ(Sounds().sources().size(), 3u);
    EXPECT_TRUE(Sounds().sources()[0]->isPlaying());
    EXPECT_EQ(Sounds().sources()[0]->clip()->name(), "nut_hit.wav");

    // The music loops past its length.
    env_.Run(21.0);
    // About 23 seconds have passed since the music began, so a position below the clip's length
    // shows that it wrapped around and did not stop.
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_LT(Music()->time(), Music()->clip()->length());

    struct Expected {
        const char* clip;
        double start;
        bool loop;
    } const expected[] = {{"bgm_main.ogg", musicStart, true},
                          {"ui_click.wav", clickAt, false},
                          {"nut_up.wav", upAt, false},
                          {"nut_complete.ogg", completeAt, false}};
    const auto& played = env_.mixer().played();
    // Five starts: the music, the three overlapping effects and nut_hit. The loop compares the
    // first four; nut_hit was checked on its source above.
    ASSERT_EQ(played.size(), 5u);
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(played[i].clip, expected[i].clip);
        EXPECT_DOUBLE_EQ(played[i].start, expected[i].start) << expected[i].clip;
        EXPECT_EQ(played[i].loop, expected[i].loop);
    }
    // A record has an end only once its sound is over.
    EXPECT_FALSE(played[0].end.has_value()) << "the music still plays";
    // Indexes 1 to 3 are the three effects. The lower bound catches a sound cut off as soon as it
    // started, the upper one a sound that never finished by itself.
    for (size_t i = 1; i < 4; ++i) {
        ASSERT_TRUE(played[i].end.has_value());
        EXPECT_GT(*played[i].end - played[i].start, 0.05) << played[i].clip;
        EXPECT_LT(*played[i].end - played[i].start, 1.0) << played[i].clip;
    }
    // The chime starts two frames, about 0.033 seconds, after the click, and the click lasts more
    // than 0.05 seconds, so the two must overlap.
    EXPECT_GT(*played[1].end, played[3].start) << "the click still sounds when the chime starts";
    EXPECT_GT(*played[2].end, played[3].start) << "and so does the rise";
    EXPECT_LT(*played[1].end, *played[2].end);
    EXPECT_LT(*played[2].end, *played[3].end);

    // The four pooled clips are ui_click, nut_up, nut_complete and nut_hit. Their sounds are long
    // over, yet the holds remain, because a clip stays in the pool until it is unloaded or effects
    // are switched off.
    EXPECT_EQ(AudioTestEnv::LocalHolds(AudioTestEnv::kEffects), 4) << "one hold per pooled clip";
    EXPECT_EQ(AudioTestEnv::RemoteHolds(AudioTestEnv::kMusicKey), 1);
    Audio().StopAndReleaseRemoteMusic();
    // Switching effects off empties the pool, which is what takes the four holds back to zero.
    Audio().SetSoundSwitch(false);
    EXPECT_EQ(AudioTestEnv::LocalHolds(AudioTestEnv::kEffects), 0);
    EXPECT_EQ(AudioTestEnv::RemoteHolds(AudioTestEnv::kMusicKey), 0);
    EXPECT_TRUE(env_.mixer().Playing().empty());
    EXPECT_EQ(Audio().audioMusicManager.CurRemoteMusicKey(), "");
}

// Also pins the defaults with nothing stored: both switches on and both volumes at 100.
TEST_F(AudioManagerTest, InitializePutsTheListenerOnItsHostAndPreloadsTheClick) {
    Started();
    engine::GameObject* host = Audio().GameObj();
    EXPECT_EQ(host->name(), "AudioMgr");
    EXPECT_NE(host->GetComponent<engine::AudioListener>(), nullptr);
    EXPECT_TRUE(env_.mixer().hasListener());
    // The click is the pool's first entry from the start. Other tests rely on that when they look
    // for their own first clip at index 1 or count one hold too many.
    ASSERT_EQ(Sounds().pool().size(), 1u);
    EXPECT_EQ(Sounds().pool()[0].first->id, "ui_click");
    // The music source is set to loop before it has been given anything to play.
    EXPECT_TRUE(Music()->loop());
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_TRUE(Audio().SoundSwitch());
    EXPECT_EQ(Audio().SoundVolume(), 100);
    EXPECT_TRUE(Audio().MusicSwitch());
    EXPECT_EQ(Audio().MusicVolume(), 100);
}

// Walks the whole range of ids below None, so an id added to the enum without an entry in the
// shipped configuration fails here.
TEST_F(AudioManagerTest, EveryShippedSoundIdHasAClipThatLoads) {
    testsupport::LogCapture log;
    Started();
    for (int32_t i = 0; i < static_cast<int32_t>(SoundId::None); ++i) {
        const auto id = static_cast<SoundId>(i);
        std::shared_ptr<const ClipInfo> info;
        // PreloadDividingLine lies in the range but stands for no clip.
        if (!IsPlayableSoundId(id)) continue;
        ASSERT_TRUE(AudioConfigMgr::GetClipInfo(id, info)) << SoundIdName(id);
        EXPECT_TRUE(info->isLocal);
        Audio().PlaySound(id);
        // Compares pointers, not contents: the pool has to key on the very object that the table
        // handed out.
        ASSERT_EQ(Sounds().pool().back().first, info);
        const float length = Sounds().pool().back().second->length();
        EXPECT_GT(length, 0.05f) << SoundIdName(id);
        EXPECT_LT(length, 2.0f) << SoundIdName(id);
    }
    // Checked before the switch goes off, so it covers the start and all the plays.
    EXPECT_EQ(log.Errors(), 0);
    Audio().SetSoundSwitch(false);
    EXPECT_EQ(AudioTestEnv::LocalHolds(AudioTestEnv::kEffects), 0);
}

// With the switch off a play request must stop before loading, for local and remote effects alike;
// the hold counts would show a clip that was loaded and merely kept silent.
TEST_F(AudioManagerTest, WithEffectsSwitchedOffNothingPlaysOrLoads) {
    Started().SetSoundSwitch(false);
    EXPECT_TRUE(Sounds().pool().empty()) << "switching off released the preloaded click";
    Audio().PlaySound(SoundId::nut_up);
    Audio().PlayRemoteSound(AudioTestEnv::kMusicKey, AudioTestEnv::kMusicName);
    EXPECT_TRUE(Sounds().pool().empty());
    EXPECT_TRUE(env_.mixer().played().empty());
    EXPECT_EQ(AudioTestEnv::LocalHolds(AudioTestEnv::kEffects), 0);
    EXPECT_EQ(AudioTestEnv::RemoteHolds(AudioTestEnv::kMusicKey), 0);

    // On again: the next effect loads its clip anew.
    Audio().SetSoundSwitch(true);
    Audio().PlaySound(SoundId::nut_up);
    // One entry only: the click is preloaded at Initialize and does not come back with the switch.
    EXPECT_EQ(Sounds().pool().size(), 1u);
    EXPECT_EQ(PlayingClips(), std::vector<std::string>{"nut_up.wav"});
    // The fallback of -1 tells a switch that was never stored from one stored as 0 or 1.
    EXPECT_EQ(PrefsUtil::GetInt(AudioSoundManager::SOUND_SWITCH_PREFS_KEY_S, -1), 1);
}

TEST_F(AudioManagerTest, SwitchingEffectsOffStopsWhatPlaysAndUnloadsThePool) {
    Started().PlaySound(SoundId::game_win);
    Audio().PlaySound(SoundId::nut_hit, true);
    ASSERT_EQ(env_.mixer().Playing().size(), 2u);
    // Index 0 is the preloaded click, so the win sound is at 1. The test keeps its own pointer
    // because the pool drops the clip in the next step, and the load state has to be read after
    // that.
    std::shared_ptr<engine::AudioClip> win = Sounds().pool()[1].second;
    Audio().SetSoundSwitch(false);
    EXPECT_TRUE(env_.mixer().Playing().empty());
    EXPECT_EQ(win->loadState(), engine::AudioDataLoadState::Unloaded);
    // The sources themselves stay for later use, but must not keep hold of a clip that was
    // unloaded.
    for (const auto& source : Sounds().sources()) EXPECT_EQ(source->clip(), nullptr);
    EXPECT_EQ(PrefsUtil::GetInt(AudioSoundManager::SOUND_SWITCH_PREFS_KEY_S, -1), 0);
}

// A volume of 30 reaches the sources as 0.3. The source made for nut_up survives the switch-off
// with no clip, so the loop has a source to look at.
TEST_F(AudioManagerTest, VolumeZeroSwitchesEffectsOffAndAVolumeAboveSwitchesThemOnAgain) {
    Started().PlaySound(SoundId::nut_up);
    Audio().SetSoundVolume(0);
    EXPECT_FALSE(Audio().SoundSwitch());
    EXPECT_TRUE(Sounds().pool().empty());
    Audio().SetSoundVolume(30);
    EXPECT_TRUE(Audio().SoundSwitch());
    EXPECT_EQ(Audio().SoundVolume(), 30);
    for (const auto& source : Sounds().sources()) EXPECT_FLOAT_EQ(source->volume(), 0.3f);
    Audio().PlaySound(SoundId::fly_coin);
    Audio().PlaySound(SoundId::fly_nut);
    // fly_coin takes the idle source left by nut_up. No time passes before fly_nut, so that one
    // needs a second source.
    ASSERT_EQ(Sounds().sources().size(), 2u);
    EXPECT_FLOAT_EQ(Sounds().sources()[1]->volume(), 0.3f) << "a new source takes the volume too";
    EXPECT_FLOAT_EQ(env_.mixer().played().back().volume, 0.3f);
    EXPECT_EQ(PrefsUtil::GetInt(AudioSoundManager::SOUND_VOLUME_PREFS_KEY_S, -1), 30);
}

// -5 becomes 0 and 150 becomes 100, each with one line for sound and one for music. The value 40
// comes twice to show that setting the current volume again is quiet as well.
TEST_F(AudioManagerTest, OutOfRangeVolumesAreClampedWithAnErrorLine) {
    Started();
    struct Case {
        int32_t in;
        int32_t out;
        bool error;
    } const cases[] = {{-5, 0, true}, {150, 100, true}, {40, 40, false}, {40, 40, false}};
    for (const Case& c : cases) {
        // A new capture for each case keeps the counts from adding up.
        testsupport::LogCapture log;
        Audio().SetSoundVolume(c.in);
        Audio().SetMusicVolume(c.in);
        EXPECT_EQ(Audio().SoundVolume(), c.out) << c.in;
        EXPECT_EQ(Audio().MusicVolume(), c.out) << c.in;
        EXPECT_EQ(log.CountContaining("Set sound volume out of range, should be [0, 100]."), c.error ? 1 : 0);
        EXPECT_EQ(log.CountContaining("Set music volume out of range, should be [0, 100]."), c.error ? 1 : 0);
    }
}

// Volume 0 turns the music switch off. Turning the switch on again at volume 0 would give silent
// music, so the volume goes to 100 with it.
TEST_F(AudioManagerTest, MusicSwitchedOnAtVolumeZeroComesBackAtFullVolumeFromItsBeginning) {
    Started().PlayRemoteMusic(AudioTestEnv::kMusicKey, AudioTestEnv::kMusicName);
    env_.Run(3.0);
    Audio().SetMusicVolume(0);
    EXPECT_FALSE(Audio().MusicSwitch());
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_NE(Music()->clip(), nullptr) << "paused music keeps its clip";
    env_.Run(1.0);
    Audio().SetMusicSwitch(true);
    EXPECT_EQ(Audio().MusicVolume(), 100);
    EXPECT_FLOAT_EQ(Music()->volume(), 1.0f);
    EXPECT_TRUE(Music()->isPlaying());
    // The music had played for 3 seconds when it was paused; it starts over at 0 and does not
    // resume there.
    EXPECT_FLOAT_EQ(Music()->time(), 0.0f);
    // Coming back counts as a second start in the mixer's records.
    EXPECT_EQ(env_.mixer().played().size(), 2u);
}

// Only the bundle key decides whether remote music is already playing; the clip name is not
// compared.
TEST_F(AudioManagerTest, RemoteMusicOfTheKeyAlreadyPlayingIsLeftAloneEvenUnderAnotherName) {
    Started().PlayRemoteMusic(AudioTestEnv::kMusicKey, AudioTestEnv::kMusicName);
    env_.Run(1.0);
    Audio().PlayRemoteMusic(AudioTestEnv::kMusicKey, "other.ogg");
    EXPECT_EQ(env_.mixer().played().size(), 1u);
    // A restart would have put the position back to 0, while an untouched clip is about 1 second
    // in.
    EXPECT_GT(Music()->time(), 0.9f);
    // The ignored request must not take a second hold, since a single stop gives back only one.
    EXPECT_EQ(AudioTestEnv::RemoteHolds(AudioTestEnv::kMusicKey), 1);
}

// Local and remote music share one source, so starting one kind has to release the other.
TEST_F(AudioManagerTest, LocalMusicReplacesRemoteMusicAndGivesItsBundleBack) {
    Started().PlayRemoteMusic(AudioTestEnv::kMusicKey, AudioTestEnv::kMusicName);
    Audio().PlayMusic(SoundId::island_new);
    EXPECT_EQ(AudioTestEnv::RemoteHolds(AudioTestEnv::kMusicKey), 0);
    EXPECT_EQ(Audio().audioMusicManager.CurMusicKey(), SoundId::island_new);
    EXPECT_EQ(PlayingClips(), std::vector<std::string>{"island_new.ogg"});
    Audio().PlayMusic(SoundId::island_new);
    // The two starts are the remote music and the first island_new.
    EXPECT_EQ(env_.mixer().played().size(), 2u) << "the same id again does nothing";
    // This bundle also carries the click's hold, so the test checks that the count falls by one
    // and not that it reaches zero.
    const int32_t withMusic = AudioTestEnv::LocalHolds(AudioTestEnv::kEffects);
    Audio().StopAndReleaseMusic();
    EXPECT_EQ(AudioTestEnv::LocalHolds(AudioTestEnv::kEffects), withMusic - 1);
    EXPECT_EQ(Audio().audioMusicManager.CurMusicKey(), SoundId::None);
    EXPECT_EQ(Music()->clip(), nullptr);
}

// Two looping plays of one remote clip give two sources but one pool entry and one hold.
TEST_F(AudioManagerTest, ARemoteEffectIsLoadedOnceAndStoppedByItsKeyAndName) {
    Started().PlayRemoteSound(AudioTestEnv::kMusicKey, AudioTestEnv::kMusicName, true);
    Audio().PlayRemoteSound(AudioTestEnv::kMusicKey, AudioTestEnv::kMusicName, true);
    ASSERT_EQ(Sounds().pool().size(), 2u);
    // A remote effect has no sound id, so its pool entry is named by the bundle key and the clip
    // name joined together.
    EXPECT_EQ(Sounds().pool()[1].first->id, std::string(AudioTestEnv::kMusicKey) + AudioTestEnv::kMusicName);
    EXPECT_FALSE(Sounds().pool()[1].first->isLocal);
    EXPECT_EQ(AudioTestEnv::RemoteHolds(AudioTestEnv::kMusicKey), 1);
    EXPECT_EQ(env_.mixer().Playing().size(), 2u);
    // One stop ends the first source that plays the clip; the other goes on.
    Audio().StopRemoteSound(AudioTestEnv::kMusicKey, AudioTestEnv::kMusicName);
    EXPECT_FALSE(Sounds().sources()[0]->isPlaying());
    EXPECT_TRUE(Sounds().sources()[1]->isPlaying());
    // A remote effect that does not load is passed over without a message, and its hold given back.
    testsupport::LogCapture log;
    Audio().PlayRemoteSound(AudioTestEnv::kMusicKey, "missing.ogg");
    EXPECT_EQ(log.CountContaining("Can not play sound"), 0);
    // The one hold left belongs to the clip that did load.
    EXPECT_EQ(AudioTestEnv::RemoteHolds(AudioTestEnv::kMusicKey), 1);
}

TEST_F(AudioManagerTest, StopSoundEndsTheFirstSourceOfTheClipOnly) {
    // Looping keeps both sources busy, so the second play can't reuse the first source.
    Started().PlaySound(SoundId::nut_hit, true);
    Audio().PlaySound(SoundId::nut_hit, true);
    Audio().StopSound(SoundId::nut_hit);
    EXPECT_FALSE(Sounds().sources()[0]->isPlaying());
    EXPECT_TRUE(Sounds().sources()[1]->isPlaying());
    // fly_coin was never loaded; an id without a pool entry is passed over.
    Audio().audioSoundManager.UnloadSounds({SoundId::nut_hit, SoundId::fly_coin});
    EXPECT_EQ(Sounds().pool().size(), 1u) << "only the click stays";
    EXPECT_FALSE(Sounds().sources()[1]->isPlaying()) << "unloading the clip stops its sources";
}

TEST_F(AudioManagerTest, AClipThatDoesNotLoadIsLoggedAndGivesItsHoldBack) {
    Started();
    // Must come after Started, because Initialize clears the table and would drop this entry.
    AudioConfigMgr::audioPaths()[SoundId::prop_add] =
        std::make_shared<const ClipInfo>("prop_add", AudioTestEnv::kEffects, "missing.wav", true);
    testsupport::LogCapture log;
    Audio().PlaySound(SoundId::prop_add);
    // Two lines for one request: the load reports the missing clip, then the play reports that it
    // has nothing to play.
    EXPECT_TRUE(log.Contains("Can not load sound clip key: prop_add"));
    EXPECT_TRUE(log.Contains("Can not play sound with null clip."));
    EXPECT_EQ(AudioTestEnv::LocalHolds(AudioTestEnv::kEffects), 1) << "only the click's hold";
    EXPECT_TRUE(env_.mixer().played().empty());
}

// Each value is read by itself: the stored volume of 55 does not turn on the effects that were
// stored as off, and the music switch, which was not stored, reads as on.
TEST_F(AudioManagerTest, StoredSwitchesAndVolumesAreReadAtInitialize) {
    PrefsUtil::SetInt(AudioSoundManager::SOUND_SWITCH_PREFS_KEY_S, 0);
    PrefsUtil::SetInt(AudioSoundManager::SOUND_VOLUME_PREFS_KEY_S, 55);
    PrefsUtil::SetInt(AudioMusicManager::MUSIC_VOLUME_PREFS_KEY_S, 20);
    PrefsUtil::Save();
    // The values must be in the store before the restart, as the parts read them when they
    // initialize.
    env_.Restart();
    Started();
    EXPECT_FALSE(Audio().SoundSwitch());
    EXPECT_EQ(Audio().SoundVolume(), 55);
    EXPECT_TRUE(Audio().MusicSwitch());
    EXPECT_EQ(Audio().MusicVolume(), 20);
    EXPECT_FLOAT_EQ(Music()->volume(), 0.2f);
}

TEST_F(AudioManagerTest, SettingsMadeBeforeInitializeAreAppliedWhenItInitializes) {
    // Stored: everything on. Set before Initialize: effects off and music at 40.
    Audio().SetSoundSwitch(false);
    Audio().SetMusicVolume(40);
    // Still before Initialize, so both answers come from the queued settings and not from the
    // parts.
    EXPECT_FALSE(Audio().SoundSwitch());
    EXPECT_EQ(Audio().MusicVolume(), 40);
    Audio().PlaySound(SoundId::ui_click);
    EXPECT_TRUE(env_.mixer().played().empty()) << "nothing plays before Initialize";
    Audio().Initialize();
    // The queued values win over the stored ones, since they are applied after the parts have read
    // the store.
    EXPECT_FALSE(Audio().SoundSwitch());
    EXPECT_TRUE(Sounds().pool().empty()) << "the preloaded click went with the switch";
    EXPECT_EQ(Audio().MusicVolume(), 40);
    EXPECT_FLOAT_EQ(Music()->volume(), 0.4f);
    // Applying a queued setting also stores it, so it lasts beyond this run.
    EXPECT_EQ(PrefsUtil::GetInt(AudioSoundManager::SOUND_SWITCH_PREFS_KEY_S, -1), 0);
    EXPECT_EQ(PrefsUtil::GetInt(AudioMusicManager::MUSIC_VOLUME_PREFS_KEY_S, -1), 40);
}

TEST_F(AudioManagerTest, ASecondStartInTheSameProcessReadsThePackedConfigurationAfresh) {
    AudioConfigMgr::Initialize();
    const size_t clips = AudioConfigMgr::audioPaths().size();
    ASSERT_GT(clips, 0u);
    // The capture begins after the first start, so it sees only the second. If the table were not
    // cleared, each entry would be reported there as named twice.
    testsupport::LogCapture log;
    AudioConfigMgr::Initialize();
    EXPECT_EQ(log.Errors(), 0) << "no clip is named twice by the same file";
    EXPECT_EQ(AudioConfigMgr::audioPaths().size(), clips);
}

// Each case gives a text, the table it must leave and a piece of each expected error line. In "bad
// entries" the last entry has no isLocal and is still accepted, while the three before it are
// refused for different reasons.
TEST(AudioConfigMgrTest, EntriesThatNameNoSoundIdOrRepeatOneAreSkippedWithAnErrorLine) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::pair<SoundId, std::string>> table; // id and clip name
        // Pieces of the messages, not whole lines; their number must equal the number of errors
        // logged.
        std::vector<std::string> errors;
    } const cases[] = {
        {"good",
         R"([{"id":"ui_click","path":"common/audio","name":"a.wav","isLocal":true},
             {"id":"nut_up","path":"common/audio","name":"b.wav","isLocal":true}])",
         {{SoundId::ui_click, "a.wav"}, {SoundId::nut_up, "b.wav"}},
         {}},
        {"unknown id",
         R"([{"id":"nut_bounce","path":"p","name":"x.wav","isLocal":true},
             {"id":"nut_up","path":"p","name":"b.wav","isLocal":true}])",
         {{SoundId::nut_up, "b.wav"}},
         {"names no sound id \"nut_bounce\""}},
        {"duplicate",
         R"([{"id":"nut_up","path":"p","name":"first.wav","isLocal":true},
             {"id":"nut_up","path":"p","name":"second.wav","isLocal":true}])",
         {{SoundId::nut_up, "first.wav"}},
         {"names \"nut_up\" twice; the first entry is kept"}},
        {"bad entries",
         R"([3, {"id":"nut_up","name":"x.wav"}, {"id":"nut_hit","path":"p","name":"h.wav","isLocal":"yes"},
             {"id":"nut_down","path":"p","name":"d.wav"}])",
         {{SoundId::nut_down, "d.wav"}},
         {"Entry 0 of the audio configuration is not an object", "Entry 1 of the audio configuration has no text",
          "Entry 2 of the audio configuration has an \"isLocal\""}},
        {"not an array", R"({"id":"nut_up"})", {}, {"is not a JSON array"}},
        {"not JSON", "[{", {}, {"is not a JSON array"}},
    };
    for (const Case& c : cases) {
        // ReadConfig adds to what is there, so without this the ids of an earlier case would count
        // as duplicates.
        engine::Seam<AudioConfigMgr::State>::Reset();
        testsupport::LogCapture log;
        AudioConfigMgr::ReadConfig(c.text);
        ASSERT_EQ(AudioConfigMgr::audioPaths().size(), c.table.size()) << c.name;
        for (const auto& [id, name] : c.table) EXPECT_EQ(AudioConfigMgr::audioPaths().at(id)->name, name) << c.name;
        // Compares the count as well, so an unexpected extra error fails the case even when the
        // expected ones are present.
        EXPECT_EQ(log.Errors(), static_cast<int>(c.errors.size())) << c.name;
        for (const std::string& e : c.errors) EXPECT_TRUE(log.Contains(e)) << c.name << ": " << e;
    }
    engine::Seam<AudioConfigMgr::State>::Reset();
}

// None means that no sound is wanted, so it must leave no line at all, while a real id without an
// entry has to be reported.
TEST(AudioConfigMgrTest, NoneIsQuietlyAbsentAndAnyOtherMissingIdIsAnError) {
    engine::Seam<AudioConfigMgr::State>::Reset();
    AudioConfigMgr::ReadConfig(R"([{"id":"nut_up","path":"p","name":"b.wav","isLocal":true}])");
    testsupport::LogCapture log;
    std::shared_ptr<const ClipInfo> info;
    EXPECT_FALSE(AudioConfigMgr::GetClipInfo(SoundId::None, info));
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_FALSE(AudioConfigMgr::GetClipInfo(SoundId::fly_prop, info));
    // The whole line is compared, with the module prefix in front and the id's name in place of
    // {0}.
    EXPECT_TRUE(log.Contains("[AudioModule]: Audio Error. Can't find the clip, which name is: fly_prop. You can try "
                             "excute \"Tools/Custom/Audio/CreateAudioConfig\"."));
    EXPECT_TRUE(AudioConfigMgr::GetClipInfo(SoundId::nut_up, info));
    EXPECT_EQ(info->name, "b.wav");
    engine::Seam<AudioConfigMgr::State>::Reset();
}

TEST(SoundIdTest, NamesAndValuesGoBothWays) {
    // Includes None and the dividing line, which have names although they can't be played.
    for (int32_t i = 0; i <= static_cast<int32_t>(SoundId::None); ++i) {
        const auto id = static_cast<SoundId>(i);
        EXPECT_EQ(SoundIdFromName(SoundIdName(id)), id);
    }
    EXPECT_EQ(SoundIdName(SoundId::island_hello), "island_hello");
    // Pins the number itself, so an id inserted before this one and shifting it shows up here.
    EXPECT_EQ(static_cast<int32_t>(SoundId::items_appear), 17);
    // A value without a name is written as its number, but numbers are not read back: "0" gives no
    // id below.
    EXPECT_EQ(SoundIdName(static_cast<SoundId>(40)), "40");
    // Names are matched with their case.
    EXPECT_EQ(SoundIdFromName("UI_CLICK"), std::nullopt);
    EXPECT_EQ(SoundIdFromName("0"), std::nullopt);
    EXPECT_FALSE(IsPlayableSoundId(SoundId::PreloadDividingLine));
    EXPECT_FALSE(IsPlayableSoundId(SoundId::None));
    EXPECT_TRUE(IsPlayableSoundId(SoundId::ui_click));
}

} // namespace
} // namespace game
