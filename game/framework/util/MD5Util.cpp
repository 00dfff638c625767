/*
 * Computes MD5 digests with a single engine held in the seam's state. Each public method first
 * checks its input, then takes the engine freshly reset, feeds it and turns the final digest into
 * hexadecimal text. Files and streams share one chunked reading loop. Because the engine is
 * shared, one digest must be finished before the next begins.
 */
#include "game/framework/util/MD5Util.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/SeamImpl.h"
#include "engine/system/Md5.h"
#include "game/framework/log/LogUtil.h"

namespace game {

struct MD5Util::State {
    std::unique_ptr<engine::Md5> md5;
};

namespace {
std::unique_ptr<engine::Md5>& EngineSlot() {
    return engine::Seam<MD5Util::State>::Get().md5;
}

// The one MD5 engine all operations share, made on first use.
engine::Md5& Engine() {
    auto& slot = EngineSlot();
    if (!slot) slot = std::make_unique<engine::Md5>();
    // Clears what an earlier digest left, so callers can feed their bytes at once.
    slot->Reset();
    return *slot;
}

// Returning nullopt_t lets a caller log and leave in one return statement.
std::nullopt_t Fail(std::string_view message) {
    LogUtil::LogError(message, LogModule::MD5Util);
    return std::nullopt;
}

// A short last read sets the stream's fail state but still delivers bytes, so gcount decides what
// is fed: 100000 bytes go in as 65536 and 34464. The stream is left in that state, and a caller
// must clear it before reading again.
std::string DigestStream(std::istream& in) {
    engine::Md5& md5 = Engine();
    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        const auto got = in.gcount();
        if (got > 0)
            md5.Update(std::span(reinterpret_cast<const uint8_t*>(buffer), static_cast<size_t>(got)));
    }
    return engine::Md5::ToHex(md5.Final());
}

} // namespace

std::optional<std::string> MD5Util::GetStringMD5(std::string_view text) {
    if (text.empty())
        return Fail("[Generator MD5]    The string you want to calculate can not be null or empty.");
    engine::Md5& md5 = Engine();
    md5.Update(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    return engine::Md5::ToHex(md5.Final());
}

// Only a null pointer is refused; an empty array has a digest, whereas GetStringMD5 refuses an
// empty text.
std::optional<std::string> MD5Util::GetBytesMD5(const std::vector<uint8_t>* bytes) {
    if (bytes == nullptr) return Fail("[Generator MD5]    byte array can not be null.");
    engine::Md5& md5 = Engine();
    md5.Update(*bytes);
    return engine::Md5::ToHex(md5.Final());
}

std::optional<std::string> MD5Util::GetFileMD5(std::string_view path) {
    if (path.empty()) return Fail("[Generator MD5]    file name can not be null or empty.");
    std::error_code ec;
    std::ifstream in{std::filesystem::path(path), std::ios::binary};
    // Opening a folder as a stream can succeed on some systems, hence the check for a regular
    // file. The error code keeps that check from throwing.
    if (!std::filesystem::is_regular_file(std::filesystem::path(path), ec) || !in)
        return Fail("[Generator MD5]   The file you want to calculate does not exist.");
    return DigestStream(in);
}

std::optional<std::string> MD5Util::GetFileMD5(std::istream* stream) {
    if (stream == nullptr) return Fail("[Generator MD5]    file stream can not be null.");
    return DigestStream(*stream);
}

} // namespace game

HEXISLE_SEAM(game::MD5Util::State);
