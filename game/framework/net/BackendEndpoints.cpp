/*
 * Loads the backend's settings on first use and serves them from memory afterwards. The accessors
 * go through Get, which fills the slot, trims the address and drops a key of the wrong form. The
 * slot lives in a seam, so values put there beforehand are returned as they are, without the
 * trimming or the key check.
 */
#include "game/framework/net/BackendEndpoints.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/core/SeamImpl.h"
#include "game/framework/log/LogUtil.h"

namespace game {
namespace {

std::unique_ptr<BackendEndpoints::Values>& Slot() {
    return engine::Seam<BackendEndpoints::State>::Get().values;
}

} // namespace

bool BackendEndpoints::IsBodyKey(std::string_view key) {
    // The length is counted in bytes, and the explicit ranges below keep the locale out of it: a
    // byte of a non-ASCII character fails.
    if (key.size() != 20) return false;
    for (const char c : key) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!ok) return false;
    }
    return true;
}

namespace {

const BackendEndpoints::Values& Get() {
    auto& slot = Slot();
    if (slot) return *slot;
    // The slot is filled before the asset is read, so a failed load leaves empty values in place;
    // later calls return those without a second attempt or a second error line.
    slot = std::make_unique<BackendEndpoints::Values>();
    const auto* asset =
        engine::Resources::Load<engine::ScriptableSettings>(BackendEndpoints::SETTINGS_PATH_S);
    if (asset == nullptr || !asset->data().is_object()) {
        LogUtil::LogError("Can't find backend setting instance.", LogModule::NetworkModule);
        return *slot;
    }
    const auto& d = asset->data();
    if (auto it = d.find("BaseAddress"); it != d.end() && it->is_string())
        slot->BaseAddress = it->get<std::string>();
    if (auto it = d.find("AnalyseTransactionEncryptKey"); it != d.end() && it->is_string())
        slot->AnalyseTransactionEncryptKey = it->get<std::string>();
    // The request paths begin with "/", so "host//" is cut to "host" and Url joins the two with a
    // single slash.
    while (!slot->BaseAddress.empty() && slot->BaseAddress.back() == '/')
        slot->BaseAddress.pop_back();
    if (!BackendEndpoints::IsBodyKey(slot->AnalyseTransactionEncryptKey)) {
        LogUtil::LogError("The backend body key is missing or is not 20 ASCII letters and digits.",
                          LogModule::NetworkModule);
        // Callers see either a well-formed key or an empty one.
        slot->AnalyseTransactionEncryptKey.clear();
    }
    return *slot;
}

} // namespace

const std::string& BackendEndpoints::BaseAddress() {
    return Get().BaseAddress;
}

std::string BackendEndpoints::Url(std::string_view path) {
    return BaseAddress() + std::string(path);
}

const std::string& BackendEndpoints::BodyKey() {
    return Get().AnalyseTransactionEncryptKey;
}

} // namespace game

// The host's, not the run's: a run's end keeps it.
HEXISLE_SEAM_KEPT(game::BackendEndpoints::State);
