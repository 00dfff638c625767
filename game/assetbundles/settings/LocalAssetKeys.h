// The fixed addresses of assets in the packed local bundles, and the bundle keys the authoring
// tools name (no game code reads LocalABKeys).
#pragma once

#include "game/assetbundles/settings/AssetAddress.h"

namespace game {

// Each entry pairs a bundle key with the full file name, extension included, of one asset in that
// bundle. The inline members give the whole program one shared object per address, however many
// files include the header. Entries may share a bundle: AudioConfig and UIConfig both use
// common/1config and differ only in the file name.
struct LocalAssetKeys {
    static inline const AssetAddress AudioConfig{"common/1config", "AudioConfig.json"};
    static inline const AssetAddress UIConfig{"common/1config", "UIConfig.json"};
    // The lower-case name follows the file key.json; this is an asset address like its neighbours,
    // not a bundle key.
    static inline const AssetAddress key{"common/localization", "key.json"};
    static inline const AssetAddress ADContainer{"coreplay/prefabs/items", "ADContainer.prefab"};
    static inline const AssetAddress Container{"coreplay/prefabs/items", "Container.prefab"};
    static inline const AssetAddress Filler{"coreplay/prefabs/items", "Filler.prefab"};
    static inline const AssetAddress FX_Fly{"effect/prefab", "FX_Fly.prefab"};
    static inline const AssetAddress GlobalTip{"globaltip/prefabs", "GlobalTip.prefab"};
    // An .asset file, unlike the other configuration entries here, which are .json.
    static inline const AssetAddress IslandAniConfig{"island/1config", "IslandAniConfig.asset"};
    static inline const AssetAddress IslandFlyFiller{"island/flyfiller", "IslandFlyFiller.prefab"};
    static inline const AssetAddress IslandSceneParent{"island/prefabs", "IslandSceneParent.prefab"};
    static inline const AssetAddress NailMan{"island/prefabs", "NailMan.prefab"};
    static inline const AssetAddress HotLaunchMask{"loading/prefabs", "HotLaunchMask.prefab"};
    static inline const AssetAddress LaunchLoadingMask{"loading/prefabs", "LaunchLoadingMask.prefab"};
    static inline const AssetAddress SceneLoadingMask{"loading/prefabs", "SceneLoadingMask.prefab"};
    static inline const AssetAddress WelcomePop{"loading/prefabs", "WelcomePop.prefab"};
    static inline const AssetAddress RateConfig{"rate/config", "RateConfig.json"};
    static inline const AssetAddress ProductConfig{"shop/config", "ProductConfig.json"};
};

// The same eleven bundle keys that the addresses above spell out, as bare strings. The two lists
// are not linked, so renaming a bundle means changing both. A slash in the key becomes an
// underscore in the name: coreplay/prefabs/items is Coreplay_Prefabs_Items.
struct LocalABKeys {
    static constexpr const char* Common_1Config = "common/1config";
    static constexpr const char* Common_Localization = "common/localization";
    static constexpr const char* Coreplay_Prefabs_Items = "coreplay/prefabs/items";
    static constexpr const char* Effect_Prefab = "effect/prefab";
    static constexpr const char* GlobalTip_Prefabs = "globaltip/prefabs";
    static constexpr const char* Island_1Config = "island/1config";
    static constexpr const char* Island_FlyFiller = "island/flyfiller";
    static constexpr const char* Island_Prefabs = "island/prefabs";
    static constexpr const char* Loading_Prefabs = "loading/prefabs";
    static constexpr const char* Rate_Config = "rate/config";
    static constexpr const char* Shop_Config = "shop/config";
};

} // namespace game
