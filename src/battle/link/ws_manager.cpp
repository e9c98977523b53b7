/*
 * Keeps one current socket client and relays its events to functions looked up in a script table.
 * Connect makes the client and Attach subscribes to it; what the client raises then passes through
 * the private event methods to the script. The handlers are looked up at each event, so BindScript
 * may run before or after Connect. A close or an error ends with the client forgotten, so sending
 * fails until the next Connect. In headless runs a clock hold can sit beside the link, and a
 * message, a close, an error or its time limit ends it.
 */
#include "battle/link/ws_manager.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "engine/net/websocket_client.h"
#include "engine/script/lua_ref.h"
#include "engine/script/patch.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Tools {

using engine::Ref;
using engine::WebSocketClient;

namespace {

// Each client's handlers are keyed by the manager and the slot, so a replaced
// client's handlers come off without touching the current one's.
enum HandlerTag : std::uintptr_t { kOpened = 1, kBinary, kClosed, kError, kUnsent };

// Attach and Detach must build the same key for a slot, since Remove is given nothing else to find
// the handler by.
engine::HandlerKey KeyOf(const WSManager* manager, HandlerTag tag) {
  return engine::HandlerKey::Of(manager, tag);
}

}  // namespace

WSManager::WSManager() {
  PATCHABLE_CONSTRUCTOR();
  OnInitilize();
}

WSManager::~WSManager() { Teardown(); }

void WSManager::OnInitilize() { PATCHABLE(OnInitilize); }

// The engine's client always speaks the HTTP/1.1 upgrade, which is the fallback the
// battle server must offer; there is no switch to turn on here.
Ref<WSManager> WSManager::CreateInstance() {
  PATCHABLE_STATIC(WSManager, CreateInstance);
  if (!_wsManager) _wsManager = engine::MakeRef<WSManager>();
  return _wsManager;
}

Ref<WSManager> WSManager::GetInstance() {
  PATCHABLE_STATIC(WSManager, GetInstance);
  return _wsManager;
}

void WSManager::DestroyInstance() {
  PATCHABLE_STATIC(WSManager, DestroyInstance);
  if (!_wsManager) return;
  // Scripts may still hold references, so the link is shut down here and not left to the
  // destructor. The destructor calls Teardown again later, so every step in it must bear being
  // repeated.
  _wsManager->Teardown();
  _wsManager = nullptr;
}

void WSManager::Teardown() {
  // Handlers go first, so nothing that happens during the disconnect can call into the script.
  ReleaseHandlers();
  Disconnect(true);
  EndClockHold();
  if (_holdWatch) engine::Application::RemoveSystem(_holdWatch);
  _holdWatch = 0;
}

