/*
 * Runs a WebSocket server on blocking calls: one thread accepts connections and each connection
 * gets a session thread that runs Serve until its stream fails or closes. The constructor is
 * already listening when it returns, so Url() can be used at once. Sessions report through atomic
 * counters and, under the Impl mutex, the offered sub-protocols. Stop() ends the accepting thread
 * first, so the list of sessions can no longer grow, then shuts the sockets down to unblock the
 * sessions and joins them.
 */
#include "engine/net/testing/TestWebSocketServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/ssl.h>

#include "engine/net/testing/TestCertificate.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

} // namespace

// State shared by the accepting thread, the sessions and the caller. The mutex guards sessions,
// sockets and protocols; stopping is atomic because the accepting thread reads it without the
// lock.
struct TestWebSocketServer::Impl {
    asio::io_context ioc;
    tcp::acceptor acceptor{ioc};
    std::unique_ptr<asio::ssl::context> tls;
    std::thread acceptThread;
    std::mutex mutex;
    std::vector<std::thread> sessions;
    // Shared with the session threads, so Stop() can shut down a connection that a session is
    // blocked on.
    std::vector<std::shared_ptr<tcp::socket>> sockets;
    std::string protocols;
    std::atomic<bool> stopping{false};
    uint16_t port = 0;
};

namespace {

// Handles one connection, over either a plain socket or a TLS stream whose handshake is done. It
// returns on the first stream error, which ends the session thread.
template <class Stream>
void Serve(Stream& ws, TestWebSocketServer::Impl& impl, std::atomic<int32_t>& messages,
           std::atomic<int32_t>& lastClose) {
    ws.set_option(websocket::stream_base::decorator([](websocket::response_type& res) {
        res.set(beast::http::field::server, "hexisle-test");
    }));
    beast::http::request<beast::http::string_body> req;
    beast::flat_buffer buffer;
    beast::error_code ec;
    // The upgrade request is read by hand, ahead of accept(), so that its sub-protocol header and
    // path can be inspected.
    beast::http::read(ws.next_layer(), buffer, req, ec);
    if (ec) return;
    {
        std::lock_guard lock(impl.mutex);
        impl.protocols = std::string(req[beast::http::field::sec_websocket_protocol]);
    }
    // On the path /quiet nothing is echoed: a client's pings go unanswered.
    const bool quiet = req.target() == "/quiet";
    // The request has already been consumed from the stream, so it is handed over here for the
    // handshake reply.
    ws.accept(req, ec);
    if (ec) return;
    for (;;) {
        beast::flat_buffer message;
        ws.read(message, ec);
        if (ec) {
            // Only a completed closing handshake carries a code to record; a dropped connection
            // leaves the previous value in place.
            if (ec == websocket::error::closed) lastClose = static_cast<int32_t>(ws.reason().code);
            return;
        }
        ++messages;
        const std::string text = beast::buffers_to_string(message.data());
        const bool isText = ws.got_text();
        if (isText && text.rfind("fragments:", 0) == 0) {
            // 10 is the length of "fragments:". The last piece takes the remainder: a body of 8
            // bytes goes out as 2, 2 and 4. Only the final write sets the flag that ends the
            // message.
            const std::string body = text.substr(10);
            const size_t third = body.size() / 3;
            ws.text(true);
            ws.write_some(false, asio::buffer(body.data(), third), ec);
            ws.write_some(false, asio::buffer(body.data() + third, third), ec);
            ws.write_some(true, asio::buffer(body.data() + 2 * third, body.size() - 2 * third), ec);
        } else if (isText && text.rfind("close:", 0) == 0) {
            // The search starts after "close:". For "close:4001:bye" the second colon is at 10,
            // giving code 4001 and reason "bye". Without a second colon the length is huge, substr
            // stops at the end of the text, and the reason stays empty.
            const size_t colon = text.find(':', 6);
            const auto code = static_cast<uint16_t>(std::stoi(text.substr(6, colon - 6)));
            const std::string reason = colon == std::string::npos ? std::string() : text.substr(colon + 1);
            ws.close(websocket::close_reason(static_cast<websocket::close_code>(code), reason), ec);
            // Drain until the client's answer to the close arrives.
            beast::flat_buffer rest;
            while (!ec)
                ws.read(rest, ec);
            return;
        } else if (isText && text.rfind("big:", 0) == 0) {
            const std::string big(static_cast<size_t>(std::stoul(text.substr(4))), 'x');
            ws.text(true);
            ws.write(asio::buffer(big), ec);
        } else if (isText && text == "silent") {
            // The message has already been counted, so a test can see that it arrived although no
            // reply comes.
            continue;
        } else if (!quiet) {
            // The echo keeps the text or binary kind of the message received.
            ws.text(isText);
            ws.write(message.data(), ec);
        }
        if (ec) return;
    }
}

} // namespace

