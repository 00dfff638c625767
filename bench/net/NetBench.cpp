// 50 files of 1 MiB from a loopback server, 10 at once: through FileDownloader (the game's file
// downloader on the engine's network thread) and through the curl command line doing the same
// transfers in parallel. Compare the bytes_per_second of FileDownloader50x1MiB and Curl50x1MiB.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "engine/net/testing/TestHttpServer.h"
#include "game/framework/net/FileDownloader.h"

namespace {

namespace fs = std::filesystem;

// Both benchmarks fetch the same set of URLs from one in-process HTTP server, held with its
// scratch folder in a function-local static. The downloader variant keeps a window of running
// requests and polls them, refilling the window as requests finish. The curl variant writes a
// config file once and then starts a curl process per iteration. The constants below feed the
// server, both clients and the byte counts, so a change to one applies to both sides.
constexpr int kFiles = 50;
constexpr int kAtOnce = 10;
constexpr size_t kFileBytes = 1 << 20;

// One server and one scratch folder for the whole program.
struct Setup {
    engine::TestHttpServer server;
    std::string payload;
    fs::path folder;
    Setup() {
        payload.resize(kFileBytes);
        // Bits 24 to 31 of the product become the byte: i = 1 gives 0x9E, i = 2 gives 0x3C. The
        // contents are the same on every run.
        for (size_t i = 0; i < payload.size(); ++i)
            payload[i] = static_cast<char>((i * 2654435761u) >> 24);
        // A connection occupies a pool thread while it is served, so 14 threads leave room for ten
        // transfers at once. This has to be set before Start; httplib takes ownership of the pool.
        server.server().new_task_queue = [] { return new httplib::ThreadPool(kAtOnce + 4); };
        // The number in the path is ignored and every file has the same payload. The handler
        // captures this, so the Setup object must not move while the server runs.
        server.server().Get(R"(/f/(\d+))", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(payload, "application/octet-stream");
        });
        server.Start();
        folder = fs::temp_directory_path() / ("hexisle-netbench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    ~Setup() {
        // The error_code overload keeps a failed delete from throwing out of a destructor.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    std::string Url(int i) const { return server.Url("/f/" + std::to_string(i)); }
    // Each tool gets its own subfolder, such as curl/3.bin, so the two never write to the same
    // file.
    std::string Target(const std::string& tool, int i) const {
        return (folder / tool / (std::to_string(i) + ".bin")).string();
    }
};

Setup& TheSetup() {
    static Setup setup;
    return setup;
}

void FileDownloader50x1MiB(benchmark::State& state) {
    Setup& s = TheSetup();
    for (auto _ : state) {
        int next = 0;
        int failed = 0;
        std::vector<std::shared_ptr<game::FileDownloader>> running;
        while (next < kFiles || !running.empty()) {
            while (next < kFiles && static_cast<int>(running.size()) < kAtOnce) {
                auto d = game::FileDownloader::Get(s.Url(next), s.Target("downloader", next));
                d->StartRequest();
                running.push_back(std::move(d));
                ++next;
            }
            // A pass that finished something skips the sleep, so the freed slots are refilled at
            // once.
            bool any = false;
            for (auto it = running.begin(); it != running.end();) {
                if ((*it)->IsDone) {
                    failed += (*it)->IsSuccess ? 0 : 1;
                    (*it)->StopRequest();
                    it = running.erase(it);
                    any = true;
                } else {
                    ++it;
                }
            }
            // The bundle tasks poll the same way, from their worker threads.
            if (!any) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (failed != 0) state.SkipWithError("a download failed");
    }
    state.SetBytesProcessed(state.iterations() * kFiles * static_cast<int64_t>(kFileBytes));
}

void Curl50x1MiB(benchmark::State& state) {
    Setup& s = TheSetup();
    const fs::path config = s.folder / "curl.cfg";
    {
        // The inner block closes the stream, which flushes the config before curl reads it. Each
        // output line belongs to the url line before it.
        std::ofstream out(config);
        for (int i = 0; i < kFiles; ++i) {
            out << "url = \"" << s.Url(i) << "\"\n";
            out << "output = \"" << s.Target("curl", i) << "\"\n";
        }
    }
    // Without --create-dirs curl does not make missing folders, so its target folder must exist
    // beforehand.
    fs::create_directories(s.folder / "curl");
    const std::string command = "curl --silent --no-progress-meter --fail --parallel --parallel-max " +
                                std::to_string(kAtOnce) + " --config " + config.string() +
                                " > /dev/null 2>&1";
    for (auto _ : state) {
        // The time includes starting a shell and the curl process, spread over 50 files.
        if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed");
    }
    state.SetBytesProcessed(state.iterations() * kFiles * static_cast<int64_t>(kFileBytes));
}

// The transfers run on other threads or in another process, so the main thread's CPU time would
// miss most of the work; real time covers it.
BENCHMARK(FileDownloader50x1MiB)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(Curl50x1MiB)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
