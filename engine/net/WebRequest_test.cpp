/*
 * Drives real web requests against a test HTTP server and checks their result, status code, bytes
 * and moment of completion. The handlers run on the server's threads, while a request completes
 * only in a frame stepped on the test's player, so waiting for isDone means stepping frames. A
 * gate shared by the slow handler and the test holds one answer back while a request is caught in
 * flight. Certificate settings are shared state behind a seam, which both fixtures reset after
 * each test.
 */
#include "engine/net/WebRequest.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include <gtest/gtest.h>

#include "engine/core/Seam.h"
#include "engine/net/CertificatePolicy.h"
#include "engine/net/testing/TestCertificate.h"
#include "engine/net/testing/TestFrames.h"
#include "engine/net/testing/TestHttpServer.h"

namespace engine {
namespace {

// Holds a handler until the test lets it go, so a request can be caught while it runs.
struct Gate {
    std::mutex mutex;
    std::condition_variable wake;
    bool open = false;
    // Set before the wait begins, so a test that sees it knows the server already has the request
    // in hand. It is atomic because the test polls it without taking the mutex.
    std::atomic<bool> entered{false};
    void Wait() {
        entered = true;
        std::unique_lock lock(mutex);
        // The predicate covers spurious wake-ups and an Open that came before this Wait. Nothing
        // sets open back to false, so later waits pass straight through.
        wake.wait(lock, [this] { return open; });
    }
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        wake.notify_all();
    }
};

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello there", "text/plain");
        });
        server_.server().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, "text/plain");
        });
        server_.server().Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("status body", "text/plain");
        });
        server_.server().Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Announces 1000 bytes, writes 100 on the call with offset 0 and returns false on the
            // next call, at offset 100, so the client gets a tenth of the promised length.
            res.set_content_provider(1000, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false; // the connection closes early
                                         const std::string part(100, 'x');
                                         sink.write(part.data(), part.size());
                                         return true;
                                     });
        });
        server_.server().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            gate_.Wait();
            res.set_content("late", "text/plain");
        });
        // Routes are registered before the server starts, so no request can arrive ahead of its
        // handler.
        server_.Start();
    }
    void TearDown() override {
        // The gate opens before the server stops, because a /slow handler still parked in Wait
        // would keep its server thread occupied.
        gate_.Open();
        server_.Stop();
        engine::Seam<CertificatePolicy::State>::Reset();
    }
    // Sends, then steps frames until the request is done. Completion is delivered inside a frame,
    // so sleeping here instead of stepping would never see it.
    bool Run(const std::shared_ptr<WebRequest>& request) {
        request->SendWebRequest();
        return TestFrames::StepUntil(player_, [&] { return request->isDone(); });
    }

    Player player_;
    // Declared before the server so that it is destroyed after it: the /slow handler reaches the
    // gate through this fixture.
    Gate gate_;
    TestHttpServer server_;
};

TEST_F(WebRequestTest, GetCompletesOnTheMainThreadInALaterFrame) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    int completions = 0;
    request->completed += [&](AsyncOperation&) { ++completions; };
    request->SendWebRequest();
    // Even if the network thread has the answer by now, no frame has been stepped, so the request
    // must still read as unfinished.
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(TestFrames::StepUntil(player_, [&] { return request->isDone(); }));
    // Two frames more than needed, so that a completion raised twice would show up in the count
    // below.
    player_.StepFrames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hello there");
    EXPECT_EQ(request->downloadedBytes(), 11u);
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, PostSendsTheBodyBytesAndHeadersAsGiven) {
    // The explicit length 5 keeps the zero byte in the middle. The "d" is appended separately
    // because it is a hex digit and would otherwise be read as part of the \xff escape. The body
    // is thus 5 + 1 = 6 bytes, the number expected in Content-Length and uploadedBytes.
    const std::string body = std::string("ab\0c\xff", 5) + "d";
    auto request = WebRequest::Post(server_.Url("/echo"), body);
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader("loginToken", "t0k");
    ASSERT_TRUE(Run(request));
    ASSERT_EQ(server_.RequestCount(), 1u);
    const RecordedRequest got = server_.Requests().front();
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.path, "/echo");
    EXPECT_EQ(got.body, body);
    EXPECT_EQ(got.Header("Content-Type"), "application/json");
    EXPECT_EQ(got.Header("loginToken"), "t0k");
    EXPECT_EQ(got.Header("Content-Length"), "6");
    // An Expect header would ask the server for an interim answer before the body is sent.
    EXPECT_FALSE(got.HasHeader("Expect"));
    EXPECT_EQ(request->text(), body);
    EXPECT_EQ(request->uploadedBytes(), 6u);
}

TEST_F(WebRequestTest, PostWithAnEmptyBodySendsZeroBytes) {
    auto request = WebRequest::Post(server_.Url("/echo"), "");
    ASSERT_TRUE(Run(request));
    ASSERT_EQ(server_.RequestCount(), 1u);
    EXPECT_EQ(server_.Requests().front().body, "");
    // An empty POST must still state its length as 0 rather than leave the header out.
    EXPECT_EQ(server_.Requests().front().Header("Content-Length"), "0");
    EXPECT_EQ(request->result(), WebRequestResult::Success);
}

