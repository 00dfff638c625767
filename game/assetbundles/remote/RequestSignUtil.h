// Signs the asset-list update request as the backend expects: a timestamp, the request path and
// an AES-CBC signature over them, the application id and the API key shared with the backend.
// The key and the cipher's secrets come from the settings asset "Settings/RequestSignSettings";
// they are never logged and the key is never sent.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

class RequestSignUtil {
public:
    static constexpr const char* SETTINGS_PATH_S = "Settings/RequestSignSettings";

    struct Values {
        std::string apiKey;     // 45 ASCII letters and digits
        std::string apiSecret1; // the AES key: 16 ASCII letters and digits
        std::string apiSecret2; // the AES vector: 16 ASCII letters and digits
        std::string baseUrl;    // scheme and host of the update link
    };

    // Each is empty, with one error line naming the field (never its value), when the settings
    // lack it or it has the wrong form.
    static const std::string& apiKey();
    static const std::string& apiSecret1();
    static const std::string& apiSecret2();
    static const std::string& baseUrl();

    // Appends timestamp, requestPath and signature to the request, for the update link.
    static void CreateSignatureHash(nlohmann::ordered_json& request);
    // The same with every input given.
    static void CreateSignatureHash(nlohmann::ordered_json& request, std::string_view link, int64_t timestamp,
                                    std::string_view pname);
    // The link without every occurrence of the base address.
    static std::string RequestPath(std::string_view link);
    // The text that is signed.
    static std::string SignedText(std::string_view requestPath, int64_t timestamp, std::string_view pname);
    // Base64 of the encryption of the text's UTF-8 bytes; empty when the secrets are missing.
    static std::string Encrypt(std::string_view text);
    static std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> bytes);

    // What the class keeps between calls: the values in use (checked, made on first use) and
    // values given in place of the asset's (a test's, through engine::Seam<game::RequestSignUtil::State>).
    struct State {
        std::optional<Values> given;
        std::unique_ptr<Values> values;
    };
};

} // namespace game
