/*
 * Runs two development tools against a live player: the shader variant collector and the scene
 * switcher with its gradient. The collector tests build renderers, collect their material keys and
 * compare the set, the saved text and the log lines. The switcher tests build a tool on an
 * inactive object, wake it, then step through scenes while reading which are active and what
 * colours the gradient holds. The collector keeps its state in statics, so its fixture resets them
 * around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "game/coreplay/view/IslandTestShow.h"
#include "game/coreplay/view/ShaderUsageCollector.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class DevelopmentPreviewsTest : public ::testing::Test {
protected:
    DevelopmentPreviewsTest() {
        // The set and the path are static and outlive a test, so they are cleared here and again
        // in the destructor; keys left by one test would otherwise show up in the next comparison.
        ShaderUsageCollector::collected.clear();
        ShaderUsageCollector::logPath.clear();
    }
    ~DevelopmentPreviewsTest() override {
        ShaderUsageCollector::collected.clear();
        ShaderUsageCollector::logPath.clear();
        // The error_code overload reports a failed removal through ec instead of throwing out of a
        // destructor. A folder that was not created counts as nothing removed.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    static engine::MeshRenderer* RendererWith(const std::string& name, std::vector<std::shared_ptr<engine::Material>> m,
                                              engine::Transform* parent = nullptr) {
        auto* r = engine::GameObject::Create(name, parent)->AddComponent<engine::MeshRenderer>();
        r->SetSharedMaterials(std::move(m));
        return r;
    }

    // Declared first, so it is constructed before the shader and destroyed after it.
    engine::Player player_;
    engine::Shader lit_{"Island/LitMR_Free", engine::BuiltinShader::Lit, engine::BlendMode::Opaque};
    // The process id gives test processes running side by side separate folders.
    fs::path folder_ = fs::temp_directory_path() / ("hexisle-shaders-" + std::to_string(::getpid()));
};

// Five material slots reduce to two keys: plain gives the name with an empty keyword part, mapped
// gives one key although b and c both carry it, the null slot is passed over, and the material
// made from "Lit" adds none.
TEST_F(DevelopmentPreviewsTest, TheCollectorListsTheLitShaderVariantsOfEveryRendererOnce) {
    auto plain = std::make_shared<engine::Material>(lit_);
    auto mapped = std::make_shared<engine::Material>(lit_);
    mapped->EnableKeyword("_NORMALMAP");
    mapped->EnableKeyword("_EMISSION");
    auto other = engine::Material::Create("Lit");
    RendererWith("a", {plain, other});
    engine::MeshRenderer* b = RendererWith("b", {nullptr, mapped});
    // Inactive objects count too, and the same variant twice is one key.
    RendererWith("c", {mapped}, b->transform())->gameObject()->SetActive(false);
    ShaderUsageCollector::CollectFromScene();
    // A key is the shader name, a bar, then the keywords parted by spaces, here in the order they
    // were enabled rather than alphabetically.
    EXPECT_EQ(ShaderUsageCollector::collected,
              (std::set<std::string>{"Island/LitMR_Free|", "Island/LitMR_Free|_NORMALMAP _EMISSION"}));

    fs::create_directories(folder_);
    ShaderUsageCollector::logPath = (folder_ / "shaders.txt").string();
    testsupport::LogCapture log;
    ShaderUsageCollector::SaveToFile();
    std::ifstream in(ShaderUsageCollector::logPath);
    std::stringstream text;
    text << in.rdbuf();
    // The set is sorted and the bare key is a prefix of the longer one, so it comes first and the
    // file text is the same on each run.
    EXPECT_EQ(text.str(), "Island/LitMR_Free|\nIsland/LitMR_Free|_NORMALMAP _EMISSION\n");
    EXPECT_EQ(log.CountContaining("[ShaderCollector] 2 shader keys written to " + ShaderUsageCollector::logPath), 1);
    EXPECT_EQ(log.Errors(), 0);
}

// The second path lies in a folder this test does not create, so the write has to fail there
// instead of making the missing parents.
TEST_F(DevelopmentPreviewsTest, SavingWithoutAPathOrToAnUnwritableOneIsAnErrorNamingThePath) {
    ShaderUsageCollector::collected = {"Island/LitMR_Free|"};
    const std::string missing = (folder_ / "no-such-folder" / "shaders.txt").string();
    struct Case {
        std::string path;
        std::string error;
    };
    for (const Case& c : {Case{"", "the path \"\" is empty"}, Case{missing, "could not be written to " + missing}}) {
        SCOPED_TRACE(c.path);
        // A capture per case keeps the expected count of one from adding up over the loop.
        testsupport::LogCapture log;
        ShaderUsageCollector::logPath = c.path;
        ShaderUsageCollector::SaveToFile();
        EXPECT_EQ(log.CountContaining("[Coreplay]: [ShaderCollector] "), 1);
        EXPECT_EQ(log.CountContaining(c.error), 1);
        EXPECT_EQ(log.CountContaining("shader keys written"), 0);
    }
}

class IslandTestShowTest : public ::testing::Test {
protected:
    // The tool on an inactive object filled in before it wakes, as a template fills it.
    IslandTestShow* Make(int scenes, std::vector<std::string> bottoms, std::vector<std::string> tops) {
        engine::GameObject* host = engine::GameObject::Create("IslandTestShow");
        host->SetActive(false);
        auto* show = host->AddComponent<IslandTestShow>();
        for (int i = 0; i < scenes; ++i) {
            scenes_.push_back(engine::GameObject::Create("Scene" + std::to_string(i)));
            show->toShowSceneList.emplace_back(scenes_.back());
        }
        engine::GameObject* bg = engine::GameObject::Create("Bg");
        bg->AddComponent<engine::Image>();
        gradient_ = bg->AddComponent<ImgGradient>();
        show->imgGradient = gradient_;
        show->targetBottomStr = std::move(bottoms);
        show->targetUpStr = std::move(tops);
        host->SetActive(true);
        return show;
    }
    // Reads each scene's own active flag in creation order, so a result can be compared with a row
    // such as true, false, false.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (engine::GameObject* s : scenes_) shown.push_back(s->activeSelf());
        return shown;
    }

    engine::Player player_;
    std::vector<engine::GameObject*> scenes_;
    ImgGradient* gradient_ = nullptr;
};

// Waking shows scene 0 and leaves curIndex at 1, the next scene. The three calls then show 1, 2
// and 0 again, and curIndex is back at 1 rather than 4, so it wraps with the three scenes.
TEST_F(IslandTestShowTest, ScenesCycleOverTheirColoursFromTheFirstShownAtOnce) {
    IslandTestShow* show = Make(3, {"#FF0000", "#00FF00", "#0000FF"}, {"#000000", "#FFFFFF", "#808080"});
    EXPECT_EQ(IslandTestShow::Instance(), show);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(gradient_->bottomColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(show->curIndex, 1);
    show->ShowCircleSceneIndex(true);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    // Passing true starts a fade; the first show on waking has already put its colour in place, as
    // the red bottom above proves.
    EXPECT_TRUE(gradient_->fading());
    show->ShowCircleSceneIndex(false);
    show->ShowCircleSceneIndex(false);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(show->curIndex, 1);
    show->ShowSceneScale(0.5f);
    for (engine::GameObject* s : scenes_) EXPECT_EQ(s->transform()->localScale(), glm::vec3(0.5f));
}

TEST_F(IslandTestShowTest, AColourListShorterThanTheSceneShownReadsWhiteWithOneErrorLine) {
    IslandTestShow* show = Make(2, {"#FF0000"}, {"#00FF00", "#0000FF"});
    // Captured after Make, so the single error counted below belongs to the second show and not to
    // waking.
    testsupport::LogCapture log;
    show->ShowCircleSceneIndex(false);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true}));
    EXPECT_EQ(gradient_->bottomColor, engine::Color::white());
    // The two lists are read separately: scene 1 lacks a bottom colour and gets white, yet still
    // takes its own blue top.
    EXPECT_EQ(gradient_->topColor, engine::Color(0, 0, 1, 1));
    EXPECT_EQ(log.CountContaining("[Coreplay]: IslandTestShow.ShowCircleSceneIndex targetBottomStr has no colour for scene 1"),
              1);
    EXPECT_EQ(log.Errors(), 1);
}

// Waking and the explicit call each add one, which gives 2; with no scenes there is no length to
// wrap by.
TEST_F(IslandTestShowTest, AnEmptySceneListOnlyCounts) {
    IslandTestShow* show = Make(0, {}, {});
    show->ShowCircleSceneIndex(false);
    EXPECT_EQ(show->curIndex, 2);
}

} // namespace
} // namespace game
