/*
 * Keeps the chat link's state in step with its socket and passes socket events on to the screens.
 * `AttachSocket` wires the socket's callbacks to the handlers here, which update the flags and
 * then raise the service's own events. A lost link keeps its socket, so a repeating check can
 * reconnect it; `StopChatWS` gives up both the socket and the check. Methods whose body is only a
 * patch slot get their behaviour from the scripts.
 */
#include "ui/social/chat_service.h"

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "engine/platform/main_thread.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/script/patch.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Services {

using ::Pelorin::Tools::ChatSocket;
using ::Pelorin::Tools::PLDebug;

namespace {

// Numbers the handlers so that each gets its own key. The callbacks are lambdas, which cannot be
// compared, so the key is what removes them later.
enum HandlerTag : std::uintptr_t { kConnected = 1, kReceived, kBytes, kHeartbeat, kHeartbeatFailed, kClosed };

engine::HandlerKey KeyOf(const ChatService* service, HandlerTag tag) {
  return engine::HandlerKey::Of(service, tag);
}

// Waits first, so the first check comes after `seconds`, not at once. The strong reference lasts
// only for one round, so the sleeping routine does not keep the service alive and ends once it is
// gone.
engine::Routine IERepeat(engine::Weak<ChatService> weak, float seconds) {
  for (;;) {
    co_await engine::WaitRealSeconds(seconds);
    auto service = weak.Lock();
    if (!service) co_return;
    service->CheckReconnect();
  }
}

}  // namespace

// ---- Scripted: the chat scripts fill these slots ----------------------------------

void ChatService::StartSocket(const std::string& address, const std::string& uid, std::int16_t gid,
                              bool autoReconnect) {
  PATCHABLE(StartSocket, address, uid, gid, autoReconnect);
}
void ChatService::HeartbeatCheckTimeout() { PATCHABLE(HeartbeatCheckTimeout); }
void ChatService::JoinChatRoom() { PATCHABLE(JoinChatRoom); }
void ChatService::SendChatMsg(const std::string& msg, Datas::TeamPostType postType) {
  PATCHABLE(SendChatMsg, msg, postType);
}
void ChatService::BattleRequestFriendsMatch(const std::string& otherUid) {
  PATCHABLE(BattleRequestFriendsMatch, otherUid);
}
void ChatService::BattleResponseFriendsMatch(const std::string& otherUid, std::int32_t value,
                                             const std::string& msg) {
  PATCHABLE(BattleResponseFriendsMatch, otherUid, value, msg);
}
void ChatService::BattleFirendsRematch(const std::string& otherUid, std::int32_t value) {
  PATCHABLE(BattleFirendsRematch, otherUid, value);
}
void ChatService::OnReceivedHeartbeat() { PATCHABLE(OnReceivedHeartbeat); }

// ---- Built in ---------------------------------------------------------------------

void ChatService::QuitChatRoom() {
  PATCHABLE(QuitChatRoom);
  // Only the local flag changes: no frame is sent and the socket stays open.
  _isJoinedTeam = false;
}

void ChatService::SendFriendsImData(const std::string& content) {
  PATCHABLE(SendFriendsImData, content);
  if (!_chatWS) return;
  // With `Uid` "u7", `Gid` 3 and content ":hi" the frame is "1003:0:u7:3:hi"; the colon before
  // "hi" has to come with the content.
  _chatWS->SendMsg(fmt::format(fmt::runtime(_FriendMatchMsg), Uid, Gid, content));
}

void ChatService::UserOnline() {
  PATCHABLE(UserOnline);
  _isOnline = true;
  JoinChatRoom();
}

// A connection reported again only rejoins the room: the screens heard of it already.
void ChatService::OnWebSocketConnected() {
  PATCHABLE(OnWebSocketConnected);
  if (_isConnected) return JoinChatRoom();
  // Set before the room is joined and the listeners run, so a connection reported again from there
  // takes the short path above. Listeners hear of the link only after the join was asked for.
  _isConnected = true;
  UserOnline();
  if (OnSocketConnected) OnSocketConnected();
}

void ChatService::OnTcpSocketConnected() {
  PATCHABLE(OnTcpSocketConnected);
  if (_isConnected) return JoinChatRoom();
  _isConnected = true;
  UserOnline();
  engine::Weak<ChatService> weak(this);
  // Flags and room join are done at once on the calling thread; only the event waits for the main
  // thread. The service may be gone by then, hence the weak reference.
  engine::MainThread::Post([weak] {
    if (auto self = weak.Lock(); self && self->OnSocketConnected) self->OnSocketConnected();
  });
}

// Leaves the socket, `_autoReconnect` and the reconnect check alone, so the next check can bring
// the link back.
void ChatService::OnClose() {
  PATCHABLE(OnClose);
  _isOnline = false;
  _isConnected = false;
  _isJoinedTeam = false;
  if (OnSocketDisconnected) OnSocketDisconnected();
}

void ChatService::OnReceived(const std::string& text) {
  PATCHABLE(OnReceived, text);
  if (text.empty()) return;
  // The text goes out as received; decoding is left to the listeners.
  if (OnSocketReceived) OnSocketReceived(text);
}

