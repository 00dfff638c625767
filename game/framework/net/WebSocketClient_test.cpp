/*
 * Runs the client, through WebSocketUtil, against a test server, once plain and once over TLS.
 * Events are written to seen as short strings in the order Pump delivers them. Two kinds of
 * waiting are mixed: Until steps short frames while network traffic arrives, and Pass jumps game
 * time to reach the 20-second delays. The connection tests therefore wait for the open event
 * before they send or start a timer. The last test checks the event records alone, with no
 * connection.
 */
#include "game/framework/net/WebSocketClient.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/core/Time.h"
#include "engine/net/CertificatePolicy.h"
#include "engine/net/testing/TestCertificate.h"
#include "engine/net/testing/TestFrames.h"
#include "engine/net/testing/TestWebSocketServer.h"
#include "game/framework/net/WebSocketUtil.h"

namespace game {
namespace {

// A client registered with the pump, its events written down as they reach the main thread.
class WebSocketClientTest : public ::testing::TestWithParam<bool> {
protected:
    WebSocketClientTest() {
        // Pass puts up to 30 s into one frame; a lower cap would cut that short and the 20-second
        // steps would not come due.
        engine::Time::SetMaximumDeltaTime(30.0f);
        if (GetParam()) {
            certificate_ = std::make_unique<engine::TestCertificate>(std::vector<std::string>{"127.0.0.1"});
            engine::CertificatePolicy::AddTrustedRoot(certificate_->pem());
        }
        // The server gets a raw pointer, null for the plain run, so certificate_ has to outlive
        // it.
        server_ = std::make_unique<engine::TestWebSocketServer>(certificate_.get());
    }
    ~WebSocketClientTest() override {
        // The handlers capture this fixture, so the clients go before seen and closes do. The
        // certificate policy and the frame cap are global and are put back for later tests.
        WebSocketUtil::DestroySelf();
        server_.reset();
        engine::Seam<engine::CertificatePolicy::State>::Reset();
        engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
    }

    WebSocketClient& Connect(const std::string& path = "/") {
        url_ = server_->Url(path);
        WebSocketUtil::Instance()->Connect(
            url_,
            [this](WebSocketClient&, const MessageEventArgs& e) { seen.push_back("message:" + e.Data()); },
            [this](WebSocketClient&, const ErrorEventArgs&) { seen.push_back("error"); },
            [this](WebSocketClient&, const OpenEventArgs&) { seen.push_back("open"); },
            [this](WebSocketClient&, const CloseEventArgs& e) {
                seen.push_back("close:" + std::to_string(e.Code) + ":" + e.Reason.value_or(""));
                closes.push_back(e);
            });
        return *WebSocketUtil::Instance()->Find(url_);
    }
    // Short frames until the events reach the count (they come from another thread).
    bool Until(size_t count) {
        return engine::TestFrames::StepUntil(player_, [&] { return seen.size() >= count; });
    }
    // Game time passes in one frame; the events it causes are pumped on the next.
    void Pass(float seconds) {
        player_.Step(seconds);
        player_.Step(0.0);
    }

