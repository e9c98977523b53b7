/*
 * Runs one WebSocket client at a time for the battle link and passes its events to the base class.
 * Connect detaches and closes the previous client, subscribes to a new one and only then starts
 * it. Incoming messages refresh the timeout before their content is handled. A close or error from
 * the client merely forgets it, whereas CloseWebSocket also raises OnClose.
 */
#include "battle/link/lib_ws.h"

#include "core/pl_debug.h"
#include "engine/net/websocket_client.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

using engine::WebSocketClient;

namespace {

// One tag per client event; with the socket's address it forms the key under which Connect adds a
// handler and ClearEvents removes that same one.
enum HandlerTag : std::uintptr_t { kOpen = 1, kText, kBinary, kClosed, kError };

engine::HandlerKey KeyOf(const LibWS* socket, HandlerTag tag) { return engine::HandlerKey::Of(socket, tag); }

}  // namespace

BaseWebSocket::WebSocketState LibWS::WSState() {
  PATCHABLE(WSState);
  // Asking for the state without a client is an error, not None, so test for a client first as
  // IsReady does.
  if (!_webSocket) throw std::logic_error("LibWS.WSState needs a client");
  switch (_webSocket->GetState()) {
    case WebSocketClient::State::Connecting: return WebSocketState::Connecting;
    case WebSocketClient::State::Open: return WebSocketState::Open;
    case WebSocketClient::State::Closing: return WebSocketState::CloseSent;
    case WebSocketClient::State::Closed: return WebSocketState::Closed;
  }
  return WebSocketState::None;
}

void LibWS::Init() { PATCHABLE(Init); }

bool LibWS::IsReady() {
  PATCHABLE(IsReady);
  // The null test must stay on the left, since WSState throws without a client.
  return _webSocket && WSState() == WebSocketState::Open;
}

void LibWS::Connect(const std::string& url, const std::string& tId, const std::string& uId,
                    std::int16_t gId) {
  PATCHABLE(Connect, url, tId, uId, gId);
  // Has to run before the client is created, because the base prepares the address that Create
  // takes.
  BaseWebSocket::Connect(url, tId, uId, gId);
  // Detached before closing, so the old client's closed event cannot reach OnWebSocketClosed and
  // clear the member that is about to hold the new client.
  ClearEvents();
  if (_webSocket) _webSocket->Close(1000, "close");
  _webSocket = WebSocketClient::Create(_wsuri);
  // The handlers hold only a weak reference: they do not keep this socket alive, and an event
  // arriving after its end does nothing.
  engine::Weak<LibWS> self(this);
  auto on = [self](auto method) {
    return [self, method](const auto&... args) {
      if (auto socket = self.Lock()) ((*socket).*method)(args...);
    };
  };
  _webSocket->Opened.Add(KeyOf(this, kOpen), on(&LibWS::OnWebSocketOpen));
  // The cast picks the text overload of OnMessageReceived; the bare name would be ambiguous.
  _webSocket->TextReceived.Add(
      KeyOf(this, kText), on(static_cast<void (LibWS::*)(const std::string&)>(&LibWS::OnMessageReceived)));
  _webSocket->BinaryReceived.Add(KeyOf(this, kBinary),
                                 on(static_cast<void (LibWS::*)(const Bytes&)>(&LibWS::OnMessageReceived)));
  _webSocket->Closed.Add(KeyOf(this, kClosed), on(&LibWS::OnWebSocketClosed));
  _webSocket->Error.Add(KeyOf(this, kError), on(&LibWS::OnError));
  // Started last, so that no event can be raised before its handler is in place.
  _webSocket->Connect();
}

void LibWS::SendOriginalMsg(const std::string& content) {
  PATCHABLE(SendOriginalMsg, content);
  if (!IsReady()) return PLDebug::LogWarning(std::string("BattleWS send refused: not open"));
  _webSocket->SendText(content);
}

void LibWS::SendMsg(const std::string& content) {
  PATCHABLE(SendMsg, content);
  SendOriginalMsg(FillContent(content));
}

bool LibWS::SendMsg(const Bytes& content) {
  PATCHABLE(SendMsg, content);
  // Unlike the text path, a refusal here is not logged; the caller learns of it from the false
  // result.
  if (!IsReady()) return false;
  return _webSocket->SendBinary(content);
}

void LibWS::CloseWebSocket() {
  PATCHABLE(CloseWebSocket);
  ClearEvents();
  // Raised even when there is no client. The handlers are already gone, so the close below does
  // not come back through OnWebSocketClosed.
  if (OnClose) OnClose();
  if (_webSocket) _webSocket->Close(1000, "close");
  _webSocket = nullptr;
}

void LibWS::ClearEvents() {
  PATCHABLE(ClearEvents);
  if (!_webSocket) return;
  _webSocket->Opened.Remove(KeyOf(this, kOpen));
  _webSocket->TextReceived.Remove(KeyOf(this, kText));
  _webSocket->BinaryReceived.Remove(KeyOf(this, kBinary));
  _webSocket->Closed.Remove(KeyOf(this, kClosed));
  _webSocket->Error.Remove(KeyOf(this, kError));
}

// ---- The client's events: each is a sign of life; a finished client is forgotten ------

void LibWS::OnWebSocketOpen() {
  PATCHABLE(OnWebSocketOpen);
  RefreshTimeout();
}

void LibWS::OnMessageReceived(const std::string& message) {
  PATCHABLE(OnMessageReceived, message);
  RefreshTimeout();
  OnStringMessageReceived(message);
}

void LibWS::OnMessageReceived(const Bytes& bytes) {
  PATCHABLE(OnMessageReceived, bytes);
  RefreshTimeout();
  OnBinaryMessageReceived(bytes);
}

// The watchdog reports a link that went away; the client is only forgotten here.
void LibWS::OnWebSocketClosed(std::uint16_t code, const std::string& reason) {
  PATCHABLE(OnWebSocketClosed, code, reason);
  PLDebug::LogWarning("BattleWS closed " + std::to_string(code) + " " + reason);
  // From here on IsReady answers false and sends are refused until the next Connect.
  ClearEvents();
  _webSocket = nullptr;
}

void LibWS::OnError(const std::string& reason) {
  PATCHABLE(OnError, reason);
  PLDebug::LogWarning("BattleWS error " + reason);
  ClearEvents();
  _webSocket = nullptr;
}

}  // namespace Pelorin::Tools
