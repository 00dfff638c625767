/*
 * Runs web requests and one file transfer against a local HTTP server that misbehaves on purpose,
 * and checks that they end the way the limits demand. AddRoutes installs the routes, the fixture
 * starts the server, and Run() sends a request and steps the player's frames until it is done. A
 * Pacer shared with the handlers keeps slow answers slow and frees them at tear-down. NetSettings
 * belongs to the whole process, so the fixture puts the defaults back in TearDown, and the last
 * test, which has no fixture, does so itself.
 */
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <mutex>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>

#include "engine/core/Seam.h"
#include "engine/net/CertificatePolicy.h"
#include "engine/net/FileTransferClient.h"
#include "engine/net/NetSettings.h"
#include "engine/net/WebRequest.h"
#include "engine/net/testing/TestCertificate.h"
#include "engine/net/testing/TestFrames.h"
#include "engine/net/testing/TestHttpServer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An address as a query value: every byte but letters and digits percent-encoded.
std::string Escaped(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned char because isalnum() is undefined for most negative values and hex[]
    // needs an index of 0 to 15. ':' is 0x3A, so it leaves as "%3A".
    for (const unsigned char c : text) {
        if (std::isalnum(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Lets the server's slow handlers pace themselves and lets them all go when the test ends.
class Pacer {
public:
    // Waits up to the pause; false once released.
    bool Pause(std::chrono::milliseconds pause) {
        std::unique_lock lock(mutex_);
        // wait_for() returns the predicate, so a pause that runs its full length gives true and a
        // release gives false. The predicate also covers a release that came before the wait: from
        // then on Pause() returns at once.
        return !wake_.wait_for(lock, pause, [this] { return released_; });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        wake_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
};

// Routes that misbehave the way outside servers do: redirect chains and redirects out of http(s),
// answers that never come, answers dripped a byte at a time, and answers far too big to hold.
void AddRoutes(httplib::Server& server, Pacer& pacer) {
    // /hop/N redirects to /hop/N-1 until N is 0, so /hop/3 costs three redirects and four
    // requests.
    server.Get(R"(/hop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        const int left = std::stoi(req.matches[1]);
        if (left == 0) return res.set_content("arrived", "text/plain");
        res.set_redirect("/hop/" + std::to_string(left - 1));
    });
    server.Get("/to", [](const httplib::Request& req, httplib::Response& res) {
        res.set_redirect(req.get_param_value("url"));
    });
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello there", "text/plain");
    });
    server.Get("/stall", [&pacer](const httplib::Request&, httplib::Response& res) {
        pacer.Pause(std::chrono::seconds(60));
        res.set_content("too late", "text/plain");
    });
    server.Get("/drip", [&pacer](const httplib::Request&, httplib::Response& res) {
        // At one byte per 100 ms the 100000 bytes would need about 10000 seconds. Data keeps
        // coming, so a check for silence alone would not end this; it takes a limit on the speed
        // or on the total time.
        res.set_content_provider(100000, "application/octet-stream",
                                 [&pacer](size_t, size_t, httplib::DataSink& sink) {
                                     return sink.write("x", 1) && pacer.Pause(std::chrono::milliseconds(100));
                                 });
    });
    // 64 MiB without a length, or 300 MB with one, in pieces of 64 KiB.
    const auto huge = [&pacer](bool announced) {
        return [&pacer, announced](const httplib::Request&, httplib::Response& res) {
            // The provider runs after this handler has returned, so it shares ownership of the
            // piece.
            const auto piece = std::make_shared<std::string>(64 * 1024, 'h');
            if (announced) {
                res.set_content_provider(size_t{300} * 1000 * 1000, "application/octet-stream",
                                         [piece](size_t, size_t, httplib::DataSink& sink) {
                                             return sink.write(piece->data(), piece->size());
                                         });
                return;
            }
            // sent belongs to the provider made for this one answer, so each request starts from
            // 0. The count is tested before a write: 1024 pieces of 65536 bytes go out, exactly
            // 67108864, and the next call ends the answer.
            res.set_chunked_content_provider("application/octet-stream",
                                             [piece, sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
                                                 if (sent >= size_t{64} << 20) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 sent += piece->size();
                                                 return sink.write(piece->data(), piece->size());
                                             });
        };
    };
    server.Get("/huge", huge(false));
    server.Get("/huge-announced", huge(true));
}

class NetLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddRoutes(server_.server(), pacer_);
        server_.Start();
    }
    void TearDown() override {
        // Release comes before Stop, since a handler still inside Pause() would otherwise hold its
        // thread for up to 60 seconds.
        pacer_.Release();
        server_.Stop();
        NetSettings::Set({});
        Seam<CertificatePolicy::State>::Reset();
    }
    std::shared_ptr<WebRequest> Run(const std::string& url) {
        auto request = WebRequest::Get(url);
        request->SendWebRequest();
        // The request finishes through MainThread::Post, so this thread steps frames rather than
        // blocking. EXPECT is used because ASSERT needs a function that returns void.
        EXPECT_TRUE(TestFrames::StepUntil(player_, [&] { return request->isDone(); })) << url;
        return request;
    }
    // Limits small enough that a test sees them act within a second or two.
    static void QuickLimits(int32_t lowSpeedSeconds, int32_t defaultTimeoutSeconds) {
        // Tests put one of the two arguments at 1 second and the other at 600, so that it is clear
        // which limit ended the request.
        NetSettings settings;
        settings.connectTimeoutSeconds = 1;
        settings.lowSpeedBytesPerSecond = 1000;
        settings.lowSpeedSeconds = lowSpeedSeconds;
        settings.defaultTimeoutSeconds = defaultTimeoutSeconds;
        NetSettings::Set(settings);
    }

    Player player_;
    // Declared before server_ and so destroyed after it, because the handlers hold a reference to
    // it.
    Pacer pacer_;
    TestHttpServer server_;
};

