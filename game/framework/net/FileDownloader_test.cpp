/*
 * Runs real transfers against a local HTTP server and checks the flags, the file on disk, the log
 * and the return to the pool. The fixture serves a good file, a 404 and a body that breaks off,
 * and the tests poll IsDone as the game's code can. The cancel test starts a server of its own,
 * whose answer stalls until the test lets it go.
 */
#include "game/framework/net/FileDownloader.h"

#include <filesystem>
#include <fstream>

#include "game/framework/testing/NetTestFixture.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class FileDownloaderTest : public NetTestFixture {
protected:
    void SetUp() override {
        // A body large enough to be more than a token transfer; its size is compared with both the
        // byte counter and the file.
        payload_.assign(200000, 'p');
        server_.server().Get("/file", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(payload_, "application/octet-stream");
        });
        server_.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("gone", "text/plain");
        });
        server_.server().Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Announces 100000 bytes, sends 1000 and then breaks off, so the client has a partial
            // file to remove and a size of 1000 to report.
            res.set_content_provider(100000, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false;
                                         sink.write(std::string(1000, 'c').data(), 1000);
                                         return true;
                                     });
        });
        server_.Start();
    }
    static bool WaitDone(const std::shared_ptr<FileDownloader>& d) {
        return engine::TestFrames::WaitUntil([&] { return d->IsDone.load(); });
    }
    // The "sub/dir" part is not made by the test, so StartRequest has to create both levels.
    std::string Target(const std::string& name) const { return folder_.path() + "/sub/dir/" + name; }
    std::string payload_;
};

TEST_F(FileDownloaderTest, DownloadsIntoANewFolderWithProgress) {
    auto d = FileDownloader::Get(server_.Url("/file"), Target("a.bin"));
    EXPECT_FALSE(d->IsDone);
    d->StartRequest();
    EXPECT_TRUE(d->IsDownloading);
    ASSERT_TRUE(WaitDone(d));
    EXPECT_TRUE(d->IsSuccess);
    EXPECT_FALSE(d->IsDownloading);
    EXPECT_FLOAT_EQ(d->DownloadProgress, 1.0f);
    EXPECT_EQ(d->downloadSize, static_cast<int64_t>(payload_.size()));
    EXPECT_EQ(fs::file_size(Target("a.bin")), payload_.size());
    // The transfer is already over, so this returns the downloader before the call ends and the
    // count can be checked without waiting.
    d->StopRequest();
    EXPECT_EQ(FileDownloader::PooledCount(), 1);
}

TEST_F(FileDownloaderTest, FailuresEndAsFailedWithNoFileAndOneLine) {
    struct Case {
        std::string url;
        std::string logged;
    };
    // The first two cases fail in OnCompleted, whose line includes a size; the last fails at the
    // start, and its line has none. The refused connection checks only the common prefix. The
    // 404's text is not counted as download, hence size 0.
    const std::vector<Case> cases = {
        {server_.Url("/missing"), "Download failed url: " + server_.Url("/missing") + ", size: 0, error: "},
        {server_.Url("/cut"), "Download failed url: " + server_.Url("/cut") + ", size: 1000, error: "},
        {"http://127.0.0.1:" + std::to_string(engine::UnusedLoopbackPort()) + "/f", "Download failed url: "},
        // An address that cannot be used ends at once instead of staying pending.
        {"not an address", "Download failed url: not an address, error: "},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        auto d = FileDownloader::Get(c.url, Target("f.bin"));
        d->StartRequest();
        ASSERT_TRUE(WaitDone(d)) << c.url;
        EXPECT_FALSE(d->IsSuccess) << c.url;
        EXPECT_FALSE(d->IsDownloading) << c.url;
        EXPECT_FALSE(d->Error().empty()) << c.url;
        EXPECT_FALSE(fs::exists(Target("f.bin"))) << c.url;
        // Exactly one line: a failure goes through either the start path or the completion path,
        // and must not be reported by both.
        EXPECT_EQ(log.CountContaining("Download failed url: "), 1) << c.url;
        EXPECT_TRUE(log.Contains("[NetworkModule]: " + c.logged)) << c.url;
        d->StopRequest();
    }
}

TEST_F(FileDownloaderTest, StopWhileRunningCancelsAndReturnsOnceEnded) {
    std::mutex mutex;
    std::condition_variable wake;
    bool released = false;
    server_.Stop();
    // Declared after the mutex, the condition variable and the flag its handler uses, so it is
    // destroyed before them.
    engine::TestHttpServer slow;
    slow.server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(10000, "application/octet-stream",
                                 [&](size_t, size_t, httplib::DataSink& sink) {
                                     sink.write("x", 1);
                                     std::unique_lock lock(mutex);
                                     // Holds the answer open after the bytes sent so far, so the
                                     // transfer cannot finish by itself and its end must come from
                                     // the cancel.
                                     wake.wait(lock, [&] { return released; });
                                     return false;
                                 });
    });
    slow.Start();
    auto d = FileDownloader::Get(slow.Url("/slow"), Target("s.bin"));
    d->StartRequest();
    // Waits for the first bytes, so that the stop meets a transfer that is truly running.
    ASSERT_TRUE(engine::TestFrames::WaitUntil([&] { return d->downloadSize.load() > 0; }));
    d->StopRequest();
    EXPECT_FALSE(d->IsDownloading);
    // The server is still blocked at this point, which shows that a cancel does not wait for the
    // other side.
    ASSERT_TRUE(WaitDone(d));
    EXPECT_FALSE(d->IsSuccess);
    // Polled because the network thread sets IsDone first and gives the downloader back a moment
    // later.
    EXPECT_TRUE(engine::TestFrames::WaitUntil([] { return FileDownloader::PooledCount() == 1; }));
    {
        std::lock_guard lock(mutex);
        // Set under the mutex the handler waits with, so the wake-up cannot be missed; the handler
        // must return before its server can shut down.
        released = true;
    }
    wake.notify_all();
    // A pooled downloader comes back clean.
    auto again = FileDownloader::Get("http://x/", Target("t.bin"));
    // One downloader was in the pool, so the same object comes back, and the checks below show
    // that Get cleared what the cancelled run left.
    EXPECT_EQ(again.get(), d.get());
    EXPECT_FALSE(again->IsDone);
    EXPECT_EQ(again->downloadSize, 0);
}

} // namespace
} // namespace game
