/*
 * Keeps the process's extra root certificates and its optional server-certificate check, and puts
 * both into TLS contexts. They live in one mutex-guarded state object, from which a transfer takes
 * a shared pointer to the check when it is set up. For curl handles the roots are added later, in
 * a callback that curl runs on the new SSL_CTX, while ApplyToContext adds them at once. When a
 * check is installed, VerifyWithCheck takes the place of OpenSSL's verification step: it runs the
 * standard validation itself, gathers the complaints through thread-local variables and lets the
 * check's answer decide.
 */
#include "engine/net/CertificatePolicy.h"

#include <mutex>

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "engine/core/SeamImpl.h"
#include "engine/log/Log.h"

namespace engine {

struct CertificatePolicy::State {
    std::mutex mutex;
    // Held by shared pointer, so a transfer that took the check can go on calling it after this
    // field is replaced or cleared.
    std::shared_ptr<const ServerCertificateValidationCallback> callback;
    std::vector<X509Certificate> roots;
};

namespace {
using PolicyState = CertificatePolicy::State;

PolicyState& Held() {
    return engine::Seam<CertificatePolicy::State>::Get();
}

// Hands out a copy, so the mutex is not held while OpenSSL works on the certificates.
std::vector<X509Certificate> Roots() {
    PolicyState& s = Held();
    std::lock_guard lock(s.mutex);
    return s.roots;
}

void AddRoots(SSL_CTX* ctx) {
    X509_STORE* store = SSL_CTX_get_cert_store(ctx);
    for (const X509Certificate& root : Roots())
        X509_STORE_add_cert(store, root.native());
}

// Folds OpenSSL's error codes into the coarser chain flags; an expired certificate and one not yet
// valid both give NotTimeValid. Name errors do not come here, as CollectComplaint takes them out
// first.
X509ChainStatusFlags StatusOf(int error) {
    switch (error) {
    case X509_V_ERR_CERT_NOT_YET_VALID:
    case X509_V_ERR_CERT_HAS_EXPIRED:
    case X509_V_ERR_ERROR_IN_CERT_NOT_BEFORE_FIELD:
    case X509_V_ERR_ERROR_IN_CERT_NOT_AFTER_FIELD:
        return X509ChainStatusFlags::NotTimeValid;
    case X509_V_ERR_CERT_REVOKED:
        return X509ChainStatusFlags::Revoked;
    case X509_V_ERR_CERT_SIGNATURE_FAILURE:
    case X509_V_ERR_UNABLE_TO_DECRYPT_CERT_SIGNATURE:
        return X509ChainStatusFlags::NotSignatureValid;
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_CERT_UNTRUSTED:
        return X509ChainStatusFlags::UntrustedRoot;
    case X509_V_ERR_UNABLE_TO_GET_CRL:
    case X509_V_ERR_UNABLE_TO_GET_CRL_ISSUER:
        return X509ChainStatusFlags::RevocationStatusUnknown;
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
        return X509ChainStatusFlags::PartialChain;
    default:
        return X509ChainStatusFlags::OtherError;
    }
}

bool IsNameError(int error) {
    return error == X509_V_ERR_HOSTNAME_MISMATCH || error == X509_V_ERR_IP_ADDRESS_MISMATCH;
}

// The complaints of one standard validation; verification runs on the network thread only.
thread_local std::vector<X509ChainStatus>* t_collected = nullptr;
// Kept apart from the list because a wrong name is a policy error of its own and must not show up
// as a chain status.
thread_local bool t_nameMismatch = false;

// OpenSSL calls this during chain verification, with ok at 0 for a failed step. Outside a run of
// VerifyWithCheck the list pointer is null and nothing is recorded.
int CollectComplaint(int ok, X509_STORE_CTX* ctx) {
    if (ok == 0 && t_collected != nullptr) {
        const int error = X509_STORE_CTX_get_error(ctx);
        if (IsNameError(error)) {
            t_nameMismatch = true;
        } else {
            t_collected->push_back(
                {StatusOf(error), X509_verify_cert_error_string(error), X509_STORE_CTX_get_error_depth(ctx)});
        }
    }
    return 1; // go on, so every complaint is seen
}

int VerifyWithCheck(X509_STORE_CTX* ctx, void* arg) {
    const auto* context = static_cast<const CertificateCheckContext*>(arg);
    X509* leaf = X509_STORE_CTX_get0_cert(ctx);
    std::vector<X509ChainStatus> statuses;
    SslPolicyErrors errors = SslPolicyErrors::None;
    if (leaf == nullptr) {
        errors = SslPolicyErrors::RemoteCertificateNotAvailable;
    } else {
        X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(ctx);
        if (X509_VERIFY_PARAM_set1_ip_asc(param, context->host.c_str()) != 1) {
            X509_VERIFY_PARAM_set1_host(param, context->host.c_str(), context->host.size());
        }
        X509_STORE_CTX_set_verify_cb(ctx, CollectComplaint);
        // Points at a local vector, so it is set just before the verification and cleared right
        // after it.
        t_collected = &statuses;
        t_nameMismatch = false;
        X509_verify_cert(ctx);
        t_collected = nullptr;
        // The flags combine: an expired certificate with the wrong name sets both the name and the
        // chain flag.
        if (t_nameMismatch) errors = errors | SslPolicyErrors::RemoteCertificateNameMismatch;
        if (!statuses.empty()) errors = errors | SslPolicyErrors::RemoteCertificateChainErrors;
    }
    // The check is asked even when the server sent no certificate; leaf is null then and errors
    // says so.
    const X509Certificate certificate(leaf);
    const X509Chain chain(leaf, X509_STORE_CTX_get0_store(ctx), X509_STORE_CTX_get0_untrusted(ctx),
                          std::move(statuses));
    // Refusal is the starting value, so a check that throws a std::exception leaves the
    // certificate refused. The catch also keeps that exception from unwinding through OpenSSL's C
    // code.
    bool accept = false;
    try {
        accept = (*context->callback)(context->sender, certificate, chain, errors);
    } catch (const std::exception& e) {
        Log::Exception(std::string("Server certificate check failed: ") + e.what());
    }
    if (accept) {
        // The standard validation may have left an error in the context. It has to be overwritten,
        // or the connection's verify result would still report a failure after the check accepted.
        X509_STORE_CTX_set_error(ctx, X509_V_OK);
        return 1;
    }
    X509_STORE_CTX_set_error(ctx, X509_V_ERR_APPLICATION_VERIFICATION);
    return 0;
}

CURLcode TrustOnly(CURL*, void* sslctx, void*) {
    AddRoots(static_cast<SSL_CTX*>(sslctx));
    return CURLE_OK;
}

CURLcode TrustAndCheck(CURL*, void* sslctx, void* arg) {
    auto* ctx = static_cast<SSL_CTX*>(sslctx);
    AddRoots(ctx);
    SSL_CTX_set_cert_verify_callback(ctx, VerifyWithCheck, arg);
    return CURLE_OK;
}

} // namespace

void CertificatePolicy::SetServerCertificateValidationCallback(ServerCertificateValidationCallback callback) {
    PolicyState& s = Held();
    std::lock_guard lock(s.mutex);
    // An empty function is stored as a null pointer, so the other methods need to test the pointer
    // alone.
    if (callback) {
        s.callback = std::make_shared<const ServerCertificateValidationCallback>(std::move(callback));
    } else {
        s.callback.reset();
    }
}

bool CertificatePolicy::HasServerCertificateValidationCallback() {
    PolicyState& s = Held();
    std::lock_guard lock(s.mutex);
    return s.callback != nullptr;
}

bool CertificatePolicy::AddTrustedRoot(const std::string& pem) {
    // The BIO reads the string's memory in place, and only the first certificate in the text is
    // parsed.
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (cert == nullptr) {
        // A failed parse leaves entries in this thread's OpenSSL error queue, where a later TLS
        // call could mistake them for its own.
        ERR_clear_error();
        return false;
    }
    PolicyState& s = Held();
    std::lock_guard lock(s.mutex);
    s.roots.emplace_back(cert);
    X509_free(cert);
    return true;
}

void CertificatePolicy::ApplyTrust(CURL* easy) {
    // TrustOnly reads the roots when curl makes the SSL_CTX, so a root added between this call and
    // the handshake is still included.
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &TrustOnly);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, nullptr);
}

