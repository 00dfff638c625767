/*
 * Tests the connection against a real WebSocket server, running the parameterized cases once over
 * ws and once over wss. Handlers fire on the connection's I/O thread, so a recorder turns them
 * into strings under a mutex, and the tests wait for a number of events before comparing them. For
 * wss the fixture trusts the server's own certificate first. The two tests outside the fixture
 * cover refused addresses, an unreachable server and the installed certificate check.
 */
#include "engine/net/WebSocketConnection.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Seam.h"
#include "engine/net/CertificatePolicy.h"
#include "engine/net/testing/TestCertificate.h"
#include "engine/net/testing/TestFrames.h"
#include "engine/net/testing/TestWebSocketServer.h"

namespace engine {
namespace {

using Kind = WebSocketConnection::MessageKind;

// What the connection reported, in order, from its own thread.
class Recorder {
public:
    WebSocketConnection::Handlers Handlers() {
        return {[this] { Add("open"); },
                [this](Kind kind, std::vector<uint8_t> data) {
                    Add(std::string(kind == Kind::Text ? "text:" : "binary:") + std::string(data.begin(), data.end()));
                },
                [this](uint16_t code, std::string reason) { Add("closed:" + std::to_string(code) + ":" + reason); },
                [this](std::string error, uint16_t code) {
                    // Add takes and releases the same mutex, which is not recursive, so the lock
                    // for the error text is taken only after it returns.
                    Add("failed:" + std::to_string(code));
                    std::lock_guard lock(mutex_);
                    lastError_ = error;
                }};
    }
    bool WaitFor(size_t count) {
        return TestFrames::WaitUntil([&] {
            std::lock_guard lock(mutex_);
            return events_.size() >= count;
        });
    }
    // Returns a copy made under the lock, so a test can examine it while the I/O thread goes on
    // adding.
    std::vector<std::string> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::string lastError() const {
        std::lock_guard lock(mutex_);
        return lastError_;
    }

private:
    void Add(std::string e) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(e));
    }
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    std::string lastError_;
};

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class WebSocketConnectionTest : public ::testing::TestWithParam<bool> {
protected:
    WebSocketConnectionTest() {
        // The parameter selects TLS. For ws the certificate stays null and the server is created
        // without one.
        if (GetParam()) {
            certificate_ = std::make_unique<TestCertificate>(std::vector<std::string>{"127.0.0.1"});
            CertificatePolicy::AddTrustedRoot(certificate_->pem());
        }
        server_ = std::make_unique<TestWebSocketServer>(certificate_.get());
    }
    ~WebSocketConnectionTest() override {
        // The connection goes first, so stopping the server cannot reach the recorder as a
        // failure, and the policy is reset once neither side uses it.
        connection_.Dispose();
        server_.reset();
        Seam<CertificatePolicy::State>::Reset();
    }
    // Connects and waits for the first event. That event can also be a failure, so it is compared
    // with "open" and the recorded error is shown. The ASSERT macros need a function returning
    // void.
    void Open(WebSocketConnection::Options options = {}) {
        std::string error;
        ASSERT_TRUE(connection_.Connect(server_->Url(), options, error)) << error;
        ASSERT_TRUE(recorder_.WaitFor(1));
        ASSERT_EQ(recorder_.events().front(), "open") << recorder_.lastError();
    }

    std::unique_ptr<TestCertificate> certificate_;
    std::unique_ptr<TestWebSocketServer> server_;
    Recorder recorder_;
    // Declared last and so destroyed first: its handlers point into recorder_, which must outlive
    // it.
    WebSocketConnection connection_{recorder_.Handlers()};
};

TEST_P(WebSocketConnectionTest, EchoesTextAndBinaryAndJoinsFragments) {
    WebSocketConnection::Options options;
    options.subProtocols = {"chat", "", "v2"};
    Open(options);
    EXPECT_TRUE(connection_.IsOpen());
    // The empty name is left out of the header instead of producing an empty list item.
    EXPECT_EQ(server_->lastProtocols(), "chat, v2");
    connection_.Send(Kind::Text, Bytes("hello"));
    connection_.Send(Kind::Binary, Bytes(std::string("\x00\x01\x02", 3)));
    connection_.Send(Kind::Text, Bytes("fragments:one two three four"));
    // Four events are "open" and one reply for each of the three sends. The fragmented reply must
    // count once, as a single joined message.
    ASSERT_TRUE(recorder_.WaitFor(4));
    EXPECT_EQ(recorder_.events(), (std::vector<std::string>{"open", "text:hello", std::string("binary:\x00\x01\x02", 10),
                                                            "text:one two three four"}));
}

TEST_P(WebSocketConnectionTest, AServerCloseReportsItsCodeAndReason) {
    Open();
    connection_.Send(Kind::Text, Bytes("close:1001:bye"));
    ASSERT_TRUE(recorder_.WaitFor(2));
    EXPECT_EQ(recorder_.events().back(), "closed:1001:bye");
    // The session clears its open flag before calling the closed handler, so once the event is
    // recorded this cannot still be true.
    EXPECT_FALSE(connection_.IsOpen());
}