TEST_F(NetLimitsTest, AFewRedirectsAreFollowedAndALongChainIsRefused) {
    const int32_t allowed = NetSettings::Current().maxRedirects;
    auto within = Run(server_.Url("/hop/" + std::to_string(allowed)));
    EXPECT_EQ(within->result(), WebRequestResult::Success) << within->error();
    EXPECT_EQ(within->text(), "arrived");

    auto beyond = Run(server_.Url("/hop/" + std::to_string(allowed + 1)));
    EXPECT_EQ(beyond->result(), WebRequestResult::ConnectionError);
    EXPECT_NE(beyond->text(), "arrived");
    // With the default of 5, the first chain takes six requests, /hop/5 down to /hop/0. The second
    // also takes six, /hop/6 down to /hop/1, as its sixth redirect is refused. That makes 12, or 2
    // * 5 + 2.
    EXPECT_EQ(server_.RequestCount(), static_cast<size_t>(2 * allowed + 2));
}

TEST_F(NetLimitsTest, RedirectsLeadOnlyToHttpOrHttps) {
    const std::string targets[] = {"file:///etc/hostname", "ftp://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/x",
                                   "gopher://127.0.0.1/x", "dict://127.0.0.1/x"};
    for (const std::string& target : targets) {
        auto request = Run(server_.Url("/to?url=" + Escaped(target)));
        EXPECT_EQ(request->result(), WebRequestResult::ConnectionError) << target;
        // For the file target this shows that no local content came back as the answer.
        EXPECT_TRUE(request->data().empty()) << target;
    }
    // The same route with an http target, to show that the refusals above come from the scheme and
    // not from the route.
    auto plain = Run(server_.Url("/to?url=" + Escaped(server_.Url("/hello"))));
    EXPECT_EQ(plain->result(), WebRequestResult::Success) << "http may lead to http";
}