namespace {

// The hold stops the game's steps, so its limit is counted in real time.
std::int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void WSManager::HoldClockUntilMessage(float maxSeconds) {
  PATCHABLE(HoldClockUntilMessage, maxSeconds);
  if (!engine::Application::IsHeadless() || !_ws || maxSeconds <= 0) return;
  // A limit of 2.5 becomes 2500 ms from now. A second call during a hold keeps the hold and only
  // replaces the deadline, whether later or earlier.
  _holdUntilMs = SteadyMs() + static_cast<std::int64_t>(maxSeconds * 1000.0f);
  if (!_clockHold) _clockHold = engine::Application::Hold("battle link: waiting for the other player");
  // The watch outlives the hold it was added for and serves later ones; without a hold its
  // callback does nothing. Teardown removes it.
  if (_holdWatch) return;
  engine::Weak<WSManager> self(this);
  // The input phase runs every turn, held or not: it is where the limit is seen.
  _holdWatch = engine::Application::AddSystem(engine::Phase::Input, "battle link hold", [self] {
    if (auto manager = self.Lock(); manager && manager->_clockHold && SteadyMs() >= manager->_holdUntilMs)
      manager->EndClockHold();
  });
}

void WSManager::EndClockHold() {
  // Does nothing without a hold, so the event methods call it unconditionally.
  if (_clockHold) _clockHold->End();
  _clockHold = nullptr;
}

void WSManager::ReleaseHandlers() {
  _handlerOpenedAction = nullptr;
  _handlerClosedAction = nullptr;
  _handlerReceivedAction = nullptr;
  _handlerErrorAction = nullptr;
  _handlerUnsentAction = nullptr;
  _handlerTable = nullptr;
}

void WSManager::BindScript(const std::string& scriptManagerPath) {
  PATCHABLE(BindScript, scriptManagerPath);
  // The old handlers are dropped before anything can fail, so a failed bind leaves none rather
  // than those of the previous module.
  ReleaseHandlers();
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!env || !env->IsValid()) {
    PLDebug::LogError("WSManager: no script environment to bind " + scriptManagerPath);
    return;
  }
  auto module = env->RequireAndGetLocalTable(scriptManagerPath);
  auto getInstance = module ? module->GetFunction("GetInstance") : nullptr;
  if (!getInstance) {
    PLDebug::LogError("WSManager: " + scriptManagerPath + " has no GetInstance");
    return;
  }
  int results = 0;
  _handlerTable = getInstance->CallForTable(results);
  if (!_handlerTable) return;
  // Each handler is optional, as the event methods test for it before calling. The table is kept
  // too, because it is passed as the first argument of every call.
  _handlerOpenedAction = _handlerTable->GetFunction(LUA_NETWORK_CALL_OPENED);
  _handlerClosedAction = _handlerTable->GetFunction(LUA_NETWORK_CALL_CLOSED);
  _handlerErrorAction = _handlerTable->GetFunction(LUA_NETWORK_CALL_ERROR);
  _handlerReceivedAction = _handlerTable->GetFunction(LUA_NETWORK_CALL_MSG_RECEIVED);
  _handlerUnsentAction = _handlerTable->GetFunction(LUA_NETWORK_CALL_MSG_UNSENT);
}

void WSManager::Connect(const std::string& url) {
  PATCHABLE(Connect, url);
  URI = url;
  // The old client is detached before it closes, so the script does not mistake its end for the
  // loss of the new connection.
  if (_ws) Disconnect(true);
  WebSocketClient::Options options;
  options.pingIntervalMs = PingIntervalMs;
  options.idleTimeoutMs = SilenceLimitMs;
  _ws = WebSocketClient::Create(url, options);
  // Subscribing comes before Connect, so that even an event raised at once is heard.
  Attach(_ws);
  _ws->Connect();
}

void WSManager::Attach(const Ref<WebSocketClient>& client) {
  // Both references are weak because the client stores these handlers: a strong one to the manager
  // or to the client would close a cycle and keep them alive.
  engine::Weak<WSManager> self(this);
  engine::Weak<WebSocketClient> weakClient(client.Get());
  client->Opened.Add(KeyOf(this, kOpened), [self] {
    if (auto manager = self.Lock()) manager->OnWebSocketOpened();
  });
  client->BinaryReceived.Add(KeyOf(this, kBinary),
                             [self, weakClient](const std::vector<std::uint8_t>& bytes) {
                               if (auto manager = self.Lock())
                                 manager->OnMessageReceived(weakClient.Lock(), bytes);
                             });
  client->BinaryUnsent.Add(KeyOf(this, kUnsent), [self](const std::vector<std::uint8_t>& bytes) {
    if (auto manager = self.Lock()) manager->OnMessageUnsent(bytes);
  });
  client->Closed.Add(KeyOf(this, kClosed), [self, weakClient](std::uint16_t code, const std::string& reason) {
    if (auto manager = self.Lock()) manager->OnWebSocketClosed(weakClient.Lock(), code, reason);
  });
  client->Error.Add(KeyOf(this, kError), [self, weakClient](const std::string& reason) {
    if (auto manager = self.Lock()) manager->OnWebSocketError(weakClient.Lock(), reason);
  });
}

void WSManager::Detach(const Ref<WebSocketClient>& client) {
  if (!client) return;
  client->Opened.Remove(KeyOf(this, kOpened));
  client->BinaryReceived.Remove(KeyOf(this, kBinary));
  client->BinaryUnsent.Remove(KeyOf(this, kUnsent));
  client->Closed.Remove(KeyOf(this, kClosed));
  client->Error.Remove(KeyOf(this, kError));
}

void WSManager::Forget(const Ref<WebSocketClient>& client) {
  Detach(client);
  // The script may have called Connect from inside its handler. Then the current client is already
  // a new one and must stay; just the finished one is let go.
  if (client && _ws == client) _ws = nullptr;
}

