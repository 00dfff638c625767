/*
 * Builds a complete X.509 certificate and its RSA key in memory. The constructor does the work in
 * a fixed order: key, fields, subject, issuer, extensions, and the signature last, because it
 * covers what was set before. An issuer lends only its subject name and key during construction.
 */
#include "engine/net/testing/TestCertificate.h"

#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "engine/net/TlsCertificate.h"

namespace engine {
namespace {
bool IsAddress(const std::string& name) {
    return name.find_first_not_of("0123456789.:") == std::string::npos;
}

void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (ext == nullptr) throw std::runtime_error("bad certificate extension " + value);
    // The certificate stores a copy of the extension, so ours is still freed here.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}
} // namespace

TestCertificate::TestCertificate(const std::vector<std::string>& names, const TestCertificate* issuer,
                                 bool isAuthority) {
    key_ = EVP_RSA_gen(2048);
    cert_ = X509_new();
    // The version field counts from zero: 2 means v3, which extensions need.
    X509_set_version(cert_, 2);
    unsigned char serial[4] = {};
    RAND_bytes(serial, sizeof serial);
    // Masking the top bit keeps the number from going negative and adding 1 keeps it above zero:
    // bytes 0, 0, 1, 2 give 1 + 258 = 259.
    ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1 + ((static_cast<long>(serial[0] & 0x7F) << 24) |
                                                        (serial[1] << 16) | (serial[2] << 8) | serial[3]));
    // Starting an hour in the past tolerates a clock that runs slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(cert_), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert_), 24L * 3600);
    X509_set_pubkey(cert_, key_);
    X509_NAME* name = X509_get_subject_name(cert_);
    const std::string cn = names.empty() ? std::string("hexisle test") : names.front();
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn.c_str()),
                               -1, -1, 0);
    X509* issuerCert = issuer != nullptr ? issuer->cert_ : cert_;
    // This copies the name, so when self-signed the subject must already be filled in.
    X509_set_issuer_name(cert_, X509_get_subject_name(issuerCert));
    AddExtension(cert_, issuerCert, NID_basic_constraints, isAuthority ? "critical,CA:TRUE" : "CA:FALSE");
    if (!names.empty()) {
        std::string san;
        for (const std::string& n : names) {
            if (!san.empty()) san += ",";
            san += (IsAddress(n) ? "IP:" : "DNS:") + n;
        }
        AddExtension(cert_, issuerCert, NID_subject_alt_name, san);
    }
    X509_sign(cert_, issuer != nullptr ? issuer->key_ : key_, EVP_sha256());
}

TestCertificate::~TestCertificate() {
    X509_free(cert_);
    EVP_PKEY_free(key_);
}

std::string TestCertificate::pem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert_);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    // The BIO owns the bytes, so they are copied out before it is freed.
    std::string out(data, static_cast<size_t>(n));
    BIO_free(bio);
    return out;
}

std::string TestCertificate::publicKeyHex() const {
    return X509Certificate(cert_).GetPublicKeyString();
}

} // namespace engine
