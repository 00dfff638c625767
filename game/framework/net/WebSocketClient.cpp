/*
 * Keeps one WebSocket connection for an owner on the main thread while another thread does the
 * I/O. The connection's handlers queue events in Shared; Pump takes them out in order, calls the
 * owner's handlers and carries out the queued orders to dispose or reconnect. Sends go the other
 * way: they are queued, and a single send task writes them one by one, each completion starting
 * the next. Coroutine steps time the pings, the silence limit and the reconnect. SocketDispose
 * stops the ping steps too, so the owner has to start them again after a reconnect.
 */
#include "game/framework/net/WebSocketClient.h"

#include <deque>
#include <mutex>
#include <variant>

#include "engine/net/WebSocketConnection.h"
#include "game/framework/core/StepRunner.h"

namespace game {
namespace {

using Connection = engine::WebSocketConnection;

struct SendBuffer {
    std::vector<uint8_t> data;
    int32_t type = 0; // 0 text, 1 binary, 2 close
};

// What the pump does besides handing over an event: end the connection it came from (after its
// close), or start a reconnect.
struct EndConnection {
    uint32_t generation = 0;
};
struct RequestReconnect {};

using QueuedEvent =
    std::variant<OpenEventArgs, MessageEventArgs, ErrorEventArgs, CloseEventArgs, EndConnection, RequestReconnect>;

constexpr int32_t kText = 0;
constexpr int32_t kBinary = 1;
constexpr int32_t kClose = 2;

} // namespace

// What the I/O thread and the main thread share, each queue under its own lock.
struct WebSocketClient::Shared {
    std::mutex eventQueueLock;
    std::deque<QueuedEvent> eventQueue;
    std::mutex sendQueueLock;
    std::deque<SendBuffer> sendQueue;
    // True from the moment a sender claims the task until nothing can be sent or a write fails.
    // Guarded by sendQueueLock, as connection is.
    bool isSendTaskRunning = false;
    // The connection the send task writes to; null once it is ended.
    Connection* connection = nullptr;

    void Queue(QueuedEvent e) {
        std::lock_guard lock(eventQueueLock);
        eventQueue.push_back(std::move(e));
    }

