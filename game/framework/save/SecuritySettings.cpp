/*
 * Loads three secrets from a settings asset on the first call of any accessor and hands out
 * references into one cached object. Get does the loading, Read16 checks each field, and the cache
 * lives in the Seam state so that a reset makes the next call read again. References taken before
 * a reset must not be used after it.
 */
#include "game/framework/save/SecuritySettings.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/core/SeamImpl.h"
#include "engine/log/Log.h"

namespace game {

namespace {

struct Values {
    std::string prefsScrambleKey;
    std::string aesCbcKey;
    std::string aesCbcIV;
};

// Exactly 16 ASCII characters, as every reader of earlier data expects.
std::string Read16(const nlohmann::json& settings, const char* field, bool& ok) {
    const auto it = settings.find(field);
    // The type is checked before get_ref, which throws on a value that is not a string. The size
    // counts bytes.
    if (it == settings.end() || !it->is_string() || it->get_ref<const std::string&>().size() != 16) {
        ok = false;
        return {};
    }
    const std::string& value = it->get_ref<const std::string&>();
    for (const char c : value) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise be
        // negative.
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) {
            ok = false;
            return {};
        }
    }
    return value;
}

} // namespace

struct SecuritySettings::State {
    std::unique_ptr<Values> values;
};

namespace {
std::unique_ptr<Values>& Slot() {
    return engine::Seam<SecuritySettings::State>::Get().values;
}

const Values& Get() {
    auto& slot = Slot();
    if (slot) return *slot;
    // Filled before the asset is read, so a failure is cached too: later calls return the empty
    // texts without loading or logging again.
    slot = std::make_unique<Values>();
    const auto* asset = engine::Resources::Load<engine::ScriptableSettings>("SecuritySettings");
    if (asset == nullptr || !asset->data().is_object()) {
        engine::Log::Error("SecuritySettings: the settings asset is missing or is not a JSON object");
        return *slot;
    }
    // Read16 only ever lowers this flag, so one bad field is still known after the others pass,
    // and one error line covers all three.
    bool ok = true;
    slot->prefsScrambleKey = Read16(asset->data(), "PrefsScrambleKey", ok);
    slot->aesCbcKey = Read16(asset->data(), "AesCbcKey", ok);
    slot->aesCbcIV = Read16(asset->data(), "AesCbcIV", ok);
    if (!ok) engine::Log::Error("SecuritySettings: a key is missing or is not 16 printable ASCII characters");
    return *slot;
}

} // namespace

const std::string& SecuritySettings::PrefsScrambleKey() {
    return Get().prefsScrambleKey;
}
const std::string& SecuritySettings::AesCbcKey() {
    return Get().aesCbcKey;
}
const std::string& SecuritySettings::AesCbcIV() {
    return Get().aesCbcIV;
}
} // namespace game

HEXISLE_SEAM(game::SecuritySettings::State);
