/*
 * Runs a WebSocket client on Boost.Beast: a Session owns one io_context, its thread and either a
 * plain or a TLS stream. Start parses the address, then each step starts the next on that thread:
 * Resolve, ConnectTo, SecureThenUpgrade, Upgrade, and from there a Read loop beside a queue
 * drained by WriteNext and OnWritten. Other threads post work, read two atomics, or join in
 * Dispose; stream, buffer and queue belong to the I/O thread until it is joined. A connection ends
 * in Closed, Fail or TooBig, and Closed and Fail stay silent once an end was reported.
 */
#include "engine/net/WebSocketConnection.h"

#include <atomic>
#include <deque>
#include <optional>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <openssl/err.h>

#include "engine/net/CertificatePolicy.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

using PlainStream = websocket::stream<beast::tcp_stream>;
using SecureStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

constexpr uint16_t kAbnormal = 1006;
constexpr uint16_t kTooBig = 1009;
// The most one read may add to the buffer, and so the most by which a message can pass the limit
// before OnRead notices.
constexpr size_t kReadChunk = 8192;

struct Address {
    bool secure = false;
    std::string host;
    std::string port;
    std::string target;
};

// ws://host[:port][/path] or wss://...; IPv6 hosts in brackets.
std::optional<Address> ParseAddress(const std::string& url, std::string& error) {
    Address a;
    std::string rest;
    if (url.rfind("ws://", 0) == 0) {
        rest = url.substr(5);
    } else if (url.rfind("wss://", 0) == 0) {
        a.secure = true;
        rest = url.substr(6);
    } else {
        error = "Invalid address: a WebSocket address starts with ws:// or wss://";
        return std::nullopt;
    }
    const size_t slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    // Without a slash the whole rest is the authority and the target is "/". With one, the target
    // keeps its slash: "host:81/chat" gives "host:81" and "/chat".
    a.target = slash == std::string::npos ? "/" : rest.substr(slash);
    size_t portAt = std::string::npos;
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string::npos) {
            error = "Invalid address: unclosed IPv6 host";
            return std::nullopt;
        }
        // The brackets are stripped and only a colon right after them starts a port. For
        // "[::1]:8443" the bracket closes at 4, so the host is "::1" and the port begins after
        // index 5.
        a.host = authority.substr(1, close - 1);
        if (close + 1 < authority.size() && authority[close + 1] == ':') portAt = close + 1;
    } else {
        portAt = authority.rfind(':');
        a.host = authority.substr(0, portAt);
    }
    a.port = portAt == std::string::npos ? (a.secure ? "443" : "80") : authority.substr(portAt + 1);
    if (a.host.empty() || a.port.empty() || a.port.find_first_not_of("0123456789") != std::string::npos ||
        authority.find('@') != std::string::npos) {
        error = "Invalid address: " + url;
        return std::nullopt;
    }
    return a;
}

} // namespace

// The part that lives on the I/O thread. It is held by shared pointers because callbacks still
// outstanding must find it alive even after the owning connection is gone.
class WebSocketConnection::Session : public std::enable_shared_from_this<Session> {
public:
    // One queue entry, either a message (kind, data) or a close (code, reason). Both share the
    // queue, so a close waits for the messages sent before it.
    struct Pending {
        bool close = false;
        MessageKind kind = MessageKind::Text;
        std::vector<uint8_t> data;
        uint16_t code = 1000;
        std::string reason;
        std::function<void(bool)> done;
    };

    explicit Session(Handlers handlers) : handlers_(std::move(handlers)) {}

    ~Session() {
        // The thread's own lambda can hold the last reference, so this may run on that very
        // thread, which cannot join itself; destroying a joinable std::thread would terminate the
        // program.
        if (thread_.joinable()) thread_.detach();
    }

