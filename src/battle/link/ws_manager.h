// The battle socket the scripts drive: one per process. The scripts bind it to a
// handler table, connect it to the battle server, send the frames the codec builds
// and hear every binary message in their "onHandleMessage", from where it goes to
// the codec. A message the client accepted and could not write before its connection
// ended comes back to "onUnsent", when the table has it, ahead of "onDisconnected" or
// "onError", so that it can be sent again on the way back. A closed or failed
// connection is forgotten; the scripts decide whether to connect again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/net/websocket_client.h"
#include "engine/script/lua_ref.h"

namespace Pelorin::Tools {

class WSManager : public engine::Object {
 public:
  static inline const std::string LUA_NETWORK_CALL_OPENED = "onConnected";
  static inline const std::string LUA_NETWORK_CALL_CLOSED = "onDisconnected";
  static inline const std::string LUA_NETWORK_CALL_ERROR = "onError";
  static inline const std::string LUA_NETWORK_CALL_MSG_RECEIVED = "onHandleMessage";
  static inline const std::string LUA_NETWORK_CALL_MSG_UNSENT = "onUnsent";

  /// Seconds of the link's own keep-alive: a ping every 1.5 s, closed after 7 s of silence.
  static constexpr int PingIntervalMs = 1500;
  static constexpr int SilenceLimitMs = 7000;
  /// What `GetLatency` answers without a client.
  static constexpr int NoLatency = 10000000;
  /// `State` without a client: closed.
  static constexpr int ClosedState = 3;

  WSManager();
  ~WSManager() override;

  static engine::Ref<WSManager> CreateInstance();
  static engine::Ref<WSManager> GetInstance();
  static void DestroyInstance();

  /// Takes the handler table from the module's "GetInstance" and its handlers.
  void BindScript(const std::string& scriptManagerPath);
  /// Replaces any current client, silently, by a new one for the address.
  void Connect(const std::string& url);
  /// Silent: the script hears nothing and the client is forgotten at once; otherwise
  /// the script hears "onDisconnected" when the close completes.
  void Disconnect(bool isSilent);
  /// One binary message; false (nothing sent) unless the client is open. An accepted
  /// one is sent, or handed back to "onUnsent".
  bool SendMessage(const std::vector<std::uint8_t>& bytes);
  /// Round trip in milliseconds; `NoLatency` without a client.
  std::int32_t GetLatency() const;
  /// 0 connecting, 1 open, 2 closing, 3 closed.
  std::int32_t State() const;

  /// Holds the headless clock until the next message, close or error, or for at most
  /// `maxSeconds` of real time: a game that waits for the other player runs no steps
  /// meanwhile, so its clocks do not race ahead of the other side's. Windowed runs
  /// are not held.
  void HoldClockUntilMessage(float maxSeconds);

  /// The address of the last `Connect`.
  std::string URI;

  /// The current client, for the tools that watch the link.
  ZIN_HIDDEN const engine::Ref<engine::WebSocketClient>& Client() const noexcept { return _ws; }

 private:
  void OnInitilize();
  void Teardown();
  void EndClockHold();
  void ReleaseHandlers();
  void Attach(const engine::Ref<engine::WebSocketClient>& client);
  void Detach(const engine::Ref<engine::WebSocketClient>& client);
  /// Detaches a finished client and forgets it when it is still the current one.
  void Forget(const engine::Ref<engine::WebSocketClient>& client);
  void ForgetAfter(const engine::Ref<engine::WebSocketClient>& client,
                   const std::function<void()>& tellScript);
  void OnWebSocketOpened();
  void OnMessageReceived(const engine::Ref<engine::WebSocketClient>& client,
                         const std::vector<std::uint8_t>& data);
  void OnMessageUnsent(const std::vector<std::uint8_t>& data);
  void OnWebSocketClosed(const engine::Ref<engine::WebSocketClient>& client, std::uint16_t code,
                         const std::string& message);
  void OnWebSocketError(const engine::Ref<engine::WebSocketClient>& client, const std::string& reason);

  static inline engine::Ref<WSManager> _wsManager;
  engine::Ref<engine::WebSocketClient> _ws;
  engine::Ref<engine::LuaTable> _handlerTable;
  engine::Ref<engine::LuaFunction> _handlerOpenedAction;
  engine::Ref<engine::LuaFunction> _handlerClosedAction;
  engine::Ref<engine::LuaFunction> _handlerReceivedAction;
  engine::Ref<engine::LuaFunction> _handlerErrorAction;
  engine::Ref<engine::LuaFunction> _handlerUnsentAction;
  engine::Ref<engine::ClockHold> _clockHold;
  std::int64_t _holdUntilMs = 0;  // on the steady clock
  int _holdWatch = 0;             // the loop's system that lets a hold go at its limit
};

}  // namespace Pelorin::Tools
