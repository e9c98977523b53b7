// The chat link's owner: the socket, the player's ids on the link, the connected,
// online and joined-team flags, and the text frames. The chat protocol itself (opening
// the link, joining the room, chat and friend-battle messages, decoding) is the chat
// scripts' (`Game/Social/ChatLink`), which fill the patch slots of the operations
// marked "scripted" below; without them those do nothing.
#pragma once

#include <cstdint>
#include <string>

#include "battle/link/chat_socket.h"
#include "core/singleton.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "ui/social/chat_records.h"

namespace Pelorin::Match3::Services {

class ChatService : public ::Pelorin::Tools::Singleton<ChatService> {
 public:
  enum class SocketType : std::int32_t { None = 0, WebSocket = 1, TcpSocket = 2 };

  static engine::Ref<ChatService> Instance() { return Singleton::Instance(); }

  bool IsJoinedTeam() const noexcept { return _isJoinedTeam; }
  void SetIsJoinedTeam(bool joined) noexcept { _isJoinedTeam = joined; }
  bool IsConnected() const noexcept { return _isConnected; }
  void SetIsConnected(bool connected) noexcept { _isConnected = connected; }
  bool IsUserOnline() const noexcept { return _isOnline; }

  // ---- Scripted.
  /// Opens the link to `address`; `Url`, `Uid`, `Gid` and auto-reconnect keep the arguments.
  void StartSocket(const std::string& address, const std::string& uid, std::int16_t gid, bool autoReconnect);
  /// A heartbeat answer went missing: arms the reconnect check.
  void HeartbeatCheckTimeout();
  /// Sends the join frame of the player's team room.
  void JoinChatRoom();
  void SendChatMsg(const std::string& msg, Datas::TeamPostType postType);
  void BattleRequestFriendsMatch(const std::string& otherUid);
  void BattleResponseFriendsMatch(const std::string& otherUid, std::int32_t value, const std::string& msg);
  void BattleFirendsRematch(const std::string& otherUid, std::int32_t value);
  /// The socket's heartbeat answer ("1").
  void OnReceivedHeartbeat();

  // ---- Built in.
  void QuitChatRoom();
  /// A friend frame "1003:0:{uid}:{gid}{content}" (no separator before the content);
  /// nothing without a socket.
  void SendFriendsImData(const std::string& content);
  void UserOnline();
  void OnWebSocketConnected();
  /// As `OnWebSocketConnected`, with `OnSocketConnected` raised on the main thread.
  void OnTcpSocketConnected();
  void OnClose();
  void OnReceived(const std::string& text);
  void OnReceivedBytes(const std::vector<std::uint8_t>& bytes);
  void OnHeartbeatFailed();
  /// Ends the link for good: flags cleared, reconnect check stopped, socket released.
  void StopChatWS();

  /// Makes `socket` the link's socket, its six callbacks wired to this service (any
  /// earlier socket is stopped first); the scripts open it afterwards.
  void AttachSocket(const engine::Ref<::Pelorin::Tools::ChatSocket>& socket);
  const engine::Ref<::Pelorin::Tools::ChatSocket>& ChatWS() const noexcept { return _chatWS; }
  /// Runs the reconnect check every `seconds` until the link is back or stopped.
  void StartReconnectCheck(float seconds);
  /// One reconnect check: nothing without auto-reconnect or while connected; without
  /// a socket the check stops for good; otherwise the socket reconnects to `LinkAddress`.
  void CheckReconnect();
  bool IsReconnectChecking() const noexcept { return _retryHeartbeatConnectTweener != nullptr; }
  /// "{Url}?gid={Gid}&tid={the player's team}&uid={Uid}".
  std::string LinkAddress() const;
  bool AutoReconnect() const noexcept { return _autoReconnect; }
  void SetAutoReconnect(bool on) noexcept { _autoReconnect = on; }
  const std::string& Version() const noexcept { return _version; }
  const std::string& SendChatMsgFormat() const noexcept { return _sendChatMsg; }
  const std::string& JoinTeamChatMsgFormat() const noexcept { return _JoinTeamChatMsg; }

  engine::Event<void()> OnSocketConnected;
  engine::Event<void(std::string)> OnSocketReceived;
  engine::Event<void()> OnSocketDisconnected;
  engine::Event<void()> OnSocketHeartbeatFailed;
  engine::Event<void()> OnUserOnline;
  engine::Event<void(std::int32_t)> OnChatOnline;

  std::string Uid;
  std::int16_t Gid = 0;
  std::string Url;

 protected:
  void OnDestroy() override;

 private:
  void StopReconnectCheck();
  void DetachSocket();

  std::string _sendChatMsg = "1002:{0}:{1}:{2}{3}";
  std::string _JoinTeamChatMsg = "1001:{0}:{1}:{2}{3}";
  std::string _FriendMatchMsg = "1003:0:{0}:{1}{2}";
  bool _isJoinedTeam = false;
  bool _isConnected = false;
  bool _autoReconnect = false;
  bool _isOnline = false;
  std::string _version = "1.4.0";
  engine::Ref<::Pelorin::Tools::ChatSocket> _chatWS;
  engine::RoutineHandle _retryHeartbeatConnectTweener;
};

}  // namespace Pelorin::Match3::Services