    engine::Player player_;
    std::unique_ptr<engine::TestCertificate> certificate_;
    std::unique_ptr<engine::TestWebSocketServer> server_;
    std::string url_;
    std::vector<std::string> seen;
    std::vector<CloseEventArgs> closes;
};

TEST_P(WebSocketClientTest, MessagesArriveWholeOnTheMainThreadAndCloseCodesReadAsTheirStatus) {
    WebSocketClient& client = Connect();
    ASSERT_TRUE(Until(1));
    EXPECT_TRUE(client.m_IsOpening());
    // The part before the first colon is an order to the test server: here to send the rest back
    // in pieces, below to close with the given code and reason.
    client.SendAsync(std::string("fragments:joined from three frames"));
    ASSERT_TRUE(Until(2));
    EXPECT_EQ(seen[1], "message:joined from three frames");
    client.SendAsync(std::string("close:1001:bye"));
    ASSERT_TRUE(Until(3));
    EXPECT_EQ(seen[2], "close:1001:bye");
    EXPECT_EQ(closes.back().StatusCode(), WebSocketCloseCode::Away);
    EXPECT_FALSE(client.HasSocket());
    // A server close is no failure: nothing reconnects.
    Pass(25.0f);
    // 50 s in all, well past the 20-second delay: a reconnect would show as a second connection.
    Pass(25.0f);
    EXPECT_EQ(server_->connections(), 1);

    // The address is already registered, so the same client reconnects after its delay. Its first
    // handlers stay in place, which is why the open still lands in seen.
    WebSocketUtil::Instance()->Connect(url_, {}, {}, {}, {});
    Pass(25.0f);
    ASSERT_TRUE(Until(4));
    EXPECT_EQ(seen[3], "open");
    client.SendAsync(std::string("close:4000:custom"));
    ASSERT_TRUE(Until(5));
    // Code keeps the raw number even where StatusCode has no name for it.
    EXPECT_EQ(closes.back().Code, 4000);
    EXPECT_EQ(closes.back().StatusCode(), WebSocketCloseCode::Unknown);
}

TEST_P(WebSocketClientTest, AnOversizeMessageIsAnErrorAndClosesWith1009) {
    WebSocketClient& client = Connect();
    ASSERT_TRUE(Until(1));
    // Asks for 1,048,577 bytes, one more than the limit of 1 << 20.
    client.SendAsync("big:" + std::to_string(WebSocketClient::MAX_MESSAGE_BYTES + 1));
    ASSERT_TRUE(Until(3));
    EXPECT_EQ(seen[1], "error");
    EXPECT_EQ(closes.back().Code, 1009);
    EXPECT_EQ(closes.back().StatusCode(), WebSocketCloseCode::TooBig);
}

TEST_P(WebSocketClientTest, WithoutAHeartbeatAnswerTheConnectionDropsAndComesBackAfterItsDelay) {
    WebSocketClient& client = Connect("/quiet");
    ASSERT_TRUE(Until(1));
    // Game time from here: the ping goes at 20 s, the connection still stands at 39 s and is
    // dropped at 40 s, one connection is still counted at 59 s, and the second is made at 60 s.
    client.HeartCheck();
    Pass(20.0f);
    // The ping went out; the server keeps quiet.
    EXPECT_TRUE(engine::TestFrames::WaitUntil([&] { return server_->messages() == 1; }));
    Pass(19.0f);
    EXPECT_TRUE(client.HasSocket());
    Pass(1.0f);
    EXPECT_FALSE(client.HasSocket());
    EXPECT_EQ(seen, (std::vector<std::string>{"open", "error", "close:1006:The server did not answer the heartbeat"}));
    // The queued reconnect request has already been pumped, so the delay is running.
    EXPECT_TRUE(client.m_LockReconnect());
    Pass(19.0f);
    EXPECT_EQ(server_->connections(), 1);
    Pass(1.0f);
    ASSERT_TRUE(Until(4));
    EXPECT_EQ(seen[3], "open");
    EXPECT_EQ(server_->connections(), 2);
    EXPECT_FALSE(client.m_LockReconnect());
}

TEST_P(WebSocketClientTest, HeartCheckInTimeKeepsTheConnection) {
    WebSocketClient& client = Connect("/quiet");
    ASSERT_TRUE(Until(1));
    for (int i = 0; i < 4; ++i) {
        // Each round lasts 30 s: the ping goes out unanswered, but the next HeartCheck cancels the
        // drop before its own 20 s are over.
        client.HeartCheck();
        Pass(30.0f);
    }
    EXPECT_TRUE(client.HasSocket());
    EXPECT_EQ(seen, std::vector<std::string>{"open"});
}

TEST_P(WebSocketClientTest, StartingTheHeartbeatTwiceRunsOne) {
    WebSocketClient& client = Connect("/quiet");
    ASSERT_TRUE(Until(1));
    client.StartPing();
    client.StartPing();
    Pass(20.0f);
    Pass(20.0f);
    EXPECT_TRUE(engine::TestFrames::WaitUntil([&] { return server_->messages() >= 2; }));
    // Two periods give two pings; a second heartbeat left running would have made four.
    EXPECT_EQ(server_->messages(), 2);
}

TEST_P(WebSocketClientTest, ALocalCloseEndsTheConnectionWithoutReconnecting) {
    WebSocketClient& client = Connect();
    ASSERT_TRUE(Until(1));
    client.CloseAsync();
    ASSERT_TRUE(Until(2));
    // The reason is empty, so nothing follows the last colon.
    EXPECT_EQ(seen[1], "close:1000:");
    EXPECT_TRUE(engine::TestFrames::WaitUntil([&] { return server_->lastClientCloseCode() == 1000; }));
    Pass(25.0f);
    Pass(25.0f);
    EXPECT_EQ(server_->connections(), 1);
    EXPECT_FALSE(client.m_LockReconnect());
    // Sends on a closed connection are dropped.
    client.SendAsync(std::string("late"));
    Pass(1.0f);
    // Still the open and the close: the dropped send raises no error event either.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_P(WebSocketClientTest, ASecondConnectWhileConnectedIsBusyAndTheSameAddressKeepsOneClient) {
    WebSocketClient& client = Connect();
    ASSERT_TRUE(Until(1));
    client.ConnectAsync();
    // The refused attempt adds an error and leaves the first connection as it was.
    ASSERT_TRUE(Until(2));
    EXPECT_EQ(seen[1], "error");
    // Connect again: the same client, reconnected 20 seconds later.
    WebSocketUtil::Instance()->Connect(url_, {}, {}, {}, {});
    EXPECT_EQ(WebSocketUtil::Instance()->m_Sockets.size(), 1u);
    Pass(19.0f);
    EXPECT_EQ(server_->connections(), 1);
    Pass(1.0f);
    ASSERT_TRUE(Until(3));
    // The open follows the error directly: replacing a connection that still stands reports no
    // close.
    EXPECT_EQ(seen[2], "open");
    EXPECT_EQ(server_->connections(), 2);
}

TEST_P(WebSocketClientTest, AClientGoesAwayWithItsThreadAndReportsNothingAfter) {
    WebSocketClient& client = Connect();
    ASSERT_TRUE(Until(1));
    // Leaves sends queued or under way, so the client is destroyed while completions may still be
    // due.
    for (int i = 0; i < 20; ++i)
        client.SendAsync(std::string("message ") + std::to_string(i));
    WebSocketUtil::DestroySelf();
    server_->Stop();
    // Counted after the client and the server are gone; one more frame must add nothing.
    const size_t count = seen.size();
    player_.Step(0.1);
    EXPECT_EQ(seen.size(), count);
}

TEST(WebSocketEvents, RecordsAndTheirTextForms) {
    EXPECT_EQ(WebsocketMessagePingData{}.ToJson(), R"({"type":"pong"})");
    EXPECT_EQ(WebsocketMessageData{}.ToJson(), R"({"type":"","room_id":"","user_id":"","client_id":"",)"
                                               R"("client_name":"","to_client_id":"all","content":"all","time":""})");
    // Either form can be read as the other: bytes as text here, text as bytes below.
    const MessageEventArgs fromBytes(WebSocketOpcode::Binary, std::vector<uint8_t>{'h', 'i'});
    EXPECT_EQ(fromBytes.Data(), "hi");
    EXPECT_TRUE(fromBytes.IsBinary());
    const MessageEventArgs fromText(WebSocketOpcode::Text, std::string("ok"));
    EXPECT_EQ(fromText.RawData(), (std::vector<uint8_t>{'o', 'k'}));
    EXPECT_TRUE(fromText.IsText());
    EXPECT_EQ(CloseEventArgs(1001, "bye").StatusCode(), WebSocketCloseCode::Away);
    EXPECT_EQ(CloseEventArgs(4000).StatusCode(), WebSocketCloseCode::Unknown);
    EXPECT_EQ(CloseEventArgs(1015).StatusCode(), WebSocketCloseCode::TlsHandshakeFailure);
    // A code with no enumerator of its own gives Unknown, whether it is 1012 or 4000.
    EXPECT_EQ(CloseEventArgs(1012).StatusCode(), WebSocketCloseCode::Unknown);
}

// The parameter picks TLS: false runs as "ws", true as "wss".
INSTANTIATE_TEST_SUITE_P(PlainAndTls, WebSocketClientTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "wss" : "ws"; });

} // namespace
} // namespace game
