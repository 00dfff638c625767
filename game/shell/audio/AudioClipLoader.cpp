#include "game/shell/audio/AudioClipLoader.h"

#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"

namespace game {
namespace {

void ReleaseBundle(const std::string& path, bool isLocal) {
    if (isLocal) {
        LocalAssetBundleMgr::ReleaseAsset(path);
    } else {
        RemoteAssetBundleMgr::ReleaseAsset(path);
    }
}

} // namespace

std::shared_ptr<engine::AudioClip> AudioClipLoader::Load(const std::string& InPath, const std::string& InName,
                                                         bool InIsLocal) {
    std::shared_ptr<engine::AudioClip> clip =
        InIsLocal ? LocalAssetBundleMgr::LoadAssetSync<engine::AudioClip>(InPath, InName)
                  : RemoteAssetBundleMgr::LoadAssetSync<engine::AudioClip>(InPath, InName);
    // A clip kept earlier and unloaded since comes back from the bundle without its sound.
    if (clip && !clip->LoadAudioData()) clip.reset();
    // Nothing will release a clip that never loaded, so its hold is given back now.
    if (!clip) ReleaseBundle(InPath, InIsLocal);
    return clip;
}

void AudioClipLoader::Release(const std::shared_ptr<engine::AudioClip>& InClip, const std::string& InPath,
                              bool InIsLocal) {
    if (InClip) InClip->UnloadAudioData();
    ReleaseBundle(InPath, InIsLocal);
}

} // namespace game
