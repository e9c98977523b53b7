#include "battle/link/base_web_socket.h"

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "engine/core/time.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

namespace {

// The prefixes are .NET-style formats ("{0}", "{{"), filled by position. An id that
// itself holds braces would break a format, so the fields are put in literally.
std::string FillPositional(const std::string& format, const std::vector<std::string>& values) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    const std::size_t close = c == '{' ? format.find('}', i) : std::string::npos;
    if (close != std::string::npos) {
      const std::string index = format.substr(i + 1, close - i - 1);
      if (!index.empty() && index.find_first_not_of("0123456789") == std::string::npos &&
          std::stoul(index) < values.size()) {
        out += values[std::stoul(index)];
        i = close;
        continue;
      }
    }
    out += c;
  }
  return out;
}

// On the main scheduler: the loops belong to the socket, not to a scene, and run until stopped.
engine::RoutineHandle Start(engine::Routine routine) {
  return engine::RoutineScheduler::Main().Start(std::move(routine));
}

void Stop(engine::RoutineHandle& routine) {
  if (routine) routine->Stop();
  routine = nullptr;
}

}  // namespace

void BaseWebSocket::Connect(const std::string& url, const std::string& tId, const std::string& uId,
                            std::int16_t gId) {
  PATCHABLE(Connect, url, tId, uId, gId);
  _isConnecting = true;
  Tid = tId;
  Uid = uId;
  Gid = gId;
  _contentPrefix = FillPositional(_contentPrefixFormat, {tId, uId, "{0}"});
  _joinPrefix = FillPositional(_joinPrefixFormat, {tId, uId});
  _wsuri = fmt::format("{0}?gid={1}&tid={2}&uid={3}", url, gId, tId, uId);
  PLDebug::Log(fmt::format("BattleWS:{0}", _wsuri));
}

std::string BaseWebSocket::FillContent(const std::string& payload) const {
  return FillPositional(_contentPrefix, {payload});
}

void BaseWebSocket::JoinTeam() {
  PATCHABLE(JoinTeam);
  SendOriginalMsg(_joinPrefix);
}

void BaseWebSocket::CloseWebSocket() {
  PATCHABLE(CloseWebSocket);
  PLDebug::Log(std::string("Close BattleWS"));
  _isConnecting = false;
}

void BaseWebSocket::StartHeartbeat() { PATCHABLE(StartHeartbeat); }

// A frame-stepped loop on the main thread rather than a worker: the transport's state
// and its send queue belong to the main thread.
void BaseWebSocket::TaskStartHeartbeat() {
  PATCHABLE(TaskStartHeartbeat);
  Stop(_cancelTokenSource);
  _cancelTokenSource = Start(IEHeartbeat());
}

engine::Routine BaseWebSocket::IEHeartbeat() {
  for (;;) {
    if (IsReady()) {
      SendMsg(_bytes1);
      co_await engine::WaitRealSeconds(HeartbeatIntervalMs / 1000.0);
    } else {
      co_await engine::WaitRealSeconds(HeartbeatRecheckMs / 1000.0);
    }
  }
}

void BaseWebSocket::StopHeartbeat() {
  PATCHABLE(StopHeartbeat);
  if (!_cancelTokenSource) return;
  Stop(_cancelTokenSource);
  PLDebug::Log(std::string("BattleWS StopHeartbeat"));
}

void BaseWebSocket::OnStringMessageReceived(const std::string& message) {
  PATCHABLE(OnStringMessageReceived, message);
  if (message == "1") {
    if (OnReceivedHeartbeat) OnReceivedHeartbeat();
  } else if (OnReceived) {
    OnReceived(message);
  }
}

// An empty message has no first byte to test: it carries nothing and is dropped.
void BaseWebSocket::OnBinaryMessageReceived(const Bytes& bytes) {
  PATCHABLE(OnBinaryMessageReceived, bytes);
  if (bytes.empty() || bytes.front() == _byte1) return;
  if (OnReceivedBytes) OnReceivedBytes(bytes);
}

void BaseWebSocket::RefreshTimeout() {
  PATCHABLE(RefreshTimeout);
  _preTime = engine::Time::NowMs();
}

void BaseWebSocket::StartCountTimeout() {
  PATCHABLE(StartCountTimeout);
  Stop(_ctTimeout);
  _preTime = engine::Time::NowMs();
  _ctTimeout = Start(IECountTimeout());
}

engine::Routine BaseWebSocket::IECountTimeout() {
  for (;;) {
    CheckTimeout();
    co_await engine::WaitRealSeconds(1.0);
  }
}

bool BaseWebSocket::CheckTimeout() {
  const auto silentMs = engine::Time::NowMs() - _preTime;
  if (silentMs <= static_cast<std::int64_t>(_timeoutInterval * 1000.0f)) return false;
  PLDebug::LogError(std::string("BattleWS Timeout"));
  _preTime = engine::Time::NowMs();
  if (OnTimeout) OnTimeout();
  return true;
}

void BaseWebSocket::StopTimeout() {
  PATCHABLE(StopTimeout);
  Stop(_ctTimeout);
}

}  // namespace Pelorin::Tools
