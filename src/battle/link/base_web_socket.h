// A text-frame socket shape for the team link: it builds the connection address
// from the game, team and user ids, the join and content message prefixes, a
// one-byte heartbeat and a silence watchdog that raises a time-out. `LibWS` gives
// it its transport.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/net_service.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/routine/routine.h"

namespace Pelorin::Tools {

class BaseWebSocket : public engine::Object {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using WebSocketState = Pelorin::Match3::Types::WebSocketState;

  /// The heartbeat byte: the character '1'.
  static constexpr std::uint8_t HeartbeatByte = 49;
  /// Heartbeat period while open, and the re-check while not, in milliseconds.
  static constexpr int HeartbeatIntervalMs = 3000;
  static constexpr int HeartbeatRecheckMs = 200;

  virtual WebSocketState WSState() = 0;
  virtual void Init() = 0;
  virtual bool IsReady() = 0;
  /// Keeps the ids, fills the prefixes and builds the address with its query.
  virtual void Connect(const std::string& url, const std::string& tId, const std::string& uId,
                       std::int16_t gId);
  virtual void JoinTeam();
  virtual void SendOriginalMsg(const std::string& content) = 0;
  /// A content message: the payload in the content prefix.
  virtual void SendMsg(const std::string& content) = 0;
  virtual bool SendMsg(const Bytes& content) = 0;
  virtual void CloseWebSocket();
  /// Does nothing: the heartbeat loop is `TaskStartHeartbeat`, started by the owner.
  virtual void StartHeartbeat();
  /// Sends the heartbeat every 3 s while open, until `StopHeartbeat`.
  virtual void TaskStartHeartbeat();
  virtual void StopHeartbeat();
  /// "1" is the heartbeat; any other text is raised as received.
  virtual void OnStringMessageReceived(const std::string& message);
  /// An empty message or one opening with the heartbeat byte is dropped.
  virtual void OnBinaryMessageReceived(const Bytes& bytes);
  virtual void ClearEvents() = 0;
  /// A sign of life: postpones the time-out.
  virtual void RefreshTimeout();
  /// Checks once a second; more than `_timeoutInterval` seconds of silence raise `OnTimeout`.
  virtual void StartCountTimeout();
  virtual void StopTimeout();

  engine::Event<void()> OnConnected;
  engine::Event<void()> OnHeartbeatFailed;
  engine::Event<void()> OnReceivedHeartbeat;
  engine::Event<void()> OnTimeout;
  engine::Event<void()> OnClose;
  engine::Event<void()> OnUnexpectedClose;
  engine::Event<void(std::string)> OnReceived;
  engine::Event<void(Bytes)> OnReceivedBytes;

  std::string Tid;
  std::string Uid;
  std::int16_t Gid = 0;

  /// The address with its query; empty before `Connect`.
  const std::string& WsUri() const noexcept { return _wsuri; }
  const std::string& ContentPrefix() const noexcept { return _contentPrefix; }
  const std::string& JoinPrefix() const noexcept { return _joinPrefix; }
  bool IsConnecting() const noexcept { return _isConnecting; }

 protected:
  /// The content prefix with the payload in place of its "{0}".
  std::string FillContent(const std::string& payload) const;

  engine::RoutineHandle _ctTimeout;
  /// The heartbeat loop; stopping it is the loop's cancellation.
  engine::RoutineHandle _cancelTokenSource;
  bool _isConnecting = false;
  std::string _contentPrefixFormat = "1002:{0}:{1}:3{2}";
  std::string _contentPrefix = "1002:3:0:3{0}";
  std::string _joinPrefixFormat = "1001:{0}:{1}:3{{}}";
  std::string _joinPrefix = "1001:3:0:3{}";
  std::string _timeFormat = "yyyy-MM-dd HH:mm:ss fff";
  std::string _wsuri;
  float _timeoutInterval = 10;
  /// Wall-clock milliseconds of the last sign of life.
  std::int64_t _preTime = 0;
  std::uint8_t _byte1 = HeartbeatByte;
  Bytes _bytes1 = Bytes{HeartbeatByte};

 private:
  engine::Routine IEHeartbeat();
  engine::Routine IECountTimeout();
  /// One watchdog check; true when it raised the time-out.
  bool CheckTimeout();
};

}  // namespace Pelorin::Tools
