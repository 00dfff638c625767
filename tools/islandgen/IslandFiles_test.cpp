// The generated islands against the committed content, byte for byte, and the shape of what they
// hold: every step model present with its states, steps in order, the placeholder unbuildable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/render/MeshFile.h"
#include "tools/islandgen/IslandFiles.h"
#include "tools/islandgen/IslandView.h"
#include "tools/islandgen/Mascot.h"

namespace tools {
namespace {

// Binary mode keeps line endings as stored, which a byte comparison needs. A file that cannot be
// opened reads as no bytes, so a missing committed file shows up as a difference, not as an error
// of its own.
std::vector<uint8_t> Committed(const std::string& path) {
    std::ifstream in(std::filesystem::path(HEXISLE_SOURCE_DIR) / "content" / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Scene 9999 is the placeholder with three files. For scene 1 the file count is checked before the
// contents, because the loop below only visits files that were made and would not notice one left
// out.
TEST(IslandFiles, RemakesTheCommittedFilesByteForByte) {
    for (const int32_t sceneId : {1, 9999}) {
        const IslandDesign* design = FindIslandDesign(sceneId);
        ASSERT_NE(design, nullptr);
        std::vector<IslandFile> files;
        std::string error;
        ASSERT_TRUE(MakeIslandFiles(*design, files, error)) << error;
        // A built island adds one step sound per moving step to its six files, and a boat its bell.
        size_t moving = 0;
        // Bob counts twice for its step sound and the bell. With two other moving steps and one
        // that bobs, the sum is 1 + 1 + 2 = 4, so ten files are expected.
        for (const StepDesign& step : design->steps)
            moving += step.motion == StepMotion::None ? 0 : step.motion == StepMotion::Bob ? 2 : 1;
        EXPECT_EQ(files.size(), sceneId == 9999 ? 3u : 6u + moving);
        // The vectors are compared inside EXPECT_TRUE so that a failure prints the path, not two
        // long runs of bytes.
        for (const IslandFile& f : files)
            EXPECT_TRUE(f.bytes == Committed(f.path)) << f.path << " differs from the committed file";
    }
}

TEST(IslandFiles, EveryIslandHasSixToTenStepsEachWithItsModelAndStates) {
    for (const IslandDesign& design : IslandDesigns()) {
        std::vector<IslandFile> files;
        std::string error;
        ASSERT_TRUE(MakeIslandFiles(design, files, error)) << error;
        // Looks a file up by the end of its path and returns the first match, or null. The size
        // test must come first, since the subtraction would wrap round for a path shorter than the
        // ending.
        const auto find = [&](const std::string& end) -> const IslandFile* {
            for (const IslandFile& f : files)
                if (f.path.size() >= end.size() && f.path.compare(f.path.size() - end.size(), end.size(), end) == 0)
                    return &f;
            return nullptr;
        };
        const IslandFile* prefabFile = find("IslandScene.prefab");
        const IslandFile* soFile = find("IslandSceneSO.asset");
        const IslandFile* meshFile = find("Island" + std::to_string(design.sceneId) + ".mesh");
        // An assert and not an expect, because all three pointers are dereferenced right below.
        ASSERT_TRUE(prefabFile && soFile && meshFile) << design.sceneId;
        const auto prefab = nlohmann::json::parse(prefabFile->bytes.begin(), prefabFile->bytes.end());
        const auto so = nlohmann::json::parse(soFile->bytes.begin(), soFile->bytes.end());
        std::string meshError;
        const auto meshes = engine::MeshLibrary::FromBytes("m", meshFile->bytes, meshError);
        ASSERT_TRUE(meshes) << meshError;
        EXPECT_TRUE(meshes->Find("base") && meshes->Find("water")) << design.sceneId;
        EXPECT_EQ(so["canBuild"], design.sceneId != 9999);
        // The placeholder has no steps and no preview model, so it leaves the loop here, before
        // the checks on step count, music and states.
        if (design.sceneId == 9999) {
            EXPECT_TRUE(so["sceneStepList"].empty());
            EXPECT_EQ(find("Pre.prefab"), nullptr);
            continue;
        }
        const auto& steps = so["sceneStepList"];
        EXPECT_GE(steps.size(), 6u) << design.sceneId;
        EXPECT_LE(steps.size(), 10u) << design.sceneId;
        EXPECT_TRUE(find("Pre.prefab") && find(".ogg")) << design.sceneId;
        const nlohmann::json* ani = nullptr;
        for (const auto& child : prefab["children"])
            if (child["name"] == "Ani") ani = &child;
        // The step count must match before the loop, which indexes the scene's children by the
        // position of the step in the list.
        ASSERT_NE(ani, nullptr);
        ASSERT_EQ((*ani)["children"].size(), steps.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            // Step ids count from 1 in list order: the entry at index 0 has id 1. The entry's path
            // must also be the name of the scene child at the same index, which ties the two files
            // together.
            EXPECT_EQ(steps[i]["stepId"], static_cast<int>(i) + 1);
            const auto& step = (*ani)["children"][i];
            EXPECT_EQ(step["name"], steps[i]["path"]);
            std::set<std::string> children;
            for (const auto& c : step["children"])
                children.insert(c["name"].get<std::string>());
            EXPECT_TRUE(children.count("Ani") && children.count("FX_Finish")) << step["name"];
            // Position matters here: the animator has to be the first component of the step's
            // first child, while the name check above accepts any order.
            const auto& animator = step["children"][0]["components"][0];
            EXPECT_EQ(animator["type"], "Animator");
            std::set<std::string> states;
            for (const auto& s : animator["fields"]["states"])
                states.insert(s["name"].get<std::string>());
            // Comparing whole sets makes an extra state fail as well as a missing one.
            EXPECT_EQ(states, (std::set<std::string>{"Appear", "BuildIdle", "Complete", "CompleteIdle"}));
            // Every mesh the step names is in the file.
            for (const auto& part : step["children"][0]["children"][0]["children"])
                for (const auto& component : part["components"])
                    if (component["type"] == "MeshFilter") {
                        const std::string mesh = component["fields"]["mesh"]["mesh"];
                        EXPECT_TRUE(meshes->Find(mesh)) << design.sceneId << " " << mesh;
                    }
        }
        // Night islands glow: their lamps are a second submesh.
        if (design.night) {
            // One mesh with more than one submesh anywhere in the island's mesh file is enough.
            bool glows = false;
            for (const auto& m : meshes->meshes())
                glows = glows || m->subMeshCount() > 1;
            EXPECT_TRUE(glows);
            EXPECT_GT(so["intensityPostProcess"].get<float>(), 0.0f);
        }
    }
}

// Patching the committed launch scene must give it back unchanged. That covers the whole file, not
// just the replaced view, so the committed text must already have the indentation and final
// newline the tool writes.
TEST(IslandFiles, RemakesTheIslandViewsSceneParentAndTheLaunchScenesTotalView) {
    const IslandFile parent = MakeIslandSceneParent();
    EXPECT_TRUE(parent.bytes == Committed(parent.path)) << parent.path << " differs from the committed file";
    const std::vector<uint8_t> launch = Committed(kLaunchScenePath);
    std::vector<uint8_t> patched;
    std::string error;
    ASSERT_TRUE(PatchLaunchScene(launch, patched, error)) << error;
    EXPECT_TRUE(patched == launch) << kLaunchScenePath << " differs from what the tool writes";
}

// The mascot as committed, with a state for every motion it knows and the parts they move.
TEST(IslandFiles, RemakesTheMascotWithAStateForEveryMotion) {
    const std::vector<IslandFile> files = MakeMascot();
    // Guards the index below; the prefab has to be the first of the two files.
    ASSERT_EQ(files.size(), 2u);
    for (const IslandFile& f : files)
        EXPECT_TRUE(f.bytes == Committed(f.path)) << f.path << " differs from the committed file";
    const nlohmann::json prefab = nlohmann::json::parse(files[0].bytes.begin(), files[0].bytes.end());
    std::set<std::string> states;
    for (const nlohmann::json& s : prefab["components"][0]["fields"]["states"]) states.insert(s["name"].get<std::string>());
    EXPECT_EQ(states, (std::set<std::string>{"NailManCircle", "NailManClap", "NailManHi", "NailManIdle", "NailManIdle2",
                                             "NailManJump", "NailManLook", "NailManScratch", "NailManSnap", "NailManWalk",
                                             "NailManWrench"}));
    EXPECT_EQ(prefab["components"][1]["fields"]["clip"], "Appear");
}

// The first text is valid and has a children array, so it gets as far as the search and the error
// names the missing view. The second stops after a colon and fails to parse. The output is checked
// once at the end, as neither call may write to it.
TEST(IslandFiles, ALaunchSceneWithoutItsTotalViewOrThatDoesNotReadIsRefused) {
    std::vector<uint8_t> out;
    std::string error;
    const std::string noView = R"({"name": "Launch", "children": [{"name": "Main Camera"}]})";
    EXPECT_FALSE(PatchLaunchScene({noView.begin(), noView.end()}, out, error));
    EXPECT_NE(error.find("IslandTotalView"), std::string::npos);
    const std::string broken = "{\"name\": ";
    EXPECT_FALSE(PatchLaunchScene({broken.begin(), broken.end()}, out, error));
    EXPECT_TRUE(out.empty());
}

} // namespace
} // namespace tools
