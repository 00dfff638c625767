/*
 * Builds the text to be signed for an update request, encrypts it and adds the result to the
 * request's JSON. CreateSignatureHash strips the base address from the link, has SignedText join
 * the path with the API key, time and application id, then passes that text to Encrypt. The key,
 * both secrets and the base address come from one set of values held in the seam's State, made on
 * the first read and reused afterwards. That set is copied from the given values if there are
 * some, otherwise read from the settings asset.
 */
#include "game/assetbundles/remote/RequestSignUtil.h"

#include <cctype>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/core/Application.h"
#include "engine/core/SeamImpl.h"
#include "engine/system/Aes.h"
#include "engine/system/Base64.h"
#include "engine/system/DateTime.h"
#include "game/assetbundles/settings/AssetBundleSettings.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/time/DateTimeUtil.h"
#include "game/framework/util/StringBuilderPool.h"

namespace game {
namespace {

std::unique_ptr<RequestSignUtil::Values>& Slot() {
    return engine::Seam<RequestSignUtil::State>::Get().values;
}

const std::optional<RequestSignUtil::Values>& GivenValues() {
    return engine::Seam<RequestSignUtil::State>::Get().given;
}

// The length must match exactly, so an empty field fails too.
bool IsLettersAndDigits(const std::string& text, size_t length) {
    if (text.size() != length) return false;
    for (const char c : text) {
        // isalnum is undefined for negative values, which a plain char can hold for bytes above
        // 127, hence the cast.
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Keeps a field only when it has its form; a bad one is named in the log, its value never.
void Check(std::string& field, const char* name, size_t length) {
    if (IsLettersAndDigits(field, length)) return;
    field.clear();
    LogUtil::LogError(std::string("RequestSignUtil: the setting ") + name + " is missing or malformed",
                      LogModule::AssetBundle);
}

// A missing member and one that is not a string both give the empty string, which the form check
// then reports. Testing is_string first matters because get<std::string> throws on another type.
std::string Read(const nlohmann::json& data, const char* name) {
    const auto it = data.find(name);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Returns the held values, making them on the first call. Values given after that call have no
// effect until the state is reset.
const RequestSignUtil::Values& Get() {
    auto& slot = Slot();
    if (slot) return *slot;
    // The slot is filled before anything can fail, so a missing asset leaves four empty fields in
    // place: later calls return them at once, without loading again or repeating the error.
    slot = std::make_unique<RequestSignUtil::Values>();
    if (GivenValues()) {
        *slot = *GivenValues();
    } else {
        const auto* asset =
            engine::Resources::Load<engine::ScriptableSettings>(RequestSignUtil::SETTINGS_PATH_S);
        if (asset == nullptr || !asset->data().is_object()) {
            LogUtil::LogError("RequestSignUtil: the settings asset is missing or is not a JSON object",
                              LogModule::AssetBundle);
            return *slot;
        }
        const nlohmann::json& data = asset->data();
        slot->apiKey = Read(data, "apiKey");
        slot->apiSecret1 = Read(data, "apiSecret1");
        slot->apiSecret2 = Read(data, "apiSecret2");
        slot->baseUrl = Read(data, "baseUrl");
    }
    // Given values pass the same checks as the asset's. Each field is judged separately, so one
    // bad secret is cleared while the others stay usable.
    Check(slot->apiKey, "apiKey", 45);
    Check(slot->apiSecret1, "apiSecret1", 16);
    Check(slot->apiSecret2, "apiSecret2", 16);
    if (slot->baseUrl.empty())
        LogUtil::LogError("RequestSignUtil: the setting baseUrl is missing", LogModule::AssetBundle);
    return *slot;
}

std::span<const uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

const std::string& RequestSignUtil::apiKey() {
    return Get().apiKey;
}
const std::string& RequestSignUtil::apiSecret1() {
    return Get().apiSecret1;
}
const std::string& RequestSignUtil::apiSecret2() {
    return Get().apiSecret2;
}
const std::string& RequestSignUtil::baseUrl() {
    return Get().baseUrl;
}

void RequestSignUtil::CreateSignatureHash(nlohmann::ordered_json& request) {
    CreateSignatureHash(request, AssetBundleSettings::AddressResUpdateLink(),
                        DateTimeUtil::ToData_Seconds(engine::DateTime::Now()),
                        engine::Application::identifier());
}

// The application id is signed but not added to the request here; the caller supplies that member
// itself. When encryption gives nothing, all three members are still written, with an empty
// signature.
void RequestSignUtil::CreateSignatureHash(nlohmann::ordered_json& request, std::string_view link,
                                          int64_t timestamp, std::string_view pname) {
    const std::string requestPath = RequestPath(link);
    const std::string signature = Encrypt(SignedText(requestPath, timestamp, pname));
    request["timestamp"] = timestamp;
    request["requestPath"] = requestPath;
    request["signature"] = signature;
}

std::string RequestSignUtil::RequestPath(std::string_view link) {
    std::string path(link);
    const std::string& base = baseUrl();
    // An empty base would be found at every position and erase nothing, so the loop below would
    // never end. Without a base the link is returned whole.
    if (base.empty()) return path;
    for (size_t at = path.find(base); at != std::string::npos; at = path.find(base, at))
        path.erase(at, base.size());
    return path;
}

// The labels, their order and the double ampersands are part of what is encrypted, so any change
// here changes the signature.
std::string RequestSignUtil::SignedText(std::string_view requestPath, int64_t timestamp,
                                        std::string_view pname) {
    StringBuilderPool::Builder sb = StringBuilderPool::Get();
    *sb += "requestPath=";
    *sb += requestPath;
    *sb += "&&apiKey=";
    *sb += apiKey();
    *sb += "&&timestamp=";
    *sb += std::to_string(timestamp);
    *sb += "&&pname=";
    *sb += pname;
    return StringBuilderPool::ReleaseAndToString(std::move(sb));
}

std::string RequestSignUtil::Encrypt(std::string_view text) {
    // The span made from this copy only points at its bytes, so the copy has to live until
    // encryption is done.
    const std::string bytes(text);
    const auto encrypted = Encrypt(BytesOf(bytes));
    return encrypted ? engine::Base64::Encode(std::span<const uint8_t>(*encrypted)) : std::string();
}

std::optional<std::vector<uint8_t>> RequestSignUtil::Encrypt(std::span<const uint8_t> bytes) {
    const Values& values = Get();
    // Check leaves a secret either empty or exactly 16 characters long, so this test alone ensures
    // that the cipher gets a 16-byte key and a 16-byte vector.
    if (values.apiSecret1.empty() || values.apiSecret2.empty()) return std::nullopt;
    return engine::Aes::EncryptCbc(bytes, BytesOf(values.apiSecret1), BytesOf(values.apiSecret2));
}

} // namespace game

HEXISLE_SEAM(game::RequestSignUtil::State);