// A script handler that fails must not leave the finished client as the current one.
void WSManager::ForgetAfter(const Ref<WebSocketClient>& client, const std::function<void()>& tellScript) {
  try {
    // The finished client is still current while the script runs, so State called from the handler
    // reports that client's own state.
    tellScript();
  } catch (...) {
    Forget(client);
    throw;
  }
  Forget(client);
}

void WSManager::Disconnect(bool isSilent) {
  PATCHABLE(Disconnect, isSilent);
  if (!_ws) return;
  // The client stays attached and current here, and OnWebSocketClosed forgets it when the close
  // arrives. Code 1000 is the WebSocket protocol's normal closure.
  if (!isSilent) return _ws->Close(1000, "close");
  auto client = std::move(_ws);
  // Detaching before Close is what makes this silent. It takes off the unsent handler too, so
  // messages still waiting are not handed back to the script.
  Detach(client);
  client->Close(1000, "close");
}

bool WSManager::SendMessage(const std::vector<std::uint8_t>& bytes) {
  PATCHABLE(SendMessage, bytes);
  if (!_ws) {
    PLDebug::LogError(std::string("Websocket Object is null"));
    return false;
  }
  // A message given while the client is connecting or closing is refused, not queued here; the
  // caller has to keep it.
  if (_ws->GetState() != WebSocketClient::State::Open) {
    PLDebug::LogWarning(fmt::format("Websocket Send Failed WSState ->{0}", State()));
    return false;
  }
  return _ws->SendBinary(bytes);
}

std::int32_t WSManager::GetLatency() const {
  PATCHABLE(GetLatency);
  if (!_ws) return NoLatency;
  // A negative reading is reported as 0, while a missing client gives the very large NoLatency, so
  // the two cannot be confused.
  return std::max(_ws->LatencyMs(), 0);
}

std::int32_t WSManager::State() const {
  PATCHABLE(State);
  return _ws ? static_cast<std::int32_t>(_ws->GetState()) : ClosedState;
}

// ---- The client's events, on the main thread ---------------------------------------------

void WSManager::OnWebSocketOpened() {
  PATCHABLE(OnWebSocketOpened);
  if (_handlerOpenedAction) _handlerOpenedAction->Call(_handlerTable);
}

void WSManager::OnMessageReceived(const Ref<WebSocketClient>& client, const std::vector<std::uint8_t>& data) {
  PATCHABLE(OnMessageReceived, client, data);
  // The hold ends before the checks, so even an empty message lets the game's steps go on.
  EndClockHold();
  if (!client) return PLDebug::LogError(std::string("BattleWS is null"));
  if (data.empty()) return PLDebug::LogError(std::string("BattleWS Received Nothing byte[] is null"));
  if (_handlerReceivedAction) _handlerReceivedAction->Call(_handlerTable, data);
}

// Without a handler for it, a message the link could not send is lost: say so.
void WSManager::OnMessageUnsent(const std::vector<std::uint8_t>& data) {
  PATCHABLE(OnMessageUnsent, data);
  if (_handlerUnsentAction)
    _handlerUnsentAction->Call(_handlerTable, data);
  else
    PLDebug::LogWarning(fmt::format("BattleWS could not send a message of {} bytes", data.size()));
}

void WSManager::OnWebSocketClosed(const Ref<WebSocketClient>& client, std::uint16_t code,
                                  const std::string& message) {
  PATCHABLE(OnWebSocketClosed, client, code, message);
  // Ended before the script is told, so a handler that throws cannot leave the clock held.
  EndClockHold();
  ForgetAfter(client, [&] {
    if (_handlerClosedAction)
      _handlerClosedAction->Call(_handlerTable, static_cast<std::int32_t>(code), message);
  });
}

void WSManager::OnWebSocketError(const Ref<WebSocketClient>& client, const std::string& reason) {
  PATCHABLE(OnWebSocketError, client, reason);
  EndClockHold();
  // Forgetting also detaches the client, so a close that follows the error is not reported to the
  // script a second time.
  ForgetAfter(client, [&] {
    if (_handlerErrorAction) _handlerErrorAction->Call(_handlerTable, reason);
  });
}

}  // namespace Pelorin::Tools
