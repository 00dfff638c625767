// For the audio tests of the shell: the real bundles built from content/ (asset lists read, so the
// remote-class music bundle opens), an empty store, the audio manager and its table forgotten
// before and after, and helpers to step the clock and read the bundle holds.
#pragma once

#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Seam.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/assetbundles/testing/BundleTestEnv.h"
#include "game/shell/audio/AudioConfigMgr.h"
#include "game/shell/audio/AudioManager.h"

namespace testsupport {

class AudioTestEnv {
public:
    static constexpr const char* kEffects = "common/audio";
    static constexpr const char* kMusicKey = "listcommon/music";
    static constexpr const char* kMusicName = "bgm_main.ogg";

    AudioTestEnv() : bundles_(HEXISLE_SOURCE_DIR "/content") {
        Forget();
        EXPECT_TRUE(bundles_.InitLists());
    }
    ~AudioTestEnv() { Forget(); }
    AudioTestEnv(const AudioTestEnv&) = delete;
    AudioTestEnv& operator=(const AudioTestEnv&) = delete;

    static void Forget() {
        game::AudioManager::DestroySelf();
        engine::Seam<game::AudioConfigMgr::State>::Reset();
    }
    // A new process on the same store: the manager and its table are made again on next use.
    void Restart() {
        Forget();
        engine::PrefsTestFolder::Restart();
    }

    static game::AudioManager& Audio() { return *game::AudioManager::Instance(); }
    engine::Player& player() { return bundles_.player(); }
    engine::AudioSystem& mixer() { return player().System<engine::AudioSystem>(); }
    double now() { return player().time().unscaledTime; }
    // Steps the clock by `seconds` in frames of 1/60 s.
    void Run(double seconds) { player().StepFrames(static_cast<int32_t>(std::lround(seconds * 60.0))); }

    // The holds on a bundle of the local or the remote manager; 0 when it is not loaded.
    static int32_t LocalHolds(const std::string& key) { return Holds(game::LocalAssetBundleMgr::assetBundleDic(), key); }
    static int32_t RemoteHolds(const std::string& key) {
        return Holds(game::RemoteAssetBundleMgr::assetBundleDic(), key);
    }

private:
    template <class Dic> static int32_t Holds(const Dic& dic, const std::string& key) {
        auto it = dic.find(key);
        return it == dic.end() ? 0 : it->second->manuallyLoadCount;
    }
    BundleTestEnv bundles_;
};

} // namespace testsupport
