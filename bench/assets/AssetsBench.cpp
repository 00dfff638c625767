// Bundle benchmarks. Ratios that matter: manager async loads / direct sync loads of the same 200
// assets (the cost of the frame-stepped contract), and bundler / zip on the content folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/core/WorkerPool.h"
#include "engine/log/Log.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/assetbundles/load/ABLoader.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/ABPathUtil.h"
#include "game/framework/core/CoroutineManager.h"
#include "tools/bundler/BundleBuilder.h"

namespace {

namespace fs = std::filesystem;
constexpr int kBundles = 20;
constexpr int kAssetsPerBundle = 10;

// 20 bundles of 10 small texts each, built once into a temporary packed-data folder.
struct SmallContent {
    // The process id keeps the folders of two runs at the same time apart.
    fs::path root = fs::temp_directory_path() / ("hexisle_bench_assets_" + std::to_string(::getpid()));
    SmallContent() {
        // An earlier process with the same id may have left files behind.
        fs::remove_all(root);
        const fs::path content = root / "content";
        fs::create_directories(content / "_resources");
        std::ofstream(content / "_resources" / "AssetBundleSettings.asset") << R"({"moduleInfo": []})";
        // For example, bench/b3/a4.json holds {"value": 12}. Each stream is a temporary that
        // closes at the end of its statement, so every file is complete before the builder reads
        // it.
        for (int b = 0; b < kBundles; ++b) {
            const fs::path folder = content / "bench" / ("b" + std::to_string(b));
            fs::create_directories(folder);
            for (int a = 0; a < kAssetsPerBundle; ++a)
                std::ofstream(folder / ("a" + std::to_string(a) + ".json"))
                    << R"({"value": )" << a * b << "}";
        }
        tools::BundleBuilder builder({content.string(), (root / "data").string(), (root / "res").string(),
                                      (root / "server").string()});
        // Without the bundles the load benchmarks would have nothing to measure, so the program
        // stops here.
        if (!builder.Build()) std::abort();
    }
    ~SmallContent() { fs::remove_all(root); }
    static std::string Key(int b) { return "bench/b" + std::to_string(b); }
    static std::string Name(int a) { return "a" + std::to_string(a) + ".json"; }
};

// Built on the first call and shared by the benchmarks; the folder is removed when the program
// exits normally. Callers ask for it before their timed loop, which keeps the build out of the
// figures.
SmallContent& Content() {
    static SmallContent content;
    return content;
}

void BM_ManagerAsync200AssetsIn20Bundles(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::PrefsTestFolder prefs;
    engine::Application::SetStreamingAssetsPath((Content().root / "data").string());
    // Reset after the streaming path is set, so no path state from before the change is used.
    engine::Seam<game::ABPathUtil::State>::Reset();
    engine::Player player;
    // Fetched before the loop, so that setting up the manager is not timed.
    game::CoroutineManager::Instance();
    int64_t frames = 0;
    for (auto _ : state) {
        int delivered = 0;
        for (int b = 0; b < kBundles; ++b)
            for (int a = 0; a < kAssetsPerBundle; ++a)
                game::LocalAssetBundleMgr::LoadAssetAsync<engine::TextAsset>(
                    SmallContent::Key(b), SmallContent::Name(a),
                    [&](std::shared_ptr<engine::TextAsset> t) { delivered += t != nullptr; });
        // Only non-null assets count, so the loop ends once all 200 have arrived.
        while (delivered < kBundles * kAssetsPerBundle) {
            // Lets the background work finish before each step, so the frame count reflects how
            // many steps the manager needs and not how fast the disk is.
            engine::WorkerPool::Shared().WaitIdle();
            player.Step(1.0 / 60.0);
            ++frames;
        }
        // One release for each load, ten per bundle, so that references do not pile up over the
        // iterations. This is part of the timed work.
        for (int b = 0; b < kBundles; ++b)
            for (int a = 0; a < kAssetsPerBundle; ++a)
                game::LocalAssetBundleMgr::ReleaseAsset(SmallContent::Key(b));
    }
    // The total is divided by the iterations: 40 frames over 5 iterations show as 8.
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    // These states are static and would otherwise carry over into whatever runs next.
    engine::Seam<game::LocalAssetBundleMgr::State>::Reset();
    engine::Seam<game::ABLoader::State>::Reset();
    engine::Seam<game::ABPathUtil::State>::Reset();
}
BENCHMARK(BM_ManagerAsync200AssetsIn20Bundles)->Unit(benchmark::kMillisecond);

// Opens the same bundle files without the manager, callbacks or frames, as the baseline for the
// benchmark above.
void BM_DirectSync200AssetsIn20Bundles(benchmark::State& state) {
    const fs::path local = Content().root / "data" / "local";
    for (auto _ : state) {
        int loaded = 0;
        for (int b = 0; b < kBundles; ++b) {
            auto bundle =
                engine::AssetBundle::LoadFromFile((local / (SmallContent::Key(b) + ".ab")).string(), 0, 12);
            for (int a = 0; a < kAssetsPerBundle; ++a)
                loaded += bundle->LoadAsset<engine::TextAsset>(SmallContent::Name(a)) != nullptr;
            // Unloaded inside the loop, so the next iteration opens the file and loads its assets
            // afresh.
            bundle->Unload(true);
        }
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_DirectSync200AssetsIn20Bundles)->Unit(benchmark::kMillisecond);

void BM_BundlerWholeContent(benchmark::State& state) {
    // Inside the temporary folder, so the output is removed along with it.
    const fs::path out = Content().root / "whole";
    for (auto _ : state) {
        tools::BundleBuilder builder({HEXISLE_SOURCE_DIR "/content", (out / "data").string(),
                                      (out / "res").string(), (out / "server").string()});
        if (!builder.Build()) state.SkipWithError(builder.error().c_str());
    }
}
BENCHMARK(BM_BundlerWholeContent)->Unit(benchmark::kMillisecond);

// The same folder through zip (maximum compression, no extra fields), for the ratio.
void BM_ZipWholeContent(benchmark::State& state) {
    const fs::path out = Content().root / "whole.zip";
    const std::string command =
        "cd " HEXISLE_SOURCE_DIR "/content && zip -qr -X -9 " + out.string() + " . >/dev/null";
    for (auto _ : state) {
        // zip updates an archive that already exists, so the old one has to go for each iteration
        // to build it from nothing.
        fs::remove(out);
        // The command runs through a shell, so the time includes starting the processes.
        if (std::system(command.c_str()) != 0) state.SkipWithError("zip failed");
    }
}
BENCHMARK(BM_ZipWholeContent)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