bool CertificatePolicy::ApplyCheck(CURL* easy, CertificateCheckContext& context) {
    {
        PolicyState& s = Held();
        std::lock_guard lock(s.mutex);
        // Taken once under the lock; the handshake later calls the check through this pointer
        // without touching the shared state.
        context.callback = s.callback;
    }
    if (!context.callback) {
        ApplyTrust(easy);
        return false;
    }
    // The host is checked inside the verification, so that the check can see a mismatch; a
    // session or connection verified this way is never shared with a standard-checked transfer.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &TrustAndCheck);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &context);
    return true;
}

bool CertificatePolicy::ApplyToContext(SSL_CTX* ctx, CertificateCheckContext& context) {
    {
        PolicyState& s = Held();
        std::lock_guard lock(s.mutex);
        context.callback = s.callback;
    }
    SSL_CTX_set_default_verify_paths(ctx);
    AddRoots(ctx);
    // A client has to ask for this: with SSL_VERIFY_NONE the handshake would go on whatever the
    // verification found.
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
    if (context.callback) {
        // The host is checked inside the verification, where the check sees a mismatch.
        SSL_CTX_set_cert_verify_callback(ctx, VerifyWithCheck, &context);
        return true;
    }
    // With no check installed, OpenSSL's own verification runs and reads the expected host from
    // these parameters.
    X509_VERIFY_PARAM* param = SSL_CTX_get0_param(ctx);
    if (X509_VERIFY_PARAM_set1_ip_asc(param, context.host.c_str()) != 1)
        X509_VERIFY_PARAM_set1_host(param, context.host.c_str(), context.host.size());
    return false;
}

} // namespace engine

// The host's, not the run's: a run's end keeps it.
HEXISLE_SEAM_KEPT(engine::CertificatePolicy::State);
