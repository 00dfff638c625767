/*
 * Builds the request addresses from the backend's fixed paths on each call, and serves the two
 * page addresses from a settings asset read once. LoadedPages fills the seam's state on first use,
 * and the page getters return references into it, valid only while that state is kept.
 */
#include "game/shell/launch/ServerLinks.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/core/SeamImpl.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/net/BackendEndpoints.h"

namespace game {
namespace {

// A missing name, a value that is not a string and an empty string are treated alike: one error
// and an empty result.
std::string Text(const nlohmann::json& data, const char* name) {
    const auto it = data.find(name);
    if (it == data.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
        LogUtil::LogError(std::string("ServerLinks setting missing: ") + name, LogModule::NetworkModule);
        return {};
    }
    return it->get<std::string>();
}

const ServerLinks::Pages& LoadedPages() {
    auto& state = engine::Seam<ServerLinks::State>::Get();
    if (!state.pages) {
        // Stored before the asset is read, so a failed read is kept too and its errors are not
        // repeated on later calls.
        state.pages = std::make_unique<ServerLinks::Pages>();
        const auto* settings = engine::Resources::Load<engine::ScriptableSettings>(ServerLinks::SETTINGS_PATH_S);
        // A missing asset or data that is not an object is read as an empty object, so both links
        // come out empty.
        const nlohmann::json data = settings != nullptr && settings->data().is_object() ? settings->data()
                                                                                        : nlohmann::json::object();
        state.pages->PrivacyLink = Text(data, "PrivacyLink");
        state.pages->TermOfUseLink = Text(data, "TermOfUseLink");
    }
    return *state.pages;
}

} // namespace

std::string ServerLinks::LoginLink() { return BackendEndpoints::Url(BackendEndpoints::PATH_SIGNUP); }
std::string ServerLinks::LogEventLink() { return BackendEndpoints::Url(BackendEndpoints::PATH_DOTS); }
std::string ServerLinks::CrashLink() { return BackendEndpoints::Url(BackendEndpoints::PATH_CRASH); }
std::string ServerLinks::FeedbackLink() { return BackendEndpoints::Url(BackendEndpoints::PATH_FEEDBACK); }
std::string ServerLinks::Remote_Config_Link() { return BackendEndpoints::Url(BackendEndpoints::PATH_APP_CONFIG); }
const std::string& ServerLinks::PrivacyLink() { return LoadedPages().PrivacyLink; }
const std::string& ServerLinks::TermOfUseLink() { return LoadedPages().TermOfUseLink; }

} // namespace game

HEXISLE_SEAM(game::ServerLinks::State);