    bool Start(const std::string& url, const Options& options, std::string& error) {
        const std::optional<Address> address = ParseAddress(url, error);
        // Leaves before any thread exists, so a refused address has nothing to stop and nothing to
        // report.
        if (!address) return false;
        address_ = *address;
        if (address_.secure) {
            tls_.emplace(ssl::context::tls_client);
            // The host and sender are filled in before the policy receives the context, and the
            // context is set up before the stream is built on it.
            checkContext_.host = address_.host;
            checkContext_.sender = this;
            CertificatePolicy::ApplyToContext(tls_->native_handle(), checkContext_);
            secure_ = std::make_unique<SecureStream>(ioc_, *tls_);
        } else {
            plain_ = std::make_unique<PlainStream>(ioc_);
        }
        maxMessageBytes_ = options.maxMessageBytes;
        WithStream([&](auto& ws) {
            // The limit is held by the reads themselves (TooBig), so the close it leads to is ours.
            ws.read_message_max(0);
            std::string protocols;
            for (const std::string& p : options.subProtocols) {
                // Empty names are skipped, so {"chat", "", "v2"} becomes "chat, v2"; with no name
                // left the header is not sent.
                if (p.empty()) continue;
                if (!protocols.empty()) protocols += ", ";
                protocols += p;
            }
            if (!protocols.empty()) {
                // The decorator runs later, when the upgrade request is built, so it holds its own
                // copy of the string.
                ws.set_option(websocket::stream_base::decorator([protocols](websocket::request_type& req) {
                    req.set(beast::http::field::sec_websocket_protocol, protocols);
                }));
            }
        });
        auto self = shared_from_this();
        // The work guard already exists, so run() cannot return for lack of work before Resolve is
        // posted below.
        thread_ = std::thread([self] { self->ioc_.run(); });
        asio::post(ioc_, [self] { self->Resolve(); });
        return true;
    }

    // Callable from any thread: the entry joins the queue on the I/O thread. Before the upgrade is
    // finished WriteNext leaves it there, and Upgrade starts the queue once the connection is
    // open.
    void Send(Pending pending) {
        auto self = shared_from_this();
        asio::post(ioc_, [self, pending = std::move(pending)]() mutable {
            self->queue_.push_back(std::move(pending));
            self->WriteNext();
        });
    }

    void Dispose() {
        // The flag is raised before anything else, so Report is already silent when the posted
        // work drops the queue: done callbacks still waiting are not called. A second call returns
        // here.
        if (disposed_.exchange(true)) return;
        auto self = shared_from_this();
        // Closing the socket makes an outstanding read or write complete with an error, and giving
        // up the work guard then lets run() return so the join can end.
        asio::post(ioc_, [self] {
            self->resolver_.cancel();
            self->WithStream([](auto& ws) {
                beast::error_code ignored;
                beast::get_lowest_layer(ws).socket().close(ignored);
            });
            self->DropQueue();
            self->work_.reset();
        });
        if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
        // What the thread left queued (work posted after it ended) holds this session: run it here.
        ioc_.restart();
        ioc_.poll();
    }

    bool IsOpen() const { return open_.load(); }

private:
    // The two stream types differ, so code for both is passed as a generic lambda and compiled for
    // each. Start creates exactly one stream; until then this does nothing.
    template <class F> void WithStream(F&& f) {
        if (secure_) {
            f(*secure_);
        } else if (plain_) {
            f(*plain_);
        }
    }

    void Resolve() {
        auto self = shared_from_this();
        resolver_.async_resolve(address_.host, address_.port,
                                [self](beast::error_code ec, tcp::resolver::results_type results) {
                                    if (ec) return self->Fail(ec);
                                    self->ConnectTo(results);
                                });
    }

    void ConnectTo(const tcp::resolver::results_type& results) {
        auto self = shared_from_this();
        WithStream([&](auto& ws) {
            // These 30 seconds also cover the TLS handshake, since the deadline is not set again
            // until Upgrade.
            beast::get_lowest_layer(ws).expires_after(std::chrono::seconds(30));
            beast::get_lowest_layer(ws).async_connect(results, [self](beast::error_code ec, const tcp::endpoint&) {
                if (ec) return self->Fail(ec);
                self->SecureThenUpgrade();
            });
        });
    }