// The chat carries nothing in binary frames; one without any bytes is a broken frame.
void ChatService::OnReceivedBytes(const std::vector<std::uint8_t>& bytes) {
  PATCHABLE(OnReceivedBytes, bytes);
  if (bytes.empty()) PLDebug::LogError("----> Socket OnReceivedBytes Error!");
}

void ChatService::OnHeartbeatFailed() {
  PATCHABLE(OnHeartbeatFailed);
  // Does not clear `_isConnected`, and `CheckReconnect` does nothing while that flag is set.
  if (OnSocketHeartbeatFailed) OnSocketHeartbeatFailed();
}

void ChatService::StopChatWS() {
  PATCHABLE(StopChatWS);
  _isOnline = false;
  _isConnected = false;
  _autoReconnect = false;
  _isJoinedTeam = false;
  // Flags and check are dealt with before the socket test, so they are reset even when there is no
  // socket.
  StopReconnectCheck();
  if (!_chatWS) return;
  // Handlers come off before the release, so a close event raised by it cannot come back through
  // `OnClose`. `OnSocketDisconnected` is not raised by this method.
  DetachSocket();
  _chatWS->Release();
  _chatWS = {};
  PLDebug::Log(std::string("User Close ChatWS"));
}

void ChatService::AttachSocket(const engine::Ref<ChatSocket>& socket) {
  PATCHABLE(AttachSocket, socket);
  // Attaching the current socket again must not release it, as it stays in use.
  if (_chatWS && _chatWS != socket) {
    DetachSocket();
    _chatWS->Release();
  }
  _chatWS = socket;
  // A null socket just leaves the link without one.
  if (!socket) return;
  engine::Weak<ChatService> weak(this);
  // Wraps a member function as a callback that holds the service weakly and passes on whatever
  // arguments the event has, so one helper serves events of different shapes.
  auto call = [weak](auto method) {
    return [weak, method](const auto&... args) {
      if (auto self = weak.Lock()) ((*self).*method)(args...);
    };
  };
  socket->OnConnected.Add(KeyOf(this, kConnected), call(&ChatService::OnWebSocketConnected));
  socket->OnReceived.Add(KeyOf(this, kReceived), call(&ChatService::OnReceived));
  socket->OnReceivedBytes.Add(KeyOf(this, kBytes), call(&ChatService::OnReceivedBytes));
  socket->OnReceivedHeartbeat.Add(KeyOf(this, kHeartbeat), call(&ChatService::OnReceivedHeartbeat));
  socket->OnHeartbeatFailed.Add(KeyOf(this, kHeartbeatFailed), call(&ChatService::OnHeartbeatFailed));
  socket->OnClose.Add(KeyOf(this, kClosed), call(&ChatService::OnClose));
}

// Needs a socket; both callers test for one first. The keys have to match those in `AttachSocket`,
// so a callback added there needs its removal here.
void ChatService::DetachSocket() {
  _chatWS->OnConnected.Remove(KeyOf(this, kConnected));
  _chatWS->OnReceived.Remove(KeyOf(this, kReceived));
  _chatWS->OnReceivedBytes.Remove(KeyOf(this, kBytes));
  _chatWS->OnReceivedHeartbeat.Remove(KeyOf(this, kHeartbeat));
  _chatWS->OnHeartbeatFailed.Remove(KeyOf(this, kHeartbeatFailed));
  _chatWS->OnClose.Remove(KeyOf(this, kClosed));
}

void ChatService::StartReconnectCheck(float seconds) {
  PATCHABLE(StartReconnectCheck, seconds);
  // Ends any earlier loop, so a second call changes the interval and does not double the checks.
  StopReconnectCheck();
  _retryHeartbeatConnectTweener =
      engine::RoutineScheduler::Main().Start(IERepeat(engine::Weak<ChatService>(this), seconds));
}

void ChatService::StopReconnectCheck() {
  if (!_retryHeartbeatConnectTweener) return;
  _retryHeartbeatConnectTweener->Stop();
  // Emptied as well as stopped, because `IsReconnectChecking` only asks whether a handle is held.
  _retryHeartbeatConnectTweener = {};
}

void ChatService::CheckReconnect() {
  PATCHABLE(CheckReconnect);
  if (!_autoReconnect) return;
  if (!_chatWS) {
    StopReconnectCheck();
    _autoReconnect = false;
    return;
  }
  // The routine keeps running while the link is up, so a later drop is picked up on a following
  // round.
  if (_isConnected) return;
  _chatWS->Reconnect(LinkAddress());
}

// Built anew for each attempt, so a changed team is picked up. Without a login or a team the id is
// 0: `Url` "u", `Gid` 3 and `Uid` "a7" give "u?gid=3&tid=0&uid=a7".
std::string ChatService::LinkAddress() const {
  const auto login = HttpService::Instance()->LoginResult;
  const auto team = login ? login->team() : nullptr;
  return fmt::format("{0}?gid={1}&tid={2}&uid={3}", Url, Gid, team ? team->tid() : 0, Uid);
}

void ChatService::OnDestroy() {
  // Comes before the base class's teardown, so the routine and the socket's handlers are gone
  // first.
  StopChatWS();
  Singleton::OnDestroy();
}

}  // namespace Pelorin::Match3::Services
