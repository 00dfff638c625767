// The board's templates, written from code: the bolt (tap area, tilted body, eight thread
// segments, head with its clip, two finish bursts, the guide marks), the nut (hex nut with a hole
// in twelve lit colours, its dark locked look, clips and bursts), the advert slot of the extra
// bolt, and the flying nut (glow particles and a trail). Same input, same bytes.
#pragma once

#include <string>
#include <vector>

namespace tools {

struct BoardArtFile {
    std::string path; // relative to the content folder
    std::string text;
};

class BoardArt {
public:
    static std::vector<BoardArtFile> Files();
    // Writes every file under the content folder; false, with the reason, when one cannot be written.
    static bool WriteAll(const std::string& contentDir, std::string& error);
};

} // namespace tools
