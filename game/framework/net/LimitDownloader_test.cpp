/*
 * Checks LimitDownloader and DownloadQueue against routes on a loopback server, with the files
 * written to the test's own folder. A run copies on a worker while its report arrives on the
 * test's thread, so a test starts the run, steps the player through StepUntil until the callback
 * has counted, and only then looks at the results. Callbacks and step hooks hold references to the
 * test's locals, so those locals have to outlive the run. Where the steps themselves matter,
 * SetStepWait replaces the real pause, which lets a test record the steps or hold the worker
 * between two of them.
 */
#include "game/framework/net/LimitDownloader.h"

#include <filesystem>
#include <fstream>

#include "engine/log/testing/LogCapture.h"
#include "game/framework/net/DownloadQueue.h"
#include "game/framework/testing/Forget.h"
#include "game/framework/testing/NetTestFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// What a run told its callback. calls is a counter rather than a flag so that a second report for
// the same run shows up as 2.
struct Report {
    int calls = 0;
    bool ok = false;
    std::string message;
};

class LimitDownloaderTest : public NetTestFixture {
protected:
    // The pattern repeats every 253 bytes, which does not divide the step size of 17476 used below
    // (17476 = 69 * 253 + 19). A lost, repeated or swapped buffer therefore shifts the pattern and
    // the comparison of the whole file fails.
    void SetUp() override {
        payload_.resize(100000);
        for (size_t i = 0; i < payload_.size(); ++i)
            payload_[i] = static_cast<char>(i % 253);
        server_.server().Get("/file", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(payload_, "application/octet-stream");
        });
        // The error answer has a body of its own, so a downloader that saved any answer it got
        // would leave a file behind.
        server_.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("an error page", "text/html");
        });
        // Announces 50000 bytes but sends 2000: the first call, at offset 0, writes them, and the
        // next call, at offset 2000, returns false, which ends the answer early. The reader has a
        // length to compare with and real data already received when the connection fails.
        server_.server().Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(50000, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false;
                                         sink.write(std::string(2000, 'c').data(), 2000);
                                         return true;
                                     });
        });
        server_.Start();
    }
    // The queue is one shared instance and a queue test expects its ids to start at 0, so it must
    // not carry over to the next test.
    void TearDown() override { testsupport::Forget<DownloadQueue>(); }

    // The callback keeps a reference to r, so r must live until the report has arrived.
    static LimitDownloader::Callback Into(Report& r) {
        return [&r](bool ok, const std::string& message) {
            ++r.calls;
            r.ok = ok;
            r.message = message;
        };
    }
    std::string Target(const std::string& name) const { return folder_.path() + "/" + name; }
    // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
    // string, so comparing with a text that is not empty also proves that the file exists.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    std::string payload_;
};

// Within the allowed rates the buffer is the byte rate divided by the frame rate, rounded down:
// 1024 * 1024 / 60 = 17476, and the pause is 1000 / 60 = 16 ms. The upper bound itself still
// counts as allowed: 81920 * 1024 / 60 = 1398101. The cases with 64, 81921 and 100000 lie outside
// the bounds.
TEST_F(LimitDownloaderTest, SizingFollowsTheRateAndTheFrameRate) {
    struct Case {
        int32_t fps;
        int32_t kbps;
        int32_t bufferLen;
        int32_t sleepTime;
    } const cases[] = {
        {60, 1024, 17476, 16}, {60, 64, 128, 16},        {60, 100000, 81920, 13},
        {30, 128, 4369, 33},   {60, 81920, 1398101, 16}, {120, 81921, 81920, 8},
    };
    for (const Case& c : cases) {
        // A plain local object is enough because no run starts here. Before a run the content
        // length is -1, which keeps "unknown" apart from an empty answer.
        const LimitDownloader d(c.fps, c.kbps);
        EXPECT_EQ(d.bufferLen(), c.bufferLen) << c.fps << " " << c.kbps;
        EXPECT_EQ(d.sleepTime(), c.sleepTime) << c.fps << " " << c.kbps;
        EXPECT_EQ(d.ContentLength(), -1);
    }
}

