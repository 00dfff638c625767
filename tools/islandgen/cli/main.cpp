// islandgen: writes the islands' bundle files into a content folder, with the island view's scene
// parent, the launch scene's island total view and the mascot (left out with --only).
//   islandgen --out content [--only <scene id>]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <string>

#include "tools/islandgen/IslandFiles.h"
#include "tools/islandgen/IslandView.h"
#include "tools/islandgen/Mascot.h"

namespace {

// A failed open leaves the stream failed and turns the write into a no-op, so the one test after
// the write reports that case too. The caller stops on false.
bool Write(const std::string& out, const tools::IslandFile& f) {
    const std::filesystem::path path = std::filesystem::path(out) / f.path;
    // An ofstream does not make missing folders, so the parents must exist before the open;
    // folders already there are left as they are.
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps the bytes exact; text mode would expand line feeds on Windows.
    std::ofstream stream(path, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
    if (!stream) std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
    return static_cast<bool>(stream);
}

} // namespace

int main(int argc, char** argv) {
    std::string out;
    // 0 means no filter, and it also switches on the view and mascot files further down.
    int32_t only = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without its value, fails the i + 1 test and ends in the usage
        // branch.
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--only" && i + 1 < argc) {
            only = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: islandgen --out <content folder> [--only <scene id>]\n");
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: islandgen --out <content folder> [--only <scene id>]\n");
        return 2;
    }
    int written = 0;
    for (const tools::IslandDesign& design : tools::IslandDesigns()) {
        if (only != 0 && design.sceneId != only) continue;
        std::vector<tools::IslandFile> files;
        std::string error;
        // One failing island ends the run; files of the islands before it stay on disk.
        if (!tools::MakeIslandFiles(design, files, error)) {
            std::fprintf(stderr, "island %d: %s\n", design.sceneId, error.c_str());
            return 1;
        }
        for (const tools::IslandFile& f : files) {
            if (!Write(out, f)) return 1;
            ++written;
        }
        std::printf("island %d (%s): %zu files\n", design.sceneId, design.sceneName.c_str(), files.size());
    }
    if (only == 0) {
        const std::filesystem::path launch = std::filesystem::path(out) / tools::kLaunchScenePath;
        // The launch scene is read from the output folder and its patched form goes back to the
        // same path. A missing file reads as an empty vector, which PatchLaunchScene then gets.
        std::ifstream in(launch, std::ios::binary);
        const std::vector<uint8_t> scene{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<uint8_t> patched;
        std::string error;
        if (!tools::PatchLaunchScene(scene, patched, error)) {
            std::fprintf(stderr, "%s: %s\n", launch.string().c_str(), error.c_str());
            return 1;
        }
        for (const tools::IslandFile& f : {tools::MakeIslandSceneParent(), tools::IslandFile{tools::kLaunchScenePath, patched}}) {
            if (!Write(out, f)) return 1;
            ++written;
        }
        std::printf("island view: the scene parent and the launch scene's total view\n");
        for (const tools::IslandFile& f : tools::MakeMascot()) {
            if (!Write(out, f)) return 1;
            ++written;
        }
        std::printf("mascot: its model and its mesh\n");
    }
    // Reached with 0 only under --only, since a full run has counted at least the scene parent and
    // the launch scene.
    if (written == 0) {
        std::fprintf(stderr, "no island %d\n", only);
        return 1;
    }
    return 0;
}
