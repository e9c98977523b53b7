/*
 * Records the address it is given and can stop a heartbeat loop that a derived class started. It
 * opens no connection, and its send, close and release bodies hold nothing but the PATCHABLE line.
 */
#include "battle/link/chat_socket.h"

#include "core/pl_debug.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

void ChatSocket::Connect(const std::string& url, std::int32_t port) {
  PATCHABLE(Connect, url, port);
  _url = url;
  _port = port;
}

// Leaves the port from an earlier call as it was.
void ChatSocket::Connect(const std::string& url) {
  PATCHABLE(Connect, url);
  _url = url;
}

void ChatSocket::SendMsg(const Bytes& bytes) { PATCHABLE(SendMsg, bytes); }
void ChatSocket::SendMsg(const std::string& text) { PATCHABLE(SendMsg, text); }
void ChatSocket::Reconnect() { PATCHABLE(Reconnect); }

void ChatSocket::Reconnect(const std::string& url) {
  PATCHABLE(Reconnect, url);
  _url = url;
}

void ChatSocket::Disconnect() { PATCHABLE(Disconnect); }
void ChatSocket::Release() { PATCHABLE(Release); }
void ChatSocket::Close() { PATCHABLE(Close); }
void ChatSocket::StartHeartbeat() { PATCHABLE(StartHeartbeat); }

void ChatSocket::StopHeartbeat() {
  PATCHABLE(StopHeartbeat);
  if (!_cancelTokenSource) return;
  _cancelTokenSource->Stop();
  // With the handle cleared, a second stop returns early and logs nothing.
  _cancelTokenSource = {};
  PLDebug::Log(std::string("ChatSocket StopHeartbeat"));
}

}  // namespace Pelorin::Tools