TEST_F(LimitDownloaderTest, EachStepMovesAtMostOneFramesShare) {
    auto d = std::make_shared<LimitDownloader>(60, 1024);
    // Filled from the step hook during the run and read only after the report, which is why it
    // needs no lock.
    std::vector<std::pair<int64_t, int32_t>> steps;
    d->SetStepWait([&](int64_t bytes, int32_t ms) { steps.emplace_back(bytes, ms); });
    Report r;
    d->Initialize(server_.Url("/file"), Target("f.bin"), Into(r)).StartDownload();
    EXPECT_TRUE(d->IsDownloading());
    ASSERT_TRUE(StepUntil([&] { return r.calls > 0; }));
    EXPECT_EQ(r.calls, 1);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, Target("f.bin"));
    EXPECT_TRUE(d->IsDone());
    EXPECT_EQ(Read(Target("f.bin")), payload_);
    EXPECT_EQ(d->ContentLength(), static_cast<int64_t>(payload_.size()));
    EXPECT_EQ(d->DownloadedBytes(), static_cast<int64_t>(payload_.size()));
    // A single read may return less than a full buffer, so the test fixes only the bounds of a
    // step and the total, not the size of each step.
    int64_t sum = 0;
    for (const auto& [bytes, ms] : steps) {
        EXPECT_GT(bytes, 0);
        EXPECT_LE(bytes, 17476);
        EXPECT_EQ(ms, 16);
        sum += bytes;
    }
    EXPECT_EQ(sum, static_cast<int64_t>(payload_.size()));
    // Rounds the division up: 100000 / 17476 is 5.7, so at least (100000 + 17475) / 17476 = 6
    // steps are needed. Short reads can only add to that.
    EXPECT_GE(steps.size(), (payload_.size() + 17475) / 17476);
}

TEST_F(LimitDownloaderTest, FailedRunsNeverLeaveAFileUnderTheName) {
    struct Case {
        std::string url;
        std::string message;
    };
    // The message is searched for a fragment: the status code, the announced length that was not
    // reached, and a line break for the port where nothing listens.
    const std::vector<Case> cases = {
        {server_.Url("/missing"), "Response status code does not indicate success: 404."},
        {server_.Url("/cut"), "50000"},
        {"http://127.0.0.1:" + std::to_string(engine::UnusedLoopbackPort()) + "/", "\n"},
    };
    for (const Case& c : cases) {
        auto d = std::make_shared<LimitDownloader>(60, 81921);
        Report r;
        d->Initialize(c.url, Target("g.bin"), Into(r)).StartDownload();
        ASSERT_TRUE(StepUntil([&] { return r.calls > 0; })) << c.url;
        EXPECT_EQ(r.calls, 1);
        EXPECT_FALSE(r.ok) << c.url;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        EXPECT_FALSE(d->IsDone());
        // All cases share one target name, so a file left by one of them would also fail the later
        // ones. The .part name is checked as well, since a failed run must clean up its unfinished
        // copy.
        EXPECT_FALSE(fs::exists(Target("g.bin"))) << c.url;
        EXPECT_FALSE(fs::exists(Target("g.bin.part"))) << c.url;
    }
}

// The inner block closes the stream, so "earlier" is on disk before the run starts. The cut answer
// delivers 2000 bytes before it fails, which would show if the data went straight into the target
// file.
TEST_F(LimitDownloaderTest, AFailedRunKeepsAnEarlierCompleteFile) {
    { std::ofstream(Target("keep.bin")) << "earlier"; }
    auto d = std::make_shared<LimitDownloader>(60, 81921);
    Report r;
    d->Initialize(server_.Url("/cut"), Target("keep.bin"), Into(r)).StartDownload();
    ASSERT_TRUE(StepUntil([&] { return r.calls > 0; }));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(Read(Target("keep.bin")), "earlier");
}

// The same report is handed to two refused Initialize calls and to AddCallback, yet is called
// once: a refused Initialize keeps no callback. The result is checked without stepping the player,
// because StartDownload must report this failure before it returns.
TEST_F(LimitDownloaderTest, NotInitialized) {
    testsupport::LogCapture log;
    auto d = std::make_shared<LimitDownloader>(60, 1024);
    Report r;
    d->Initialize(server_.Url("/file"), "", Into(r));
    EXPECT_TRUE(log.Contains("[NetworkModule]: [LimitDownloader]    SavePath cannot be null or empty."));
    d->Initialize("", Target("x"), Into(r));
    EXPECT_TRUE(log.Contains("[NetworkModule]: [LimitDownloader]    Url cannot be null or empty."));
    d->AddCallback(Into(r));
    d->StartDownload();
    EXPECT_EQ(r.calls, 1);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Not initialized or initialization failed");
    EXPECT_TRUE(log.Contains(
        "The current downloader is not initialized or initialization failed, please check the log!"));
}

