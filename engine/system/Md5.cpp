/*
 * Wraps an OpenSSL digest context that is ready for input from construction on: Update may be
 * called repeatedly, and Final returns the digest and starts afresh. The Of functions do it all
 * with a local object.
 */
#include "engine/system/Md5.h"

#include <openssl/evp.h>

namespace engine {

struct Md5::Context {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(ctx); }
};

Md5::Md5() : context_(std::make_unique<Context>()) {
    Reset();
}
Md5::~Md5() = default;

void Md5::Reset() {
    EVP_DigestInit_ex(context_->ctx, EVP_md5(), nullptr);
}

void Md5::Update(std::span<const uint8_t> bytes) {
    // An empty span may have a null pointer, and adds nothing to the digest.
    if (!bytes.empty()) EVP_DigestUpdate(context_->ctx, bytes.data(), bytes.size());
}

Md5::Digest Md5::Final() {
    Digest digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(context_->ctx, digest.data(), &length);
    // A finished context takes no more input until it is initialised again.
    Reset();
    return digest;
}

Md5::Digest Md5::Of(std::span<const uint8_t> bytes) {
    Md5 md5;
    md5.Update(bytes);
    return md5.Final();
}

Md5::Digest Md5::Of(std::string_view bytes) {
    return Of(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::string Md5::ToHex(const Digest& digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(digest.size() * 2);
    for (const uint8_t b : digest) {
        // High half first: byte 0x90 becomes "90".
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0x0F]);
    }
    return out;
}

} // namespace engine
