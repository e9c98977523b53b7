/*
 * Runs the chat link over one WebSocketClient at a time. Connecting and reconnecting both release
 * the old client, create a new one, hook its five events and only then open it. Opening starts the
 * heartbeat, incoming messages are split into heartbeats and content, and a close or an error
 * stops the heartbeat, drops the client and raises OnClose. Nothing here reconnects by itself; the
 * listener to OnClose has to ask for it.
 */
#include "battle/link/chat_web_socket.h"

#include <fmt/format.h>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

using engine::WebSocketClient;

namespace {

// Tells apart the five handlers one socket adds, so that ClearEvents can remove each by the key it
// was added with.
enum HandlerTag : std::uintptr_t { kOpen = 1, kText, kBinary, kClosed, kError };

engine::HandlerKey KeyOf(const ChatWebSocket* socket, HandlerTag tag) {
  return engine::HandlerKey::Of(socket, tag);
}

/// While there is no open client the heartbeat looks again this often.
constexpr double kHeartbeatRecheckSeconds = 0.2;

// A frame-stepped loop on the main thread rather than a worker: the client's state
// and its send queue belong to the main thread. It holds the socket weakly, so a
// socket that goes away ends its heartbeat.
engine::Routine IEHeartbeat(engine::Weak<ChatWebSocket> weak) {
  const double interval = Match3::Datas::Defines::Val::ChatHeartbeatIntervalms / 1000.0;
  for (;;) {
    auto socket = weak.Lock();
    if (!socket) co_return;
    const auto& client = socket->Client();
    const bool open = client && client->GetState() == WebSocketClient::State::Open;
    if (open) socket->SendMsg(std::string("1"));
    // The strong reference is let go before the wait; kept across it, the sleeping loop would hold
    // the socket alive for up to a whole interval.
    socket = {};
    co_await engine::WaitRealSeconds(open ? interval : kHeartbeatRecheckSeconds);
  }
}

// The chat address's path is the link's ticket: the log shows the host and the query only.
std::string Shown(const std::string& url) {
  const auto scheme = url.find("://");
  const auto path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  if (path == std::string::npos) return url;
  const auto query = url.find('?', path);
  return url.substr(0, path) + "/***" + (query == std::string::npos ? std::string() : url.substr(query));
}

}  // namespace

void ChatWebSocket::Connect(const std::string& url) {
  PATCHABLE(Connect, url);
  PLDebug::Log("WebSocket Connect:" + Shown(url));
  ExecConnect(url);
}

void ChatWebSocket::Reconnect(const std::string& url) {
  PATCHABLE(Reconnect, url);
  PLDebug::Log("WebSocket ReConnect:" + Shown(url));
  ExecConnect(url);
}

void ChatWebSocket::ExecConnect(const std::string& url) {
  PATCHABLE(ExecConnect, url);
  _url = url;
  // The flag tells only of the latest try, so an earlier refusal is forgotten here.
  _declined = false;
  // The old client is unhooked before the new one exists; otherwise its late close event would
  // reach OnWebSocketClosed and drop the new client.
  Release();
  _webSocket = WebSocketClient::Create(url);
  engine::Weak<ChatWebSocket> self(this);
  // Wraps a member function as a handler that locks the socket first, so an event arriving after
  // the socket is gone does nothing.
  auto on = [self](auto method) {
    return [self, method](const auto&... args) {
      if (auto socket = self.Lock()) ((*socket).*method)(args...);
    };
  };
  _webSocket->Opened.Add(KeyOf(this, kOpen), on(&ChatWebSocket::OnWebSocketOpen));
  _webSocket->TextReceived.Add(KeyOf(this, kText), on(&ChatWebSocket::OnStringMessageReceived));
  _webSocket->BinaryReceived.Add(KeyOf(this, kBinary), on(&ChatWebSocket::OnBinaryMessageReceived));
  _webSocket->Closed.Add(KeyOf(this, kClosed), on(&ChatWebSocket::OnWebSocketClosed));
  _webSocket->Error.Add(KeyOf(this, kError), on(&ChatWebSocket::OnError));
  // Comes after the handlers are added, so that no event of the opening is missed.
  _webSocket->Connect();
}

// The client takes a message only while open; one it refuses is gone, and the log says so.
void ChatWebSocket::SendMsg(const std::string& text) {
  PATCHABLE(SendMsg, text);
  if (_webSocket && !_webSocket->SendText(text)) LogRefusedSend();
}

void ChatWebSocket::SendMsg(const Bytes& bytes) {
  PATCHABLE(SendMsg, bytes);
  if (!_webSocket) return PLDebug::LogError(std::string("WebSocket Object is null"));
  if (!_webSocket->SendBinary(bytes)) LogRefusedSend();
}