TEST_F(NetLimitsTest, AnHttpsRequestIsNeverRedirectedToPlainHttp) {
    const TestCertificate authority({}, nullptr, true);
    const TestCertificate leaf({"127.0.0.1"}, &authority);
    TestHttpServer secure(&leaf);
    AddRoutes(secure.server(), pacer_);
    secure.Start();
    // Without this trust both requests would fail on the certificate, and the ConnectionError
    // expected below would prove nothing about the redirect. The first request, which must
    // succeed, guards against that.
    ASSERT_TRUE(CertificatePolicy::AddTrustedRoot(authority.pem()));

    auto staysSecure = Run(secure.Url("/to?url=" + Escaped(secure.Url("/hello"))));
    EXPECT_EQ(staysSecure->result(), WebRequestResult::Success) << staysSecure->error();
    auto downgraded = Run(secure.Url("/to?url=" + Escaped(server_.Url("/hello"))));
    EXPECT_EQ(downgraded->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(server_.RequestCount(), 0u) << "nothing went out in the clear";
}

TEST_F(NetLimitsTest, AServerThatNeverAnswersIsGivenUpAtTheLowSpeedLimit) {
    QuickLimits(1, 600);
    const auto start = std::chrono::steady_clock::now();
    auto request = Run(server_.Url("/stall"));
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    // Well above the 1-second limit to allow for a slow machine, yet far below the 60 seconds
    // /stall would take.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
}

TEST_F(NetLimitsTest, AnAnswerDrippedAByteAtATimeIsGivenUp) {
    QuickLimits(1, 600);
    auto request = Run(server_.Url("/drip"));
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_LT(request->data().size(), 100000u);
}

TEST_F(NetLimitsTest, ARequestWithoutItsOwnTimeOutGetsTheDefault) {
    // The reverse of the tests above: one second in all, and a low-speed window too long to
    // matter.
    QuickLimits(600, 1);
    auto request = Run(server_.Url("/stall"));
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    // Leaves out the first letter so that "Timed out" and "timed out" both match.
    EXPECT_NE(request->error().find("imed out"), std::string::npos) << request->error();
}

TEST_F(NetLimitsTest, AConnectionThatNeverOpensIsGivenUpAtTheConnectTimeOut) {
    // A listening socket whose queue of waiting connections is full drops every further
    // connection attempt, so the attempt hangs as it would towards a silent host.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so bind() picks a free one, and getsockname() below writes it back into
    // addr for the fillers and the request.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t length = sizeof addr;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &length);
    std::vector<int> fillers;
    for (int i = 0; i < 3; ++i) {
        // Non-blocking, so that connect() returns at once even when the attempt gets no answer.
        // The sockets stay open until the end to keep the queue full.
        const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(filler, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        fillers.push_back(filler);
    }
    QuickLimits(600, 600);
    const auto start = std::chrono::steady_clock::now();
    auto request = Run("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/x");
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    for (const int fd : fillers) ::close(fd);
    ::close(listener);
}

TEST_F(NetLimitsTest, AnAnswerInMemoryIsCappedAndAFileDownloadIsNot) {
    NetSettings settings;
    // 1 << 20 is the 1048576 that the error text is searched for below.
    settings.maxMemoryAnswerBytes = 1 << 20;
    NetSettings::Set(settings);
    for (const char* path : {"/huge", "/huge-announced"}) {
        auto request = Run(server_.Url(path));
        EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError) << path;
        EXPECT_TRUE(request->data().empty()) << path;
        EXPECT_NE(request->error().find("larger than the limit of 1048576 bytes"), std::string::npos)
            << request->error();
    }

    const fs::path file = fs::temp_directory_path() / ("netlimits_" + std::to_string(::getpid()));
    // The 1 MiB cap is still set, and the 64 MiB get past it because they go to a file.
    auto download = WebRequest::Get(server_.Url("/huge"));
    // Has to precede SendWebRequest(), which opens the file and picks the sink.
    download->SetDownloadFile(file.string());
    download->SendWebRequest();
    ASSERT_TRUE(TestFrames::StepUntil(player_, [&] { return download->isDone(); }));
    EXPECT_EQ(download->result(), WebRequestResult::Success) << download->error();
    EXPECT_EQ(fs::file_size(file), size_t{64} << 20);
    fs::remove(file);
}

TEST_F(NetLimitsTest, AFileDownloadFromADrippingServerIsGivenUp) {
    QuickLimits(1, 600);
    // Outlives client, which is declared later, because the handler refers to it.
    std::promise<std::string> done;
    FileTransferClient client;
    client.SetCompletedHandler([&](bool, const std::string& error) { done.set_value(error); });
    const fs::path file = fs::temp_directory_path() / ("netlimits_drip_" + std::to_string(::getpid()));
    std::string error;
    ASSERT_TRUE(client.DownloadFileAsync(server_.Url("/drip"), file.string(), error)) << error;
    auto future = done.get_future();
    // This waits without stepping frames, so the handler has to be called from another thread.
    ASSERT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_FALSE(future.get().empty()) << "the download fails instead of waiting for ever";
    fs::remove(file);
}

TEST(NetSettingsTest, ValuesOfZeroOrBelowFallBackToTheDefaults) {
    NetSettings settings;
    settings.connectTimeoutSeconds = 0;
    settings.maxMemoryAnswerBytes = -5;
    settings.maxRedirects = 2;
    NetSettings::Set(settings);
    const NetSettings current = NetSettings::Current();
    EXPECT_EQ(current.connectTimeoutSeconds, NetSettings{}.connectTimeoutSeconds);
    EXPECT_EQ(current.maxMemoryAnswerBytes, NetSettings{}.maxMemoryAnswerBytes);
    EXPECT_EQ(current.maxRedirects, 2);
    NetSettings::Set({});
}

} // namespace
} // namespace engine
