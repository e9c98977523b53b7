// The team link's transport: `BaseWebSocket` over the engine's WebSocket client.
// Every received text or binary message is a sign of life for the watchdog.
#pragma once

#include "battle/link/base_web_socket.h"
#include "engine/net/websocket_client.h"

namespace Pelorin::Tools {

class LibWS : public BaseWebSocket {
 public:
  WebSocketState WSState() override;
  void Init() override;
  bool IsReady() override;
  /// Prepares the address as the base does, then opens a new client for it.
  void Connect(const std::string& url, const std::string& tId, const std::string& uId,
               std::int16_t gId) override;
  void SendOriginalMsg(const std::string& content) override;
  void SendMsg(const std::string& content) override;
  bool SendMsg(const Bytes& content) override;
  /// Drops the client's handlers, raises `OnClose` and forgets the client.
  void CloseWebSocket() override;
  void ClearEvents() override;

  ZIN_HIDDEN const engine::Ref<engine::WebSocketClient>& Client() const noexcept { return _webSocket; }

 private:
  void OnWebSocketOpen();
  void OnMessageReceived(const std::string& message);
  void OnMessageReceived(const Bytes& bytes);
  void OnWebSocketClosed(std::uint16_t code, const std::string& reason);
  void OnError(const std::string& reason);

  engine::Ref<engine::WebSocketClient> _webSocket;
};

}  // namespace Pelorin::Tools
