// The file forms of a generated clip: 16-bit PCM WAV, and Ogg Vorbis through libvorbisenc with a
// fixed stream serial, so the same samples give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// Samples in [-1, 1] (clipped outside), mono.
std::vector<uint8_t> EncodeWav(const std::vector<double>& samples, int32_t rate);
// Vorbis at a quality of -0.1 to 1; empty with `error` set when the encoder refuses.
std::vector<uint8_t> EncodeOgg(const std::vector<double>& samples, int32_t rate, float quality, std::string& error);

} // namespace tools
