#include "game/framework/net/HttpUtil.h"

#include <cctype>

#include "engine/net/CertificatePolicy.h"
#include "engine/system/Base64.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/net/BackendEndpoints.h"
#include "game/framework/net/NetWorkSettings.h"

namespace game {
namespace {

bool IsBlank(std::string_view text) {
    for (const char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

bool IsPinnedKey(const engine::X509Certificate& certificate, const std::string& pinned) {
    if (!certificate.valid()) return false;
    std::string key = certificate.GetPublicKeyString();
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return !key.empty() && key == pinned;
}

// The pinned key as read when the check was installed: the check runs on the network thread,
// which never loads assets itself.
bool CheckWithKey(const engine::X509Certificate& certificate, const engine::X509Chain& chain,
                  engine::SslPolicyErrors errors, const std::string& pinned) {
    using engine::SslPolicyErrors;
    if (errors == SslPolicyErrors::None) return true;
    const bool onlyChainErrors = errors == SslPolicyErrors::RemoteCertificateChainErrors;
    if (onlyChainErrors) {
        bool rebuilt = true;
        for (const engine::X509ChainStatus& status : chain.ChainStatus()) {
            if (status.status == engine::X509ChainStatusFlags::RevocationStatusUnknown) continue;
            rebuilt = chain.Build(true);
            break;
        }
        if (rebuilt) return true;
    }
    if (IsPinnedKey(certificate, pinned)) return true;
    LogUtil::LogError("【SSL Policy Error】: Please Check PublicKey!!!", LogModule::NetworkModule);
    return false;
}

std::string PinnedKey() {
    const NetWorkSettings* settings = NetWorkSettings::Settings();
    return settings != nullptr ? settings->X509_PRIVATE_KEY : std::string();
}

} // namespace

HttpUtil::HttpUtil() {
    myBuilder.reserve(2048);
}

std::string HttpUtil::EncryptWithXORAndBase64(std::string_view text) {
    const std::string& key = BackendEndpoints::BodyKey();
    std::string out(text);
    if (!key.empty()) {
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<char>(out[i] ^ key[i % key.size()]);
    }
    return engine::Base64::Encode(out);
}

std::string HttpUtil::GetPostData(std::string_view InData, bool InIsJson) {
    const std::string& deviceInfo = PrivacyPolicyMgr::GetBasicInfo().ConstantInfoStr();
    std::lock_guard lock(builderLock_);
    myBuilder.clear();
    const bool quoted = !InIsJson || InData.empty() || IsBlank(InData);
    myBuilder += "{\"data\":";
    if (quoted) myBuilder += '"';
    myBuilder += InData;
    if (quoted) myBuilder += '"';
    myBuilder += ",\"deviceInfo\":";
    myBuilder += deviceInfo;
    myBuilder += '}';
    return EncryptWithXORAndBase64(myBuilder);
}

bool HttpUtil::MyRemoteCertificateValidationCallback(const void*, const engine::X509Certificate& certificate,
                                                     const engine::X509Chain& chain,
                                                     engine::SslPolicyErrors errors) {
    return CheckWithKey(certificate, chain, errors, PinnedKey());
}

void HttpUtil::InstallCertificateCheck() {
    engine::CertificatePolicy::SetServerCertificateValidationCallback(
        [pinned = PinnedKey()](const void*, const engine::X509Certificate& certificate,
                               const engine::X509Chain& chain, engine::SslPolicyErrors errors) {
            return CheckWithKey(certificate, chain, errors, pinned);
        });
}

std::shared_ptr<WebRequester> HttpUtil::PostRequest(const std::string& url, const std::string& data,
                                                    bool isJson, const std::string* token,
                                                    engine::Action<const std::string&> onSuccess,
                                                    engine::Action<int64_t> onFailed) {
    // Without a sound key the body would go out readable by anyone on the way: nothing is sent.
    if (!BackendEndpoints::IsBodyKey(BackendEndpoints::BodyKey())) {
        LogUtil::LogError("Request not sent, the backend body key is missing or malformed: " + url,
                          LogModule::NetworkModule);
        auto refused = WebRequester::CreateRefusedRequester(url);
        refused->OnFailed = std::move(onFailed);
        refused->StartRequest();
        return refused;
    }
    const std::string body = GetPostData(data, isJson);
    auto requester = WebRequester::CreateUploadRequester(url, body);
    requester->SetRequestHeader("Content-Type", "application/json");
    if (token != nullptr) requester->SetRequestHeader("loginToken", *token);
    InstallCertificateCheck();
    requester->OnFailed = std::move(onFailed);
    requester->DealDownloadText = std::move(onSuccess);
    requester->StartRequest();
    return requester;
}

std::shared_ptr<WebRequester> HttpUtil::Post(const std::string& InUrl, const std::string& InData,
                                             bool InIsJson, engine::Action<const std::string&> InOnSuccess,
                                             engine::Action<int64_t> InOnFailed) {
    return PostRequest(InUrl, InData, InIsJson, nullptr, std::move(InOnSuccess), std::move(InOnFailed));
}

std::shared_ptr<WebRequester> HttpUtil::PostWithToken(const std::string& InUrl, const std::string& InData,
                                                      bool InIsJson, const std::string& InToken,
                                                      engine::Action<const std::string&> InOnSuccess,
                                                      engine::Action<int64_t> InOnFailed) {
    return PostRequest(InUrl, InData, InIsJson, &InToken, std::move(InOnSuccess), std::move(InOnFailed));
}

std::shared_ptr<WebRequester> HttpUtil::Download(const std::string& InUrl,
                                                 engine::Action<const std::vector<uint8_t>&> InOnSuccess,
                                                 engine::Action<int64_t> InOnFailed) {
    auto requester = WebRequester::CreateDownloadRequester(InUrl);
    requester->OnFailed = std::move(InOnFailed);
    requester->DealDownloadData = std::move(InOnSuccess);
    requester->StartRequest();
    return requester;
}

} // namespace game
