// The game's sounds, made from code: one short mono clip for every sound id (WAV for the quick
// taps and clicks, Ogg Vorbis for the longer chimes), the looping background music, and the audio
// configuration that maps each id to its clip. Paths are relative to the content folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/shell/audio/SoundId.h"

namespace tools {

struct GeneratedFile {
    std::string path;
    std::vector<uint8_t> bytes;
};

class SoundBank {
public:
    static constexpr int32_t kRate = 22050;
    static constexpr const char* kEffectsBundle = "common/audio";
    static constexpr const char* kMusicBundle = "listcommon/music";
    static constexpr const char* kMusicName = "bgm_main.ogg";
    static constexpr const char* kConfigPath = "common/1config/AudioConfig.json";

    // The asset name of an id's clip ("nut_hit.wav"); empty for the marker ids.
    static std::string ClipName(game::SoundId id);
    // Every file the bank makes, in a fixed order: the clips by id, the music, the configuration.
    static std::vector<std::string> Paths();
    // One file by its path; false with `error` set for a path the bank does not make.
    static bool Make(const std::string& path, GeneratedFile& out, std::string& error);
    // Samples of the music, before encoding (for tests of its loop).
    static std::vector<double> MusicSamples();
    static double MusicSeconds();
};

} // namespace tools
