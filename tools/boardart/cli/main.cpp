// Writes the board's templates into the content folder: boardart [--out DIR] (default "content").
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/boardart/BoardArt.h"

int main(int argc, char** argv) {
    std::string out = "content";
    for (int i = 1; i < argc; ++i) {
        // A trailing "--out" with no folder after it falls through to the usage text: exit code 2
        // means bad arguments, 1 a failed write.
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::fprintf(stderr, "usage: boardart [--out DIR]\n");
            return 2;
        }
    }
    std::string error;
    if (!tools::BoardArt::WriteAll(out, error)) {
        std::fprintf(stderr, "boardart: %s\n", error.c_str());
        return 1;
    }
    // Reached only once every file is written, so a failed run prints no paths.
    for (const auto& f : tools::BoardArt::Files()) std::printf("%s/%s\n", out.c_str(), f.path.c_str());
    return 0;
}
