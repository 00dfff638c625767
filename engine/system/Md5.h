// MD5 digests through OpenSSL: one-shot over bytes, or fed piece by piece (files, streams).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Md5 {
public:
    using Digest = std::array<uint8_t, 16>;

    Md5();
    ~Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;

    // Starts a new digest, forgetting anything fed so far.
    void Reset();
    void Update(std::span<const uint8_t> bytes);
    // The digest of everything fed since the last Reset; the engine is reset afterwards.
    Digest Final();

    static Digest Of(std::span<const uint8_t> bytes);
    static Digest Of(std::string_view bytes);
    // Two lower-case hexadecimal digits per byte.
    static std::string ToHex(const Digest& digest);

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

} // namespace engine
