// 100 bundles of 256 KiB downloaded from a loopback server through the download facade (fetch,
// checksum, copy into place, version cache, callbacks from the frame loop), against curl fetching
// the same 100 files 10 at a time followed by md5sum of them. Compare FacadeDownload100 with
// CurlParallel100.
#include <cstdlib>
#include <filesystem>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/assetbundles/settings/ABPathUtil.h"
#include "game/assetbundles/testing/RemoteTestEnv.h"

namespace {

// Both benchmarks move the same load, 100 x 262,144 = 26,214,400 bytes per iteration, which keeps
// their bytes per second comparable.
constexpr int kBundles = 100;
constexpr size_t kBundleBytes = 256 * 1024;

void ClearDownloads() {
    // With the error code passed in, a failed removal does not throw.
    std::error_code ec;
    std::filesystem::remove_all(game::ABPathUtil::RemoteAssetsPersistentCachePath(), ec);
    std::filesystem::remove_all(game::ABPathUtil::RemoteAssetsPersistentSavePath(), ec);
}

void FacadeDownload100(benchmark::State& state) {
    testsupport::RemoteTestEnv env(kBundles, kBundleBytes, true);
    if (!env.inited()) {
        state.SkipWithError("the asset lists did not load");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Untimed, and needed before each iteration so that it does not start with the bundles the
        // last one saved.
        ClearDownloads();
        int completed = 0;
        int failed = 0;
        state.ResumeTiming();
        // All the requests are made before the first frame is stepped. The callbacks hold
        // references to this iteration's counters, so the wait below has to last until every
        // request has reported.
        for (int i = 0; i < kBundles; ++i) {
            game::ABDownloadMgr::DownloadRemoteAssetAsync(
                testsupport::RemoteTestEnv::Key(i), {}, [&completed] { ++completed; },
                [&failed] { ++failed; });
        }
        // The frame loop at real time, as the game runs it.
        auto last = std::chrono::steady_clock::now();
        // Failures count towards the end as well: 97 completed and 3 failed stop the loop, and the
        // error is raised afterwards.
        while (completed + failed < kBundles) {
            const auto now = std::chrono::steady_clock::now();
            env.env().player().Step(std::chrono::duration<double>(now - last).count());
            last = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (failed != 0) state.SkipWithError("a download failed");
    }
    state.SetBytesProcessed(state.iterations() * kBundles * static_cast<int64_t>(kBundleBytes));
}

void CurlParallel100(benchmark::State& state) {
    testsupport::RemoteTestEnv env(kBundles, kBundleBytes, true);
    const std::string out = (std::filesystem::temp_directory_path() / "hexisle-bench-curl").string();
    // Lies beside the output folder, not in it, so emptying that folder for each iteration leaves
    // the list in place.
    const std::string list = out + ".urls";
    {
        // The enclosing block closes the stream, which writes the list out before xargs reads it.
        std::ofstream urls(list);
        for (int i = 0; i < kBundles; ++i)
            urls << env.server().Base() << "/test/remote/" << testsupport::RemoteTestEnv::Key(i) << ".ab\n";
    }
    // With -f an HTTP error makes curl fail, xargs then returns non-zero and the && chain stops
    // before md5sum, so the check on system() sees it. -O names each file after the end of its
    // address, which gives the *.ab names that md5sum reads.
    const std::string command =
        "cd " + out + " && xargs -P 10 -n 1 curl -s -f -O < " + list + " && md5sum *.ab > /dev/null";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed");
    }
    state.SetBytesProcessed(state.iterations() * kBundles * static_cast<int64_t>(kBundleBytes));
    std::filesystem::remove_all(out);
    std::filesystem::remove(list);
}

} // namespace

// Real time matters for both: the frame loop sleeps between steps and curl runs in child
// processes, and the main thread's CPU time would miss either.
BENCHMARK(FacadeDownload100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(CurlParallel100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_MAIN();