    // Takes the next buffer and writes it; its completion takes the one after. The check for an
    // empty queue and the end of the task happen under one lock, so a buffer queued meanwhile
    // starts a new task.
    static void SendNext(const std::shared_ptr<Shared>& self) {
        SendBuffer next;
        Connection* to = nullptr;
        {
            std::lock_guard lock(self->sendQueueLock);
            if (self->sendQueue.empty() || self->connection == nullptr || !self->connection->IsOpen()) {
                self->isSendTaskRunning = false;
                return;
            }
            next = std::move(self->sendQueue.front());
            self->sendQueue.pop_front();
            to = self->connection;
        }
        // Weak, so a completion that comes after the client is gone returns without doing
        // anything.
        const std::weak_ptr<Shared> weak = self;
        auto done = [weak](bool ok) {
            const auto s = weak.lock();
            if (!s) return;
            if (ok) return SendNext(s);
            {
                std::lock_guard lock(s->sendQueueLock);
                s->isSendTaskRunning = false;
            }
            // The failed buffer is not retried. The reconnect asked for here disposes the
            // connection, which also drops whatever is still queued.
            s->Queue(ErrorEventArgs{"The message could not be sent", std::nullopt});
            s->Queue(RequestReconnect{});
        };
        if (next.type == kClose) {
            to->Close(static_cast<uint16_t>(WebSocketCloseCode::Normal), "Normal Closure", done);
        } else {
            to->Send(next.type == kText ? Connection::MessageKind::Text : Connection::MessageKind::Binary,
                     std::move(next.data), done);
        }
    }
};

WebSocketClient::WebSocketClient(std::string address, const MessageHandler& onMessage, const ErrorHandler& onError,
                                 const OpenHandler& onOpen, const CloseHandler& onClose)
    : WebSocketClient(std::move(address), std::vector<std::string>{}, onMessage, onError, onOpen, onClose) {}

WebSocketClient::WebSocketClient(std::string address, std::string subProtocol, const MessageHandler& onMessage,
                                 const ErrorHandler& onError, const OpenHandler& onOpen, const CloseHandler& onClose)
    : WebSocketClient(std::move(address), std::vector<std::string>{std::move(subProtocol)}, onMessage, onError, onOpen,
                      onClose) {}

WebSocketClient::WebSocketClient(std::string address, std::vector<std::string> subProtocols,
                                 const MessageHandler& onMessage, const ErrorHandler& onError,
                                 const OpenHandler& onOpen, const CloseHandler& onClose)
    : m_Address(std::move(address)), m_SubProtocols(std::move(subProtocols)), shared_(std::make_shared<Shared>()) {
    OnMessage.Add(onMessage);
    OnError.Add(onError);
    OnOpen.Add(onOpen);
    OnClose.Add(onClose);
}

WebSocketClient::~WebSocketClient() {
    // SocketDispose leaves this step alone; still pending, it would resume on a destroyed client.
    StopStep(reconnectStep_);
    SocketDispose();
}

bool WebSocketClient::HasSocket() const {
    return socket_ != nullptr;
}

bool WebSocketClient::m_IsOpening() const {
    return socket_ != nullptr && socket_->IsOpen();
}

void WebSocketClient::ConnectAsync() {
    if (socket_) {
        shared_->Queue(ErrorEventArgs{"Socket is busy.", std::nullopt});
        return;
    }
    // Tells a late EndConnection from a current one: if connection 1 queues its end but connection
    // 2 is made before Pump gets there, 1 does not match 2 and the new socket stays.
    const uint32_t generation = ++generation_;
    const std::weak_ptr<Shared> weak = shared_;
    Connection::Handlers handlers;
    // These handlers run on the I/O thread, so they touch Shared and not the client itself.
    handlers.opened = [weak] {
        if (const auto s = weak.lock()) s->Queue(OpenEventArgs{});
    };
    handlers.message = [weak](Connection::MessageKind kind, std::vector<uint8_t> data) {
        if (const auto s = weak.lock())
            s->Queue(MessageEventArgs(
                kind == Connection::MessageKind::Text ? WebSocketOpcode::Text : WebSocketOpcode::Binary,
                std::move(data)));
    };
    handlers.closed = [weak, generation](uint16_t code, std::string reason) {
        const auto s = weak.lock();
        if (!s) return;
        // Queued ahead of EndConnection, so OnClose is called before this order disposes the
        // socket. Unlike a failure, a close asks for no reconnect.
        s->Queue(CloseEventArgs(code, std::move(reason)));
        s->Queue(EndConnection{generation});
    };
    handlers.failed = [weak, generation](std::string error, uint16_t code) {
        const auto s = weak.lock();
        if (!s) return;
        s->Queue(ErrorEventArgs{error, error});
        s->Queue(CloseEventArgs(code, error));
        s->Queue(EndConnection{generation});
        // Last, so the failed connection is disposed before the reconnect delay begins.
        s->Queue(RequestReconnect{});
    };
    socket_ = std::make_unique<Connection>(std::move(handlers));
    {
        std::lock_guard lock(shared_->sendQueueLock);
        shared_->connection = socket_.get();
    }
    Connection::Options options;
    // Empty names are skipped, so passing "" as the single subprotocol offers none.
    for (const std::string& p : m_SubProtocols)
        if (!p.empty()) options.subProtocols.push_back(p);
    options.maxMessageBytes = MAX_MESSAGE_BYTES;
    std::string error;
    // An immediate failure takes the same queue as a later one, so handlers are not called from
    // inside ConnectAsync. socket_ stays set until Pump reaches EndConnection.
    if (!socket_->Connect(m_Address, options, error)) {
        shared_->Queue(ErrorEventArgs{error, error});
        shared_->Queue(CloseEventArgs(static_cast<uint16_t>(WebSocketCloseCode::Abnormal), error));
        shared_->Queue(EndConnection{generation});
        shared_->Queue(RequestReconnect{});
    }
}

void WebSocketClient::SendAsync(const std::vector<uint8_t>& data) {
    if (!m_IsOpening()) return;
    std::unique_lock lock(shared_->sendQueueLock);
    shared_->sendQueue.push_back({data, kBinary});
    // A running task gets to this buffer by itself. Otherwise this call claims the task under the
    // same lock, so two tasks do not write at once.
    if (shared_->isSendTaskRunning) return;
    shared_->isSendTaskRunning = true;
    // SendNext locks the same mutex, which is not recursive: calling it with the lock held would
    // deadlock.
    lock.unlock();
    Shared::SendNext(shared_);
}

void WebSocketClient::SendAsync(const std::string& text) {
    if (!m_IsOpening()) return;
    std::unique_lock lock(shared_->sendQueueLock);
    shared_->sendQueue.push_back({std::vector<uint8_t>(text.begin(), text.end()), kText});
    if (shared_->isSendTaskRunning) return;
    shared_->isSendTaskRunning = true;
    lock.unlock();
    Shared::SendNext(shared_);
}

void WebSocketClient::CloseAsync() {
    if (!m_IsOpening()) return;
    std::unique_lock lock(shared_->sendQueueLock);
    // A close leaves nothing queued before it.
    shared_->sendQueue.clear();
    // With A being written and B and C waiting, A finishes, B and C are dropped, and the close
    // goes next.
    shared_->sendQueue.push_back({{}, kClose});
    if (shared_->isSendTaskRunning) return;
    shared_->isSendTaskRunning = true;
    lock.unlock();
    Shared::SendNext(shared_);
}

void WebSocketClient::SendPingAsync() {
    // An ordinary text message in the send queue, not a protocol ping frame.
    SendAsync(WebsocketMessagePingData{}.ToJson());
}

void WebSocketClient::StopStep(engine::RoutineId& step) {
    // Id 0 means no step. Steps that end by themselves zero their id first, so a finished one is
    // not stopped here.
    if (step != 0) StepRunner::Stop(step);
    step = 0;
}

void WebSocketClient::SocketDispose() {
    {
        // A completion arriving now finds no connection and ends its task. The lock is given up
        // before Dispose because completions on the I/O thread need it too.
        std::lock_guard lock(shared_->sendQueueLock);
        shared_->sendQueue.clear();
        shared_->connection = nullptr;
    }
    // reconnectStep_ is left out: a pending reconnect has to outlive the connection that failed.
    StopStep(heartbeatStep_);
    StopStep(clientPingStep_);
    StopStep(serverPingStep_);
    if (socket_) {
        socket_->Dispose();
        socket_.reset();
    }
    std::lock_guard lock(shared_->sendQueueLock);
    // A write cut off by the disposal may not have cleared the flag; left set, it would keep the
    // next connection's sends from starting a task.
    shared_->isSendTaskRunning = false;
}

engine::Routine WebSocketClient::HeartbeatStep() {
    for (;;) {
        co_await engine::Seconds(m_HTime);
        SendPingAsync();
    }
}

engine::Routine WebSocketClient::ClientPingStep() {
    co_await engine::Seconds(m_HTime);
    SendPingAsync();
    clientPingStep_ = 0;
    serverPingStep_ = StepRunner::Start(ServerPingStep());
}

engine::Routine WebSocketClient::ServerPingStep() {
    co_await engine::Seconds(m_HTime);
    // Zeroed before SocketDispose, which would otherwise stop the very step that is calling it.
    serverPingStep_ = 0;
    // HeartCheck may have been called with no connection; then there is nothing to drop or report.
    if (!socket_) co_return;
    // Nothing came back in time: the connection is dropped as a failed receive would be.
    SocketDispose();
    const std::string error = "The server did not answer the heartbeat";
    shared_->Queue(ErrorEventArgs{error, std::nullopt});
    shared_->Queue(CloseEventArgs(static_cast<uint16_t>(WebSocketCloseCode::Abnormal), error));
    shared_->Queue(RequestReconnect{});
}

engine::Routine WebSocketClient::ReconnectStep() {
    co_await engine::Seconds(m_HTime);
    reconnectStep_ = 0;
    // The old connection may still be open when ReConnect was called directly, and ConnectAsync
    // would report it as busy.
    SocketDispose();
    ConnectAsync();
    // If the new attempt fails, its RequestReconnect reaches Pump after this line and is accepted,
    // so attempts go on with no limit on their number.
    lockReconnect_ = false;
}

void WebSocketClient::StartPing() {
    StopStep(heartbeatStep_);
    heartbeatStep_ = StepRunner::Start(HeartbeatStep());
}

void WebSocketClient::HeartCheck() {
    // Both halves are stopped, so the wait starts over from either one. Called again 30 s in,
    // after the ping has gone, it cancels the drop due at 40 s and sets the next ping for 50 s.
    StopStep(clientPingStep_);
    StopStep(serverPingStep_);
    clientPingStep_ = StepRunner::Start(ClientPingStep());
}

void WebSocketClient::ReConnect() {
    // One breakdown can bring two requests, from a failed write and from the failed handler; the
    // first starts the delay and the second is ignored.
    if (lockReconnect_) return;
    lockReconnect_ = true;
    reconnectStep_ = StepRunner::Start(ReconnectStep());
}

void WebSocketClient::Pump() {
    for (;;) {
        QueuedEvent next;
        {
            // Held just to take the event out. The I/O thread can queue while a handler runs, and
            // a handler may call ConnectAsync, which queues as well; what it adds is handed over
            // in this same call.
            std::lock_guard lock(shared_->eventQueueLock);
            if (shared_->eventQueue.empty()) return;
            next = std::move(shared_->eventQueue.front());
            shared_->eventQueue.pop_front();
        }
        if (auto* e = std::get_if<OpenEventArgs>(&next)) {
            OnOpen.Invoke(*this, *e);
        } else if (auto* m = std::get_if<MessageEventArgs>(&next)) {
            OnMessage.Invoke(*this, *m);
        } else if (auto* err = std::get_if<ErrorEventArgs>(&next)) {
            OnError.Invoke(*this, *err);
        } else if (auto* c = std::get_if<CloseEventArgs>(&next)) {
            OnClose.Invoke(*this, *c);
        } else if (auto* end = std::get_if<EndConnection>(&next)) {
            // A later connection is left alone.
            if (end->generation == generation_) SocketDispose();
        } else if (std::holds_alternative<RequestReconnect>(next)) {
            ReConnect();
        }
    }
}

} // namespace game