    void SecureThenUpgrade() {
        auto self = shared_from_this();
        if (!secure_) return Upgrade();
        // Names the host in the TLS greeting (SNI), so a server with several certificates can pick
        // one; it must be set before the handshake starts.
        if (!SSL_set_tlsext_host_name(secure_->next_layer().native_handle(), address_.host.c_str())) {
            return Fail(beast::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()));
        }
        secure_->next_layer().async_handshake(ssl::stream_base::client, [self](beast::error_code ec) {
            if (ec) return self->Fail(ec);
            self->Upgrade();
        });
    }

    void Upgrade() {
        auto self = shared_from_this();
        WithStream([&](auto& ws) {
            // The upgrade has the connect's time limit; an open connection has none (no timer may
            // outlive a disposed socket and hold its thread).
            beast::get_lowest_layer(ws).expires_after(std::chrono::seconds(30));
            const std::string host = address_.host + ":" + address_.port;
            ws.async_handshake(host, address_.target, [self](beast::error_code ec) {
                self->WithStream([](auto& opened) { beast::get_lowest_layer(opened).expires_never(); });
                if (ec) return self->Fail(ec);
                // Set before the opened handler runs, so IsOpen is already true inside it, and
                // before WriteNext, which does nothing while the connection is not open.
                self->open_ = true;
                self->Report([&] {
                    if (self->handlers_.opened) self->handlers_.opened();
                });
                self->Read();
                self->WriteNext();
            });
        });
    }

    // Reads a message in pieces, so the limit is held before the bytes are kept.
    void Read() {
        auto self = shared_from_this();
        WithStream([&](auto& ws) {
            ws.async_read_some(buffer_, kReadChunk, [self](beast::error_code ec, size_t) { self->OnRead(ec); });
        });
    }

    void OnRead(beast::error_code ec) {
        // Checked ahead of closing_, because a closing handshake that finished is an orderly end
        // whichever side began it.
        if (ec == websocket::error::closed) return Closed();
        // A local close ends the read it overlaps; its completion reports the close.
        if (ec && closing_) return;
        if (ec) return Fail(ec);
        // The limit itself is allowed: with 1000, a message of 1000 bytes passes and 1001 fails.
        // It is tested after each piece, so an endless fragmented message is stopped early.
        if (buffer_.size() > maxMessageBytes_) return TooBig();
        bool done = true;
        bool text = true;
        WithStream([&](auto& ws) {
            done = ws.is_message_done();
            text = ws.got_text();
        });
        if (!done) return Read();
        const auto bytes = buffer_.cdata();
        std::vector<uint8_t> data(static_cast<const uint8_t*>(bytes.data()),
                                  static_cast<const uint8_t*>(bytes.data()) + bytes.size());
        // Emptied for the next message; otherwise its bytes would be appended to this one and
        // counted against the limit.
        buffer_.consume(buffer_.size());
        Report([&] {
            if (handlers_.message) handlers_.message(text ? MessageKind::Text : MessageKind::Binary, std::move(data));
        });
        // The next read starts only after the handler returns, so messages are handed over one at
        // a time and a slow handler holds back reading.
        Read();
    }

    // The closing handshake is over, begun by either side: the server's code and reason.
    void Closed() {
        // After a local close both the overlapping read and OnWritten can arrive here; the first
        // one reports.
        if (closeReported_ || failed_) return;
        closeReported_ = true;
        open_ = false;
        websocket::close_reason reason;
        WithStream([&](auto& ws) { reason = ws.reason(); });
        // Sends queued behind the close never go out, so their done callbacks get false, before
        // the closed handler runs.
        DropQueue();
        work_.reset();
        Report([&] {
            if (handlers_.closed)
                handlers_.closed(static_cast<uint16_t>(reason.code), std::string(reason.reason.data(), reason.reason.size()));
        });
    }

    // A message over the limit: reported at once, and the server is told with close code 1009.
    void TooBig() {
        failed_ = true;
        open_ = false;
        DropQueue();
        buffer_.consume(buffer_.size());
        Report([&] {
            if (handlers_.failed)
                handlers_.failed("The message is larger than the limit of " + std::to_string(maxMessageBytes_) +
                                     " bytes",
                                 kTooBig);
        });
        auto self = shared_from_this();
        // Holds the session until the close handshake ends, with or without an error, then closes
        // the socket and lets the thread finish.
        auto teardown = [self](beast::error_code) {
            self->WithStream([](auto& ws) {
                beast::error_code ignored;
                beast::get_lowest_layer(ws).socket().close(ignored);
            });
            self->work_.reset();
        };
        // With a write in flight no close frame is sent; the socket is closed directly.
        if (writing_) return teardown({});
        WithStream([&](auto& ws) { ws.async_close(websocket::close_reason(websocket::close_code::too_big), teardown); });
    }

    void WriteNext() {
        // Beast allows one write at a time, so writing_ stays set until OnWritten. Send, Upgrade
        // and OnWritten all call this freely, and it acts only when there is something to do.
        if (writing_ || !open_ || queue_.empty()) return;
        writing_ = true;
        auto self = shared_from_this();
        // The entry stays at the front during the write because Beast reads its data until
        // completion. Appending to a deque does not move existing elements, so the reference stays
        // valid.
        Pending& next = queue_.front();
        WithStream([&](auto& ws) {
            if (next.close) {
                // Tells OnRead that a read error from now on belongs to this close and is no
                // failure.
                closing_ = true;
                ws.async_close(websocket::close_reason(static_cast<websocket::close_code>(next.code), next.reason),
                               [self](beast::error_code ec) { self->OnWritten(ec); });
                return;
            }
            // The stream keeps this setting between messages, so it is set for each one.
            ws.text(next.kind == MessageKind::Text);
            ws.async_write(asio::buffer(next.data), [self](beast::error_code ec, size_t) { self->OnWritten(ec); });
        });
    }

    void OnWritten(beast::error_code ec) {
        writing_ = false;
        // An ending connection has already dropped the queue, this entry included, and has told
        // its callback; nothing is left to pop.
        if (queue_.empty()) return;
        Pending done = std::move(queue_.front());
        queue_.pop_front();
        // The entry's own callback comes first, then Fail or Closed, so a sender learns the fate
        // of its message before the connection's end is reported.
        if (done.done) Report([&] { done.done(!ec); });
        if (ec) return Fail(ec);
        if (done.close) return Closed();
        WriteNext();
    }

    void Fail(beast::error_code ec) {
        // Closing the socket below makes the other outstanding operation fail as well and come
        // back here; the first error is the one reported.
        if (failed_ || closeReported_) return;
        failed_ = true;
        open_ = false;
        const uint16_t code = ec == websocket::error::message_too_big ? kTooBig : kAbnormal;
        DropQueue();
        WithStream([](auto& ws) {
            beast::error_code ignored;
            beast::get_lowest_layer(ws).socket().close(ignored);
        });
        work_.reset();
        Report([&] {
            if (handlers_.failed) handlers_.failed(ec.message(), code);
        });
    }

    void DropQueue() {
        std::deque<Pending> dropped;
        // The queue is emptied before any callback runs, so the callbacks never see half-dropped
        // entries.
        dropped.swap(queue_);
        for (Pending& p : dropped) {
            if (p.done) Report([&] { p.done(false); });
        }
    }

    // Nothing is reported once the owner has let the connection go.
    template <class F> void Report(F&& f) {
        if (!disposed_.load()) f();
    }

    Handlers handlers_;
    asio::io_context ioc_{1};
    // Keeps run() going while nothing is pending. Each way a connection ends resets it, so the
    // thread stops by itself even before Dispose.
    asio::executor_work_guard<asio::io_context::executor_type> work_ = asio::make_work_guard(ioc_);
    tcp::resolver resolver_{ioc_};
    // Declared before secure_, which refers to it, so that it is destroyed after the stream.
    std::optional<ssl::context> tls_;
    CertificateCheckContext checkContext_;
    std::unique_ptr<PlainStream> plain_;
    std::unique_ptr<SecureStream> secure_;
    beast::flat_buffer buffer_;
    Address address_;
    std::deque<Pending> queue_;
    uint64_t maxMessageBytes_ = 0;
    bool writing_ = false;
    bool failed_ = false;
    bool closing_ = false;
    bool closeReported_ = false;
    // These two flags are atomic because callers read or set them from other threads; the plain
    // flags above are touched only by the session's own work.
    std::atomic<bool> open_{false};
    std::atomic<bool> disposed_{false};
    std::thread thread_;
};

