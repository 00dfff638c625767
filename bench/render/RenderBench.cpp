// Frame cost of drawing on the software rasteriser: a UI screen of 500 elements (images and texts
// on an overlay canvas), a scene of 300 lit meshes and the largest shipped island complete (from
// the bundles the build made), each against building the same frame for the null backend (the
// scene walk and draw lists without any GL). Counters give the draw calls and triangles.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <epoxy/gl.h>

#include "engine/anim/AnimationTypes.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GLBackend.h"
#include "engine/render/GLContext.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFile.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/UIObjects.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;

// Builds a frame's scene and returns the bundle it was made from, which must outlive it (none for
// the scenes made in code); skips the benchmark when the scene cannot be built.
using Build = std::shared_ptr<AssetBundle> (*)(benchmark::State&);

std::shared_ptr<AssetBundle> BuildUiScreen(benchmark::State&) {
    GameObject* root = UIObjects::Create("Canvas");
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    // 400 images and 100 texts in a 20 x 25 grid.
    for (int i = 0; i < 500; ++i) {
        GameObject* go = UIObjects::Create("Element " + std::to_string(i), root->transform());
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetSizeDelta({50, 70});
        rt->SetAnchoredPosition(
            {-500.0f + static_cast<float>(i % 20) * 52.0f, -900.0f + static_cast<float>(i / 20) * 74.0f});
        if (i % 5 == 4) {
            auto* t = go->AddComponent<Text>();
            t->SetText(std::to_string(i));
            t->SetFontSize(28);
            t->SetColor(Color::black());
        } else {
            go->AddComponent<Image>()->SetColor({0.2f + 0.002f * static_cast<float>(i), 0.6f, 0.8f, 1.0f});
        }
    }
    return nullptr;
}

std::shared_ptr<AssetBundle> BuildMeshScene(benchmark::State&) {
    GameObject* camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 8, -22});
    camGo->transform()->SetEulerAngles({20, 0, 0});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>();
    auto box = Mesh::Box();
    auto nut = Mesh::HexPrism();
    auto mat = Material::Create("Lit");
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::Create("Mesh " + std::to_string(i));
        go->transform()->SetPosition({static_cast<float>(i % 20) - 10.0f, static_cast<float>((i / 20) % 3),
                                      static_cast<float>(i / 60) * 2.0f});
        go->AddComponent<MeshFilter>()->SetSharedMesh(i % 2 == 0 ? box : nut);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
    }
    return nullptr;
}

std::shared_ptr<AssetBundle> IslandBundle(int32_t sceneId) {
    return AssetBundle::LoadFromFile(std::string(HEXISLE_BINARY_DIR) + "/remote-server/remote/listisland/islandscene_" +
                                         std::to_string(sceneId) + "/scene.ab",
                                     0, 12);
}

size_t TriangleCount(AssetBundle& bundle, int32_t sceneId) {
    const auto meshes = bundle.LoadAsset<MeshLibrary>("Island" + std::to_string(sceneId) + ".mesh");
    size_t n = 0;
    if (meshes)
        for (const auto& m : meshes->meshes())
            for (int32_t s = 0; s < m->subMeshCount(); ++s)
                n += m->GetTriangles(s).size() / 3;
    return n;
}

// The shipped island of the most triangles, every step shown in its full colours, under the
// island view's camera and light. Returns its bundle, which the scene draws from.
std::shared_ptr<AssetBundle> BuildIsland(benchmark::State& state) {
    UITypes::Register();
    AnimationTypes::Register();
    std::shared_ptr<AssetBundle> largest;
    size_t largestTriangles = 0;
    for (int32_t id = 1; id <= 5; ++id) {
        auto bundle = IslandBundle(id);
        if (!bundle) continue;
        const size_t n = TriangleCount(*bundle, id);
        if (n <= largestTriangles) {
            bundle->Unload(true);
            continue;
        }
        if (largest) largest->Unload(true);
        largest = std::move(bundle);
        largestTriangles = n;
    }
    if (!largest) {
        state.SkipWithError("no island bundles: build hexisle_content first");
        return nullptr;
    }
    state.counters["triangles"] = static_cast<double>(largestTriangles);
    const auto prefab = largest->LoadAsset<Prefab>("IslandScene.prefab");
    if (prefab) Instantiate(prefab.get());
    GameObject* camGo = GameObject::Create("IslandCamera");
    camGo->transform()->SetPosition({0, 9.0f, 10.7f});
    camGo->transform()->SetEulerAngles({40, 180, 0});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(9.6f);
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, 150, 0});
    sun->AddComponent<Light>()->SetIntensity(0.5f);
    RenderSettings::SetAmbientLight({0.62f, 0.62f, 0.66f, 1.0f});
    return largest;
}

// One frame per iteration; with GL, waits for the rasteriser to finish it.
void RunFrames(benchmark::State& state, Build build, bool gl) {
    Log::SetConsoleLevel(LogLevel::Error);
    engine::Seam<Screen::State>::Reset();
    Screen::SetSize(540, 960);
    std::string error;
    std::unique_ptr<GLContext> context;
    if (gl) {
        context = GLContext::CreateHeadless(error);
        if (!context) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    std::shared_ptr<AssetBundle> source;
    {
        Player player;
        if (gl) player.System<RenderSystem>().SetBackend(std::make_unique<GLBackend>());
        source = build(state);
        player.StepFrames(3, kFrame);
        for (auto _ : state) {
            player.Step(kFrame);
            if (gl) glFinish();
        }
        state.counters["draw_calls"] = static_cast<double>(player.System<RenderSystem>().lastDrawCallCount());
    }
    if (source) source->Unload(true);
    context.reset();
    engine::Seam<Screen::State>::Reset();
}

void BM_UiScreen500_Gl(benchmark::State& state) {
    RunFrames(state, &BuildUiScreen, true);
}
void BM_UiScreen500_NullBackendBaseline(benchmark::State& state) {
    RunFrames(state, &BuildUiScreen, false);
}
void BM_MeshScene300_Gl(benchmark::State& state) {
    RunFrames(state, &BuildMeshScene, true);
}
void BM_MeshScene300_NullBackendBaseline(benchmark::State& state) {
    RunFrames(state, &BuildMeshScene, false);
}

void BM_LargestIslandComplete_Gl(benchmark::State& state) {
    RunFrames(state, &BuildIsland, true);
}
void BM_LargestIslandComplete_NullBackendBaseline(benchmark::State& state) {
    RunFrames(state, &BuildIsland, false);
}

BENCHMARK(BM_UiScreen500_Gl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UiScreen500_NullBackendBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshScene300_Gl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshScene300_NullBackendBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestIslandComplete_Gl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestIslandComplete_NullBackendBaseline)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