TestWebSocketServer::TestWebSocketServer(const TestCertificate* certificate) : impl_(std::make_unique<Impl>()) {
    if (certificate != nullptr) {
        impl_->tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
        // OpenSSL takes its own references to the certificate and key, so the TestCertificate need
        // not outlive this constructor.
        SSL_CTX_use_certificate(impl_->tls->native_handle(), certificate->certificate());
        SSL_CTX_use_PrivateKey(impl_->tls->native_handle(), certificate->key());
    }
    // Port 0 lets the system choose a free port; the real one is read back after binding.
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.set_option(asio::socket_base::reuse_address(true));
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
    impl_->port = impl_->acceptor.local_endpoint().port();
    impl_->acceptThread = std::thread([this] {
        for (;;) {
            auto socket = std::make_shared<tcp::socket>(impl_->ioc);
            beast::error_code ec;
            impl_->acceptor.accept(*socket, ec);
            // Checked before counting, so the connection Stop() makes to wake this thread does not
            // show up in connections().
            if (ec || impl_->stopping) return;
            ++connections_;
            std::lock_guard lock(impl_->mutex);
            impl_->sockets.push_back(socket);
            // The captured pointer keeps the socket alive for the whole session, since the streams
            // below hold only a reference to it.
            impl_->sessions.emplace_back([this, socket] {
                if (impl_->tls) {
                    websocket::stream<beast::ssl_stream<tcp::socket&>> ws(*socket, *impl_->tls);
                    beast::error_code ec2;
                    ws.next_layer().handshake(asio::ssl::stream_base::server, ec2);
                    if (!ec2) Serve(ws, *impl_, messages_, lastClientClose_);
                } else {
                    websocket::stream<tcp::socket&> ws(*socket);
                    Serve(ws, *impl_, messages_, lastClientClose_);
                }
            });
        }
    });
}

TestWebSocketServer::~TestWebSocketServer() {
    Stop();
}

void TestWebSocketServer::Stop() {
    // The first caller does the shutdown; later calls, such as the destructor's after an explicit
    // Stop(), return at once.
    if (impl_->stopping.exchange(true)) return;
    beast::error_code ec;
    impl_->acceptor.close(ec);
    // Wake the accepting thread with a connection of our own.
    {
        tcp::socket poke(impl_->ioc);
        poke.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), impl_->port), ec);
    }
    if (impl_->acceptThread.joinable()) impl_->acceptThread.join();
    std::vector<std::thread> sessions;
    {
        std::lock_guard lock(impl_->mutex);
        for (const auto& socket : impl_->sockets) {
            // Ends reads that sessions are blocked in; they see an error and return.
            socket->shutdown(tcp::socket::shutdown_both, ec);
            socket->close(ec);
        }
        // The threads are moved out so they can be joined without the lock: Serve takes the same
        // mutex, and joining while holding it could deadlock.
        sessions.swap(impl_->sessions);
    }
    for (std::thread& t : sessions)
        if (t.joinable()) t.join();
}

std::string TestWebSocketServer::Url(const std::string& path) const {
    return std::string(impl_->tls ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(impl_->port) + path;
}

std::string TestWebSocketServer::lastProtocols() const {
    // A session may be writing the string, so it is copied under the lock.
    std::lock_guard lock(impl_->mutex);
    return impl_->protocols;
}

} // namespace engine
