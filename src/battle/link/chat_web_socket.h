// The chat link's socket on the engine's WebSocket client: connects (always on a new
// client, the previous one released), sends text and binary messages, sends the text
// heartbeat "1" every ten seconds while open, tells heartbeat replies from messages,
// and reports opening and closing. It never reconnects by itself.
#pragma once

#include "battle/link/chat_socket.h"
#include "engine/net/websocket_client.h"

namespace Pelorin::Tools {

class ChatWebSocket : public ChatSocket {
 public:
  using ChatSocket::Connect;
  using ChatSocket::Reconnect;
  void Connect(const std::string& url) override;
  /// Handed to the client as they are, open or not (it takes them only while open; a
  /// refused one is logged); dropped without a client.
  void SendMsg(const Bytes& bytes) override;
  void SendMsg(const std::string& text) override;
  void Reconnect(const std::string& url) override;
  /// Closes and forgets the client without telling the owner.
  void Release() override;
  /// Closes the client; its closed event then reaches the owner as `OnClose`.
  void Close() override;
  void StartHeartbeat() override;

  ZIN_HIDDEN const engine::Ref<engine::WebSocketClient>& Client() const noexcept { return _webSocket; }

 protected:
  void OnDestroy() override;

 private:
  void ExecConnect(const std::string& url);
  void ClearEvents(const engine::Ref<engine::WebSocketClient>& client);
  void OnWebSocketOpen();
  void OnStringMessageReceived(const std::string& text);
  void OnBinaryMessageReceived(const Bytes& bytes);
  void OnWebSocketClosed(std::uint16_t code, const std::string& message);
  void OnError(const std::string& reason);
  /// Forgets the client after its handlers are detached.
  void DropClient();
  void LogRefusedSend() const;

  engine::Ref<engine::WebSocketClient> _webSocket;
};

}  // namespace Pelorin::Tools
