/*
 * Checks the requester against a local HTTP server while the test advances the frames itself.
 * Callbacks write into local variables, and a test steps until these or Downloading() show the
 * end. Of the three routes one answers a fixed text, one reports the size of the body it got, and
 * one holds its answer back until TearDown.
 */
#include "game/framework/net/WebRequester.h"

#include <condition_variable>
#include <mutex>

#include "game/framework/testing/NetTestFixture.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

class WebRequesterTest : public NetTestFixture {
protected:
    void SetUp() override {
        server_.server().Get("/get", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("got", "text/plain");
        });
        server_.server().Post("/post", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("size " + std::to_string(req.body.size()), "text/plain");
        });
        server_.server().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Blocks the server's handler, so the request stays unanswered for as long as the test
            // body runs.
            wake_.wait(lock, [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        server_.Start();
    }
    void TearDown() override {
        std::lock_guard lock(mutex_);
        // Changed under the lock the handler waits with, so the wake-up cannot be missed; without
        // it the handler would stay blocked after the test.
        released_ = true;
        wake_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
};

TEST_F(WebRequesterTest, SuccessCallsEachCallbackInOrderThenReleasesTheRequest) {
    auto r = WebRequester::CreateDownloadRequester(server_.Url("/get"));
    std::vector<std::string> calls;
    r->OnSuccess = [&] { calls.push_back("success"); };
    r->DealDownloadData = [&](const std::vector<uint8_t>& d) {
        calls.push_back("data " + std::to_string(d.size()));
    };
    r->DealDownloadText = [&](const std::string& t) { calls.push_back("text " + t); };
    r->OnFailed = [&](int64_t) { calls.push_back("failed"); };
    r->StartRequest();
    EXPECT_TRUE(r->Downloading());
    // No callback may run inside StartRequest.
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(StepUntil([&] { return !r->Downloading(); }));
    // "got" is three bytes, hence "data 3".
    EXPECT_EQ(calls, (std::vector<std::string>{"success", "data 3", "text got"}));
    EXPECT_FALSE(r->IsDone()); // released: the live state is gone
}

TEST_F(WebRequesterTest, AbsentBodySendsZeroBytes) {
    auto r = WebRequester::CreateUploadRequester(server_.Url("/post"), "");
    std::string answer;
    r->DealDownloadText = [&](const std::string& t) { answer = t; };
    r->StartRequest();
    ASSERT_TRUE(StepUntil([&] { return !answer.empty(); }));
    EXPECT_EQ(answer, "size 0");
    // The zero length has to be stated in the header, not merely left out.
    EXPECT_EQ(server_.Requests().back().Header("Content-Length"), "0");
}

TEST_F(WebRequesterTest, StartingTwiceSendsOneRequest) {
    auto r = WebRequester::CreateDownloadRequester(server_.Url("/get"));
    int successes = 0;
    r->OnSuccess = [&] { ++successes; };
    r->StartRequest();
    // Turned away because downloading_ is set; the third start below is turned away because
    // request_ is null.
    r->StartRequest();
    ASSERT_TRUE(StepUntil([&] { return !r->Downloading(); }));
    r->StartRequest(); // finished and released: nothing more
    // Extra frames give a wrongly sent second request time to show up.
    player_.StepFrames(3);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(server_.RequestCount(), 1u);
}

TEST_F(WebRequesterTest, StopBeforeCompletionCallsOnlyOnStop) {
    auto r = WebRequester::CreateDownloadRequester(server_.Url("/slow"));
    std::vector<std::string> calls;
    r->OnSuccess = [&] { calls.push_back("success"); };
    r->OnFailed = [&](int64_t) { calls.push_back("failed"); };
    r->OnStop = [&] { calls.push_back("stop"); };
    r->StartRequest();
    player_.StepFrames(2);
    r->StopRequest();
    EXPECT_FALSE(r->Downloading());
    // Nothing runs any more, so OnStop must not be called again.
    r->StopRequest();
    player_.StepFrames(5);
    EXPECT_EQ(calls, std::vector<std::string>{"stop"});
}

TEST_F(WebRequesterTest, FailureWithCodeZeroLogsNothing) {
    testsupport::LogCapture log;
    auto r = WebRequester::CreateDownloadRequester("http://127.0.0.1:" +
                                                   std::to_string(engine::UnusedLoopbackPort()));
    // Marks "not called yet", since 0 is the code expected.
    int64_t code = -1;
    r->OnFailed = [&](int64_t c) { code = c; };
    r->StartRequest();
    ASSERT_TRUE(StepUntil([&] { return code != -1; }));
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(log.Contains("Request Failed"));
}

} // namespace
} // namespace game
