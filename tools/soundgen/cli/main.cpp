// soundgen: writes every generated sound, the music and the audio configuration into a content
// folder. Usage: soundgen --out <content folder> [--only <path>]
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/soundgen/SoundBank.h"

// Returns 2 for a bad command line, 1 when a file cannot be made or written or when --only matches
// nothing, and 0 otherwise. The first failure ends the run, and files written before it stay on
// disk.
int main(int argc, char** argv) {
    std::string out;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last without its value fails this test and falls through to the usage
        // message.
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else {
            std::cerr << "usage: soundgen --out <content folder> [--only <path>]\n";
            return 2;
        }
    }
    if (out.empty()) {
        std::cerr << "usage: soundgen --out <content folder> [--only <path>]\n";
        return 2;
    }
    int written = 0;
    for (const std::string& path : tools::SoundBank::Paths()) {
        // The match is on the exact path as Paths() spells it, not on a prefix or folder.
        if (!only.empty() && path != only) continue;
        tools::GeneratedFile file;
        std::string error;
        if (!tools::SoundBank::Make(path, file, error)) {
            std::cerr << "soundgen: " << error << "\n";
            return 1;
        }
        const std::filesystem::path target = std::filesystem::path(out) / file.path;
        std::error_code ec;
        // The error code is not looked at: without the folder the stream cannot open, and the
        // check after the write reports that.
        std::filesystem::create_directories(target.parent_path(), ec);
        std::ofstream stream(target, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
        if (!stream) {
            std::cerr << "soundgen: cannot write " << target << "\n";
            return 1;
        }
        std::cout << file.path << " (" << file.bytes.size() << " bytes)\n";
        ++written;
    }
    // A failed file has already returned above, so a zero count means that no path was picked.
    if (written == 0) {
        std::cerr << "soundgen: no file " << only << "\n";
        return 1;
    }
    return 0;
}
