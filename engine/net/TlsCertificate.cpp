/*
 * Wraps OpenSSL certificates and chain checks. Each non-empty X509Certificate owns one reference
 * to its X509, while X509Chain only borrows the objects it was given. Text and verification go
 * through short-lived OpenSSL objects that are released before the method returns.
 */
#include "engine/net/TlsCertificate.h"

#include <openssl/bio.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

namespace engine {

X509Certificate::X509Certificate(X509* cert) : cert_(cert) {
    if (cert_ != nullptr) X509_up_ref(cert_);
}

X509Certificate::~X509Certificate() {
    X509_free(cert_);
}

X509Certificate::X509Certificate(const X509Certificate& other) : X509Certificate(other.cert_) {}

X509Certificate& X509Certificate::operator=(const X509Certificate& other) {
    if (this != &other) {
        // The new reference is taken before the old one is dropped: two objects can share one
        // X509, and freeing first could destroy it.
        if (other.cert_ != nullptr) X509_up_ref(other.cert_);
        X509_free(cert_);
        cert_ = other.cert_;
    }
    return *this;
}

std::string X509Certificate::GetPublicKeyString() const {
    if (cert_ == nullptr) return {};
    const ASN1_BIT_STRING* key = X509_get0_pubkey_bitstr(cert_);
    if (key == nullptr) return {};
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(static_cast<size_t>(key->length) * 2);
    // Two digits per byte, high half first: 0x3A becomes "3A".
    for (int i = 0; i < key->length; ++i) {
        out.push_back(kHex[key->data[i] >> 4]);
        out.push_back(kHex[key->data[i] & 0x0F]);
    }
    return out;
}

std::string X509Certificate::subject() const {
    if (cert_ == nullptr) return {};
    BIO* bio = BIO_new(BIO_s_mem());
    X509_NAME_print_ex(bio, X509_get_subject_name(cert_), 0, XN_FLAG_RFC2253);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    // Copied out first, as data points into memory that BIO_free() releases.
    std::string out(data, static_cast<size_t>(n));
    BIO_free(bio);
    return out;
}

bool X509Chain::Build(bool checkRevocation) const {
    if (leaf_ == nullptr || store_ == nullptr) return false;
    X509_STORE_CTX* ctx = X509_STORE_CTX_new();
    if (ctx == nullptr) return false;
    bool ok = false;
    if (X509_STORE_CTX_init(ctx, store_, leaf_, untrusted_) == 1) {
        // CRL_CHECK alone covers just the leaf; CRL_CHECK_ALL extends it to the whole chain.
        if (checkRevocation) X509_STORE_CTX_set_flags(ctx, X509_V_FLAG_CRL_CHECK | X509_V_FLAG_CRL_CHECK_ALL);
        // An internal error can return a negative value, so only 1 counts as valid.
        ok = X509_verify_cert(ctx) == 1;
    }
    X509_STORE_CTX_free(ctx);
    return ok;
}

} // namespace engine
