// The process-wide server-certificate check of the file-transfer client, and the extra trust
// anchors of the process. The TLS library's own verification always runs; an installed check
// sees its result and decides (it is how a pinned key can be accepted where the chain fails).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/TlsCertificate.h"

typedef void CURL;
struct ssl_ctx_st;

namespace engine {

// sender is the transfer that asks; certificate is invalid when the server sent none.
using ServerCertificateValidationCallback = std::function<bool(
    const void* sender, const X509Certificate& certificate, const X509Chain& chain, SslPolicyErrors errors)>;

// What a checked transfer needs during its handshakes; made when the transfer starts.
struct CertificateCheckContext {
    std::shared_ptr<const ServerCertificateValidationCallback> callback;
    std::string host;
    const void* sender = nullptr;
};

class CertificatePolicy {
public:
    // Replaces the check installed before; an empty callback removes it. Transfers already
    // started keep the check they started with.
    static void SetServerCertificateValidationCallback(ServerCertificateValidationCallback callback);
    static bool HasServerCertificateValidationCallback();

    // Trusts a root certificate (PEM text) beside the system's, for every transfer of the process.
    // False when the text holds no certificate.
    static bool AddTrustedRoot(const std::string& pem);

    // For transfers: the trust anchors on every handle, and with checked = true the installed
    // check (the context must outlive the transfer). Returns false when nothing was installed.
    static void ApplyTrust(CURL* easy);
    static bool ApplyCheck(CURL* easy, CertificateCheckContext& context);
    // For a TLS client of our own (the WebSocket connection): the system's roots and the trust
    // anchors, peer verification against context.host, and the installed check when there is one
    // (the context must outlive the connection). Returns whether a check was installed.
    static bool ApplyToContext(ssl_ctx_st* ctx, CertificateCheckContext& context);

    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<engine::CertificatePolicy::State>::Reset().
    struct State;
};

} // namespace engine
