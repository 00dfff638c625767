// Certificates the network tests make for themselves: an RSA key and an X.509 certificate for
// given names, self-signed or issued by a test authority, with its PEM text and public key.
#pragma once

#include <string>
#include <vector>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace engine {

class TestCertificate {
public:
    // A certificate for the names (IP addresses or host names) signed by issuer, or by its own key
    // when issuer is null. isAuthority makes a certificate that may issue others.
    TestCertificate(const std::vector<std::string>& names, const TestCertificate* issuer = nullptr,
                    bool isAuthority = false);
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    X509* certificate() const { return cert_; }
    EVP_PKEY* key() const { return key_; }
    std::string pem() const;
    // The DER of the public key in upper-case hexadecimal, as the certificate check reads it.
    std::string publicKeyHex() const;

private:
    X509* cert_ = nullptr;
    EVP_PKEY* key_ = nullptr;
};

} // namespace engine
