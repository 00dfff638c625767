// The backend client: every backend request is a POST of one JSON object {"data", "deviceInfo"},
// XOR-ed with the body key shared with the backend and Base64-encoded, answered through success
// and failure callbacks (the HTTP status, or 0 when no answer came). It also owns the server-
// certificate check with the pinned key that the file downloaders' client consults.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/net/TlsCertificate.h"
#include "game/framework/core/Singleton.h"
#include "game/framework/net/WebRequester.h"

namespace game {

class HttpUtil : public Singleton<HttpUtil> {
public:
    // Without a well-formed body key nothing is sent: the failure callback hears 0 at once and
    // one error line names the address.
    std::shared_ptr<WebRequester> Post(const std::string& InUrl, const std::string& InData, bool InIsJson,
                                       engine::Action<const std::string&> InOnSuccess = {},
                                       engine::Action<int64_t> InOnFailed = {});
    std::shared_ptr<WebRequester> PostWithToken(const std::string& InUrl, const std::string& InData,
                                                bool InIsJson, const std::string& InToken,
                                                engine::Action<const std::string&> InOnSuccess = {},
                                                engine::Action<int64_t> InOnFailed = {});
    std::shared_ptr<WebRequester> Download(const std::string& InUrl,
                                           engine::Action<const std::vector<uint8_t>&> InOnSuccess = {},
                                           engine::Action<int64_t> InOnFailed = {});

    // The encoded body: the device record chosen by consent and the data, scrambled and encoded.
    std::string GetPostData(std::string_view InData, bool InIsJson);
    // XOR over the UTF-8 bytes with the body key, then standard Base64.
    static std::string EncryptWithXORAndBase64(std::string_view text);
    // Accepts what the standard validation accepts, or a certificate whose key is the pinned one.
    static bool MyRemoteCertificateValidationCallback(const void* sender,
                                                      const engine::X509Certificate& certificate,
                                                      const engine::X509Chain& chain,
                                                      engine::SslPolicyErrors errors);

private:
    friend class Singleton<HttpUtil>;
    HttpUtil();
    std::shared_ptr<WebRequester> PostRequest(const std::string& url, const std::string& data, bool isJson,
                                              const std::string* token,
                                              engine::Action<const std::string&> onSuccess,
                                              engine::Action<int64_t> onFailed);
    static void InstallCertificateCheck();

    std::mutex builderLock_;
    std::string myBuilder;
};

} // namespace game
