// What a server-certificate check is shown: the server's certificate, the chain the TLS library
// built for it with the complaint of each element, and the policy errors of the standard validation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

typedef struct x509_st X509;
typedef struct x509_store_st X509_STORE;
typedef struct stack_st_X509 STACK_OF_X509;

namespace engine {

enum class SslPolicyErrors : uint32_t {
    None = 0,
    RemoteCertificateNotAvailable = 1,
    RemoteCertificateNameMismatch = 2,
    RemoteCertificateChainErrors = 4,
};
inline SslPolicyErrors operator|(SslPolicyErrors a, SslPolicyErrors b) {
    return static_cast<SslPolicyErrors>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
inline bool HasFlag(SslPolicyErrors value, SslPolicyErrors flag) {
    return (static_cast<uint32_t>(value) & static_cast<uint32_t>(flag)) != 0;
}

class X509Certificate {
public:
    X509Certificate() = default;
    explicit X509Certificate(X509* cert); // takes a reference of its own
    ~X509Certificate();
    X509Certificate(const X509Certificate& other);
    X509Certificate& operator=(const X509Certificate& other);

    bool valid() const { return cert_ != nullptr; }
    // The subject public key as upper-case hexadecimal text: for RSA the DER of the PKCS #1 key.
    std::string GetPublicKeyString() const;
    std::string subject() const;
    X509* native() const { return cert_; }

private:
    X509* cert_ = nullptr;
};

enum class X509ChainStatusFlags : int32_t {
    NoError = 0,
    NotTimeValid,
    Revoked,
    NotSignatureValid,
    UntrustedRoot,
    RevocationStatusUnknown,
    PartialChain,
    OtherError,
};

struct X509ChainStatus {
    X509ChainStatusFlags status = X509ChainStatusFlags::NoError;
    std::string statusInformation;
    int32_t depth = 0;
};

// Valid only during the check it is handed to.
class X509Chain {
public:
    X509Chain(X509* leaf, X509_STORE* store, STACK_OF_X509* untrusted, std::vector<X509ChainStatus> statuses)
        : leaf_(leaf), store_(store), untrusted_(untrusted), statuses_(std::move(statuses)) {}

    // Every complaint of the standard validation about the chain, from the leaf up.
    const std::vector<X509ChainStatus>& ChainStatus() const { return statuses_; }
    // Builds the chain again from the trust store; with revocation checking the revocation data
    // must be at hand (nothing is fetched here), so a missing list makes the chain invalid.
    bool Build(bool checkRevocation) const;

private:
    X509* leaf_;
    X509_STORE* store_;
    STACK_OF_X509* untrusted_;
    std::vector<X509ChainStatus> statuses_;
};

} // namespace engine