WebSocketConnection::WebSocketConnection(Handlers handlers) : handlers_(std::move(handlers)) {}

WebSocketConnection::~WebSocketConnection() {
    Dispose();
}

bool WebSocketConnection::Connect(const std::string& url, const Options& options, std::string& error) {
    // The session is kept after it ends or is disposed, so an object connects at most once. A
    // refused address stores none, and Connect may then be tried again.
    if (session_) {
        error = "A connection was already started";
        return false;
    }
    auto session = std::make_shared<Session>(handlers_);
    if (!session->Start(url, options, error)) return false;
    session_ = std::move(session);
    return true;
}

void WebSocketConnection::Send(MessageKind kind, std::vector<uint8_t> data, std::function<void(bool ok)> done) {
    if (!session_) {
        // Without a session there is no I/O thread, so this callback runs on the caller's thread,
        // inside the call.
        if (done) done(false);
        return;
    }
    Session::Pending p;
    p.kind = kind;
    p.data = std::move(data);
    p.done = std::move(done);
    session_->Send(std::move(p));
}

void WebSocketConnection::Close(uint16_t code, std::string reason, std::function<void(bool ok)> done) {
    if (!session_) {
        if (done) done(false);
        return;
    }
    Session::Pending p;
    p.close = true;
    p.code = code;
    p.reason = std::move(reason);
    p.done = std::move(done);
    session_->Send(std::move(p));
}

void WebSocketConnection::Dispose() {
    if (session_) session_->Dispose();
}

bool WebSocketConnection::IsOpen() const {
    return session_ && session_->IsOpen();
}

} // namespace engine
