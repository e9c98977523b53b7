// The chat link's socket shape: the connection's address, its events and the
// heartbeat switch. The base keeps the address and does nothing else; `ChatWebSocket`
// is the working form. The chat service owns one and decides when to reconnect.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace Pelorin::Tools {

class ChatSocket : public engine::Object {
 public:
  using Bytes = std::vector<std::uint8_t>;

  /// The heartbeat byte: the character '1'.
  static constexpr std::uint8_t HeartbeatByte = 49;

  virtual void Connect(const std::string& url, std::int32_t port);
  virtual void Connect(const std::string& url);
  virtual void SendMsg(const Bytes& bytes);
  virtual void SendMsg(const std::string& text);
  virtual void Reconnect();
  virtual void Reconnect(const std::string& url);
  virtual void Disconnect();
  virtual void Release();
  virtual void Close();
  virtual void StartHeartbeat();
  /// Ends the running heartbeat, if any.
  virtual void StopHeartbeat();

  engine::Event<void()> OnConnected;
  engine::Event<void(Bytes)> OnReceivedBytes;
  engine::Event<void(std::string)> OnReceived;
  engine::Event<void()> OnClose;
  /// Raised by the scripts when the server stopped answering heartbeats.
  engine::Event<void()> OnHeartbeatFailed;
  engine::Event<void()> OnReceivedHeartbeat;

  const std::optional<std::string>& Url() const noexcept { return _url; }
  bool IsOpened() const noexcept { return _isOpend; }
  /// The last try to open was refused by the server's handshake: its address (the
  /// ticket in it) is no longer good, and trying it again cannot help.
  bool HandshakeDeclined() const noexcept { return _declined; }

 protected:
  std::optional<std::string> _url;
  std::int32_t _port = 0;
  bool _isOpend = false;
  bool _declined = false;
  /// The heartbeat loop; stopping it is the loop's cancellation.
  engine::RoutineHandle _cancelTokenSource;
  std::uint8_t _byte1 = HeartbeatByte;
  Bytes _bytes1 = Bytes{HeartbeatByte};
};

}  // namespace Pelorin::Tools