void ChatWebSocket::LogRefusedSend() const {
  PLDebug::LogWarning(
      fmt::format("WebSocket send dropped: the link is {0}", static_cast<int>(_webSocket->GetState())));
}

// Unhooks the handlers before closing, so a release does not raise OnClose. Calling it again with
// no client does no harm.
void ChatWebSocket::Release() {
  PATCHABLE(Release);
  _isOpend = false;
  StopHeartbeat();
  if (!_webSocket) return;
  ClearEvents(_webSocket);
  _webSocket->Close(1000);
  _webSocket = {};
}

// Unlike Release, keeps the client and its handlers, so a close event from the client still
// reaches OnWebSocketClosed, which drops it and raises OnClose. Until then _isOpend keeps its
// value.
void ChatWebSocket::Close() {
  PATCHABLE(Close);
  StopHeartbeat();
  if (!_webSocket) return;
  _webSocket->Close(1000);
  PLDebug::Log(std::string("Close WebSocket"));
}

void ChatWebSocket::ClearEvents(const engine::Ref<WebSocketClient>& client) {
  PATCHABLE(ClearEvents, client);
  if (!client) return;
  client->Opened.Remove(KeyOf(this, kOpen));
  client->TextReceived.Remove(KeyOf(this, kText));
  client->BinaryReceived.Remove(KeyOf(this, kBinary));
  client->Closed.Remove(KeyOf(this, kClosed));
  client->Error.Remove(KeyOf(this, kError));
}

void ChatWebSocket::StartHeartbeat() {
  PATCHABLE(StartHeartbeat);
  // Ends a loop already running, so that two never send side by side.
  StopHeartbeat();
  _cancelTokenSource = engine::RoutineScheduler::Main().Start(IEHeartbeat(engine::Weak<ChatWebSocket>(this)));
}

void ChatWebSocket::OnDestroy() {
  Release();
  ChatSocket::OnDestroy();
}

// Lets the client go without closing it, for the paths where it has closed already or was just
// told to.
void ChatWebSocket::DropClient() {
  ClearEvents(_webSocket);
  _webSocket = {};
}

// ---- The client's events ------------------------------------------------------------

void ChatWebSocket::OnWebSocketOpen() {
  PATCHABLE(OnWebSocketOpen);
  if (!_webSocket) return;
  _isOpend = true;
  StartHeartbeat();
  if (OnConnected) OnConnected();
  PLDebug::Log(std::string("WebSocket OnOpened"));
}

void ChatWebSocket::OnStringMessageReceived(const std::string& text) {
  PATCHABLE(OnStringMessageReceived, text);
  if (text == "1") {
    if (OnReceivedHeartbeat) OnReceivedHeartbeat();
  } else if (OnReceived) {
    OnReceived(text);
  }
}

// An empty message has no first byte to test: it carries nothing and is dropped.
void ChatWebSocket::OnBinaryMessageReceived(const Bytes& bytes) {
  PATCHABLE(OnBinaryMessageReceived, bytes);
  if (bytes.empty()) return;
  // Only the first byte is tested, so a longer message that opens with it also counts as a
  // heartbeat and its content is not passed on.
  if (bytes.front() == _byte1) {
    if (OnReceivedHeartbeat) OnReceivedHeartbeat();
  } else if (OnReceivedBytes) {
    OnReceivedBytes(bytes);
  }
}

void ChatWebSocket::OnWebSocketClosed(std::uint16_t code, const std::string& message) {
  PATCHABLE(OnWebSocketClosed, code, message);
  StopHeartbeat();
  _isOpend = false;
  if (_webSocket)
    DropClient();
  else
    PLDebug::LogError(std::string("WebSocket Object is null"));
  if (OnClose) OnClose();
  PLDebug::LogError(fmt::format("WebSocket OnClosed!  Code:{0}  Msg:{1}", code, message));
}

void ChatWebSocket::OnError(const std::string& reason) {
  PATCHABLE(OnError, reason);
  StopHeartbeat();
  _isOpend = false;
  if (_webSocket) {
    // Read while the client is still held and before OnClose, so a listener can check
    // HandshakeDeclined when deciding whether to retry this address.
    _declined = _webSocket->Declined();
    PLDebug::LogError(reason.empty() ? std::string("WebSocket OnError!  Unknown Error!")
                                     : fmt::format("WebSocket OnError!  Reason:{0}", reason));
    _webSocket->Close(1000);
    DropClient();
  } else {
    PLDebug::LogError(std::string("WebSocket Object is null"));
  }
  if (OnClose) OnClose();
}

}  // namespace Pelorin::Tools