TEST_F(LimitDownloaderTest, CancelReportsUserCancelledAndRemovesTheFile) {
    // At 128 KB/s and 60 frames a step is at most 131072 / 60 = 2184 bytes, so the 100000 bytes
    // need at least 46 steps and the first pause lies far from the end.
    auto d = std::make_shared<LimitDownloader>(60, 128);
    std::atomic<int> steps{0};
    std::mutex mutex;
    std::condition_variable wake;
    bool go = false;
    // Holds the worker in its first pause until go is set, so the cancel is certain to arrive in
    // the middle of the run.
    d->SetStepWait([&](int64_t, int32_t) {
        ++steps;
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return go; });
    });
    Report r;
    d->Initialize(server_.Url("/file"), Target("c.bin"), Into(r)).StartDownload();
    ASSERT_TRUE(engine::TestFrames::WaitUntil([&] { return steps.load() > 0; }));
    d->CancelDownload();
    {
        // go changes under the mutex, so the change cannot fall between the worker's check of go
        // and its going to sleep, where the notification would be lost.
        std::lock_guard lock(mutex);
        go = true;
    }
    wake.notify_all();
    ASSERT_TRUE(StepUntil([&] { return r.calls > 0; }));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "User cancelled.");
    EXPECT_FALSE(fs::exists(Target("c.bin")));
    EXPECT_FALSE(fs::exists(Target("c.bin.part")));
}

TEST_F(LimitDownloaderTest, QueueRunsOneAtATimeInIdOrder) {
    std::vector<std::string> order;
    // Copies the name into each callback, as the callback outlives this call, but refers to the
    // one shared order list.
    auto note = [&](const std::string& name) {
        return LimitDownloader::Callback([&order, name](bool ok, const std::string&) {
            order.push_back(name + (ok ? " ok" : " failed"));
        });
    };
    DownloadQueue& q = DownloadQueue::Instance();
    const int32_t a = q.Append(server_.Url("/file"), Target("1.bin"), note("first"));
    const int32_t b = q.Append(server_.Url("/file"), Target("2.bin"), note("second"));
    const int32_t c = q.Append(server_.Url("/file"), Target("3.bin"), note("third"));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(q.curDownloadingId(), 0);
    // The player has not been stepped since the appends, so the second download is still waiting
    // behind the first. The unknown id 99 must change nothing.
    q.Cancel(b); // waiting: dropped without a callback
    q.Cancel(99);
    ASSERT_TRUE(StepUntil([&] { return q.curDownloadingId() == -1; }));
    EXPECT_EQ(order, (std::vector<std::string>{"first ok", "third ok"}));
    EXPECT_FALSE(fs::exists(Target("2.bin")));
    EXPECT_EQ(Read(Target("3.bin")), payload_);
    EXPECT_EQ(q.WaitingCount(), 0u);
}

// Cancelling the download that is running differs from dropping a waiting one: its callback is
// called, with the cancel message, and the queue then starts the next.
TEST_F(LimitDownloaderTest, QueueMovesOnAfterACancelledRun) {
    std::vector<std::string> order;
    DownloadQueue& q = DownloadQueue::Instance();
    const int32_t a = q.Append(server_.Url("/file"), Target("1.bin"),
                               [&](bool, const std::string& m) { order.push_back("first: " + m); });
    q.Append(server_.Url("/file"), Target("2.bin"),
             [&](bool ok, const std::string&) { order.push_back(ok ? "second ok" : "second failed"); });
    q.Cancel(a);
    ASSERT_TRUE(StepUntil([&] { return q.curDownloadingId() == -1; }));
    EXPECT_EQ(order, (std::vector<std::string>{"first: User cancelled.", "second ok"}));
}

} // namespace
} // namespace game
