#include "game/framework/net/NetWorkSettings.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "game/framework/log/LogUtil.h"

namespace game {
namespace {

std::unique_ptr<NetWorkSettings>& Instance() {
    static std::unique_ptr<NetWorkSettings> instance;
    return instance;
}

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
    Instance() = std::move(settings);
}

void NetWorkSettings::SetForTests(std::optional<NetWorkSettings> settings) {
    Instance() = settings ? std::make_unique<NetWorkSettings>(std::move(*settings)) : nullptr;
}

void NetWorkSettings::ResetForTests() {
    Instance().reset();
}

} // namespace game