TEST_P(WebSocketConnectionTest, AMessageOverTheLimitFailsAndClosesWith1009) {
    WebSocketConnection::Options options;
    options.maxMessageBytes = 1000;
    Open(options);
    // A reply just under the limit of 1000 must arrive as a normal message; the next one, well
    // above it, must end the connection.
    connection_.Send(Kind::Text, Bytes("big:999"));
    ASSERT_TRUE(recorder_.WaitFor(2));
    connection_.Send(Kind::Text, Bytes("big:5000"));
    ASSERT_TRUE(recorder_.WaitFor(3));
    EXPECT_EQ(recorder_.events()[2], "failed:1009") << recorder_.lastError();
    // The failure is reported before the close frame goes out, so the server's view is polled
    // separately.
    EXPECT_TRUE(TestFrames::WaitUntil([&] { return server_->lastClientCloseCode() == 1009; }));
}

TEST_P(WebSocketConnectionTest, ALocalCloseRunsTheHandshakeAndDisposeIsSilent) {
    Open();
    // A plain bool is enough: the I/O thread writes it before recording the close, and the
    // recorder's mutex makes that write visible to the test after WaitFor.
    bool sent = false;
    connection_.Send(Kind::Text, Bytes("silent"), [&](bool ok) { sent = ok; });
    // Queued behind the message, so the message is written first and its callback has run by the
    // time the close is reported.
    connection_.Close(1000, "done");
    ASSERT_TRUE(recorder_.WaitFor(2));
    EXPECT_TRUE(sent);
    // The server answers with the code; the reason is its own (none).
    EXPECT_EQ(recorder_.events().back(), "closed:1000:") << recorder_.lastError();
    EXPECT_TRUE(TestFrames::WaitUntil([&] { return server_->lastClientCloseCode() == 1000; }));
    connection_.Dispose();
    // The second call must do nothing, and neither call may add an event to the two already
    // recorded.
    connection_.Dispose();
    EXPECT_EQ(recorder_.events().size(), 2u);
}

TEST_P(WebSocketConnectionTest, ADisposedConnectionReportsNothingMore) {
    Open();
    connection_.Send(Kind::Text, Bytes("silent"));
    connection_.Dispose();
    // Counted after Dispose has joined the I/O thread, so no handler is still running that could
    // add to it.
    const size_t seen = recorder_.events().size();
    // For a live connection, losing the server would be reported; a disposed one must stay silent.
    server_->Stop();
    EXPECT_EQ(recorder_.events().size(), seen);
}

// The name generator makes the cases end in /ws and /wss, so a failure shows which transport it
// belongs to.
INSTANTIATE_TEST_SUITE_P(PlainAndTls, WebSocketConnectionTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "wss" : "ws"; });

TEST(WebSocketConnection, RefusesBadAddressesAndUnreachableServers) {
    Recorder recorder;
    // In order: a wrong scheme, an empty host, a port that is not a number, and user information
    // before the host.
    for (const std::string bad : {"http://127.0.0.1/", "ws://", "ws://host:port/", "ws://user@host/"}) {
        WebSocketConnection c(recorder.Handlers());
        std::string error;
        // Refusal comes back from the call itself and records nothing, so the shared recorder is
        // still empty when the unreachable server is tried below.
        EXPECT_FALSE(c.Connect(bad, {}, error)) << bad;
        EXPECT_NE(error.find("Invalid address"), std::string::npos) << bad;
    }
    TestWebSocketServer server;
    const std::string url = server.Url();
    // The address is read before the server stops, so it is well formed but nobody listens there:
    // Connect returns true and the failure arrives later through the handler.
    server.Stop();
    WebSocketConnection c(recorder.Handlers());
    std::string error;
    ASSERT_TRUE(c.Connect(url, {}, error));
    ASSERT_TRUE(recorder.WaitFor(1));
    EXPECT_EQ(recorder.events().front(), "failed:1006");
}

TEST(WebSocketConnection, AnUntrustedCertificateFailsUnlessTheInstalledCheckAccepts) {
    const TestCertificate certificate({"127.0.0.1"});
    TestWebSocketServer server(&certificate);
    {
        Recorder recorder;
        WebSocketConnection c(recorder.Handlers());
        std::string error;
        ASSERT_TRUE(c.Connect(server.Url(), {}, error));
        ASSERT_TRUE(recorder.WaitFor(1));
        // Without a trusted root or an installed check the TLS handshake fails, which is reported
        // with the general code 1006.
        EXPECT_EQ(recorder.events().front(), "failed:1006");
    }
    std::atomic<int> asked{0};
    const std::string key = certificate.publicKeyHex();
    CertificatePolicy::SetServerCertificateValidationCallback(
        [&](const void*, const X509Certificate& cert, const X509Chain&, SslPolicyErrors errors) {
            ++asked;
            // Accepts only a chain error on exactly this public key, so the test also proves that
            // the check receives the right certificate and error flags.
            return HasFlag(errors, SslPolicyErrors::RemoteCertificateChainErrors) && cert.GetPublicKeyString() == key;
        });
    Recorder recorder;
    WebSocketConnection c(recorder.Handlers());
    std::string error;
    ASSERT_TRUE(c.Connect(server.Url(), {}, error));
    ASSERT_TRUE(recorder.WaitFor(1));
    EXPECT_EQ(recorder.events().front(), "open");
    // At least once, because the check may be asked more than once during a single handshake.
    EXPECT_GE(asked.load(), 1);
    // Ends the I/O thread before the check is removed and before the locals it refers to, asked
    // and key, go out of scope.
    c.Dispose();
    Seam<CertificatePolicy::State>::Reset();
}

} // namespace
} // namespace engine