TEST_F(WebRequestTest, ErrorStatusesAreProtocolErrorsWithTheirCode) {
    for (const int status : {400, 404, 500, 503}) {
        // Each status needs a request of its own, since a request sends only once.
        auto request = WebRequest::Get(server_.Url("/status/" + std::to_string(status)));
        ASSERT_TRUE(Run(request)) << status;
        EXPECT_EQ(request->result(), WebRequestResult::ProtocolError) << status;
        EXPECT_EQ(request->responseCode(), status);
        // The body of an error answer is kept, so callers can read the server's explanation.
        EXPECT_EQ(request->text(), "status body");
    }
}

TEST_F(WebRequestTest, RefusedConnectionHasCodeZero) {
    // Nothing listens on this port, so no HTTP answer arrives and the code stays 0.
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/x");
    ASSERT_TRUE(Run(request));
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_FALSE(request->error().empty());
}

TEST_F(WebRequestTest, AnswerCutShortIsAConnectionError) {
    auto request = WebRequest::Get(server_.Url("/cut"));
    ASSERT_TRUE(Run(request));
    // The status line did arrive here; the missing 900 bytes alone turn the outcome into a
    // connection error.
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_FALSE(request->error().empty());
}

TEST_F(WebRequestTest, UnusableAddressCompletesLaterAsConnectionError) {
    for (const std::string url : {"", "not a url", "ftp://127.0.0.1/x"}) {
        auto request = WebRequest::Get(url);
        request->SendWebRequest();
        EXPECT_FALSE(request->isDone()) << url;
        // One frame has to be enough: with no usable address there is no network work to wait for.
        player_.Step(1.0 / 60.0);
        EXPECT_TRUE(request->isDone()) << url;
        EXPECT_EQ(request->result(), WebRequestResult::ConnectionError) << url;
        EXPECT_EQ(request->responseCode(), 0);
    }
}

TEST_F(WebRequestTest, AbortEndsARunningRequest) {
    auto request = WebRequest::Get(server_.Url("/slow"));
    request->SendWebRequest();
    // Waits until the handler has been entered, so Abort hits a request in flight and not one
    // still connecting. The handler stays parked until TearDown opens the gate.
    ASSERT_TRUE(TestFrames::WaitUntil([&] { return gate_.entered.load(); }));
    request->Abort();
    ASSERT_TRUE(TestFrames::StepUntil(player_, [&] { return request->isDone(); }));
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
}

TEST_F(WebRequestTest, SecondSendIsIgnored) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    request->SendWebRequest();
    request->SendWebRequest();
    ASSERT_TRUE(TestFrames::StepUntil(player_, [&] { return request->isDone(); }));
    EXPECT_EQ(server_.RequestCount(), 1u);
}

TEST_F(WebRequestTest, DownloadsIntoAFile) {
    // The process id keeps test processes running side by side from writing the same file.
    const auto path = std::filesystem::temp_directory_path() / ("webrequest_" + std::to_string(::getpid()));
    auto request = WebRequest::Get(server_.Url("/hello"));
    request->SetDownloadFile(path.string());
    ASSERT_TRUE(Run(request));
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    std::ifstream in(path);
    // The extra parentheses make this a variable definition; without them it would parse as a
    // function declaration.
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, "hello there");
    std::filesystem::remove(path);
}

class WebRequestTlsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Seam<CertificatePolicy::State>::Reset(); }
    Player player_;
};

TEST_F(WebRequestTlsTest, StandardValidationDecidesAndTheInstalledCheckDoesNotApply) {
    // A certificate authority and a leaf it issued for 127.0.0.1. The server presents the leaf, so
    // trust hinges on whether the authority is a known root.
    const TestCertificate authority({}, nullptr, true);
    const TestCertificate leaf({"127.0.0.1"}, &authority);
    TestHttpServer server(&leaf);
    server.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("secure", "text/plain");
    });
    server.Start();

    // The check accepts everything, yet web requests keep the standard validation.
    CertificatePolicy::SetServerCertificateValidationCallback(
        [](const void*, const X509Certificate&, const X509Chain&, SslPolicyErrors) { return true; });
    auto untrusted = WebRequest::Get(server.Url("/hello"));
    untrusted->SendWebRequest();
    ASSERT_TRUE(TestFrames::StepUntil(player_, [&] { return untrusted->isDone(); }));
    // The authority is not trusted yet, so the handshake fails although the installed check
    // returns true; no HTTP status exists, hence code 0.
    EXPECT_EQ(untrusted->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(untrusted->responseCode(), 0);

    // Only the trusted root changes between the two requests; server, leaf and installed check
    // stay the same, so the root alone explains the success.
    ASSERT_TRUE(CertificatePolicy::AddTrustedRoot(authority.pem()));
    auto trusted = WebRequest::Get(server.Url("/hello"));
    trusted->SendWebRequest();
    ASSERT_TRUE(TestFrames::StepUntil(player_, [&] { return trusted->isDone(); }));
    EXPECT_EQ(trusted->result(), WebRequestResult::Success) << trusted->error();
    EXPECT_EQ(trusted->text(), "secure");
}

} // namespace
} // namespace engine
