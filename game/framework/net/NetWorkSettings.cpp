/*
 * Reads the network settings from their asset on first use and keeps them in one shared slot.
 * Settings() calls Create() while the slot is empty, and Create() fills it only once the new
 * object is complete. A failed load leaves the slot empty, so the next call tries, and logs,
 * again.
 */
#include "game/framework/net/NetWorkSettings.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/core/SeamImpl.h"
#include "game/framework/log/LogUtil.h"

namespace game {
namespace {

std::unique_ptr<NetWorkSettings>& Instance() {
    return engine::Seam<NetWorkSettings::State>::Get().settings;
}

// A missing field or one that is not text reads as empty rather than failing the whole load.
std::string TextField(const nlohmann::json& data, const char* name) {
    const auto it = data.find(name);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

const NetWorkSettings* NetWorkSettings::Settings() {
    if (!Instance()) Create();
    return Instance().get();
}

void NetWorkSettings::Create() {
    const std::string path = std::string(SETTINGS_SAVE_PATH_S) + "/" + SETTINGS_INSTANCE_NAME_S;
    const auto* asset = engine::Resources::Load<engine::ScriptableSettings>(path);
    if (asset == nullptr || !asset->data().is_object()) {
        LogUtil::LogError("Can't find network setting instance.", LogModule::NetworkModule);
        return;
    }
    auto settings = std::make_unique<NetWorkSettings>();
    settings->X509_PRIVATE_KEY = TextField(asset->data(), "X509_PRIVATE_KEY");
    settings->UNIT_TIME_SYNC_LINK = TextField(asset->data(), "UNIT_TIME_SYNC_LINK");
    // Replaces and frees any earlier object, so a pointer from Settings() is good only until the
    // next successful Create().
    Instance() = std::move(settings);
}

} // namespace game

HEXISLE_SEAM(game::NetWorkSettings::State);
