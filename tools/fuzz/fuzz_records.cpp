// Fuzz target: one text read as every JSON record and configuration the game stores or is sent,
// and the configurations loaded as their managers load them, so a number or size that no reader
// expects shows as a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/log/Log.h"
#include "game/coreplay/model/GameSaveData.h"
#include "game/framework/util/JsonUtil.h"
#include "game/meta/assets/PlayerAssetSaveData.h"
#include "game/meta/island/IslandConfig.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandSaveData.h"
#include "game/meta/reward/GoldBoxSaveData.h"
#include "game/meta/theme/ThemeConfig.h"
#include "game/meta/theme/ThemeConfigMgr.h"
#include "game/meta/theme/ThemeSaveData.h"
#include "game/shell/settings/RateConfig.h"
#include "game/shell/settings/RateSaveData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    using game::JsonUtil;
    if (const auto island = JsonUtil::DeserializeObject<game::IslandTotalSaveData>(text))
        (void)island->curSceneSaveData.GetRemainStepTotalConsume();
    (void)JsonUtil::DeserializeObject<game::IslandTotalConfig>(text);
    (void)JsonUtil::DeserializeObject<game::ThemeTotalConfig>(text);
    (void)JsonUtil::DeserializeObject<game::ThemeSaveData>(text);
    (void)JsonUtil::DeserializeObject<game::GameSaveData>(text);
    (void)JsonUtil::DeserializeObject<game::PlayerAssetSaveData>(text);
    (void)JsonUtil::DeserializeObject<game::GoldBoxSaveData>(text);
    (void)JsonUtil::DeserializeObject<game::RateConfig>(text);
    (void)JsonUtil::DeserializeObject<game::RateSaveData>(text);
    game::ThemeConfigMgr themes;
    themes.LoadConfig(text);
    game::IslandConfigMgr::Instance().LoadConfig(text);
    return 0;
}
