#include "scenario.h"

#include <lua.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <system_error>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_event.h"
#include "engine/render/display.h"
#include "engine/render/display_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_probe.h"
#include "frame_meter.h"

namespace zintaro::Tools {

using namespace engine;

namespace {

constexpr const char* kSelfKey = "zin.drive.scenario";

Scenario& Self(lua_State* L) {
  lua_getfield(L, LUA_REGISTRYINDEX, kSelfKey);
  auto* self = static_cast<Scenario*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return *self;
}

/// A window event as the display would hand it over: to the UI, then to every listener.
void Feed(const InputEvent& e) {
  EventSystem::Feed(e);
  DisplayLoop::InputReceived(e);
}

InputEventKind PointerKind(lua_State* L, int index) {
  std::string_view kind = luaL_checkstring(L, index);
  if (kind == "down") return InputEventKind::PointerDown;
  if (kind == "move") return InputEventKind::PointerMove;
  if (kind == "up") return InputEventKind::PointerUp;
  luaL_argerror(L, index, "expected 'down', 'move' or 'up'");
  return InputEventKind::PointerMove;
}

/// host.pointer(kind, x, y): one pointer event of the finger (id 1) in canvas pixels.
int HostPointer(lua_State* L) {
  InputEvent e;
  e.kind = PointerKind(L, 1);
  e.position = {static_cast<float>(luaL_checknumber(L, 2)), static_cast<float>(luaL_checknumber(L, 3))};
  Feed(e);
  return 0;
}

/// host.key(down): the back key pressed or released.
int HostBackKey(lua_State* L) {
  InputEvent e;
  e.kind = lua_toboolean(L, 1) ? InputEventKind::KeyDown : InputEventKind::KeyUp;
  e.key = Key::Back;
  Feed(e);
  return 0;
}

/// host.buttons(): names of what a press would reach now.
int HostButtons(lua_State* L) {
  auto targets = UiProbe::Pressable();
  lua_createtable(L, static_cast<int>(targets.size()), 0);
  for (size_t i = 0; i < targets.size(); ++i) {
    lua_pushlstring(L, targets[i].name.data(), targets[i].name.size());
    lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
  }
  return 1;
}

/// host.locate(name): x, y of the press that reaches it, or nil and the reason.
int HostLocate(lua_State* L) {
  std::string why;
  if (auto at = UiProbe::Locate(luaL_checkstring(L, 1), &why)) {
    lua_pushnumber(L, at->x);
    lua_pushnumber(L, at->y);
    return 2;
  }
  lua_pushnil(L);
  lua_pushlstring(L, why.data(), why.size());
  return 2;
}

/// host.screenshot(file): true, or false and the reason. A relative name is in the screenshot folder.
int HostScreenshot(lua_State* L) {
  std::string why;
  const auto file = Scenario::ScreenshotFolder() / luaL_checkstring(L, 1);
  std::error_code error;
  if (Display::Mode() == DisplayMode::Null) {
    why = "nothing is drawn on the null display";
  } else if (std::filesystem::create_directories(file.parent_path(), error), error) {
    why = error.message();
  } else if (DisplayLoop::TakeScreenshot(file.string(), &why)) {
    lua_pushboolean(L, 1);
    return 1;
  }
  lua_pushboolean(L, 0);
  lua_pushlstring(L, why.data(), why.size());
  return 2;
}

/// The first active object called `name` that has a `T`, or empty.
template <class T>
Ref<T> Named(std::string_view name) {
  for (const auto& c : SceneObject::FindObjectsOfType<T>())
    if (c->Owner().Name() == name) return c;
  return nullptr;
}

/// host.where(name): x, y of the named object's centre on screen, or nil.
int HostWhere(lua_State* L) {
  auto rect = Named<RectTransform>(luaL_checkstring(L, 1));
  auto canvas = rect ? rect->Owner().GetComponentInParent<Canvas>() : nullptr;
  if (!canvas) return 0;
  auto corners = rect->GetWorldCorners();
  glm::vec2 screen = canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f);
  lua_pushnumber(L, screen.x);
  lua_pushnumber(L, screen.y);
  return 2;
}

/// host.text(name): the text the named object shows, or nil.
int HostText(lua_State* L) {
  auto text = Named<UiText>(luaL_checkstring(L, 1));
  if (!text) return 0;
  lua_pushlstring(L, text->Text().data(), text->Text().size());
  return 1;
}

/// host.seconds(): game seconds since start, unscaled.
int HostSeconds(lua_State* L) {
  lua_pushnumber(L, Time::UnscaledTimeSinceStart());
  return 1;
}

/// host.server(up): true, or false and why.
int HostServer(lua_State* L) {
  const bool up = lua_toboolean(L, 1) != 0;
  std::string why = "the scenario plays against a server it did not start";
  if (const auto& serverSwitch = Scenario::ServerSwitch(); serverSwitch && serverSwitch(up, why)) {
    lua_pushboolean(L, 1);
    return 1;
  }
  lua_pushboolean(L, 0);
  lua_pushlstring(L, why.data(), why.size());
  return 2;
}

/// host.shiftClock(ms): true, or false and why.
int HostShiftClock(lua_State* L) {
  const lua_Integer ms = luaL_checkinteger(L, 1);
  std::string why = "the scenario plays against a server it did not start, or on the real clock";
  if (const auto& shift = Scenario::ClockShift(); shift && shift(ms, why)) {
    lua_pushboolean(L, 1);
    return 1;
  }
  lua_pushboolean(L, 0);
  lua_pushlstring(L, why.data(), why.size());
  return 2;
}

/// host.frameMeter(on): starts measuring every frame afresh, each with a picture built, or stops.
int HostFrameMeter(lua_State* L) {
  FrameMeter::Instance().SetOn(lua_toboolean(L, 1) != 0);
  return 0;
}

/// host.frameFigures(): the 99th percentile of the measured frames' CPU milliseconds, the
/// most draw calls one of their pictures took, how many frames were measured, and the
/// texture of each draw call of that busiest picture (a list of names).
int HostFrameFigures(lua_State* L) {
  const auto& meter = FrameMeter::Instance();
  lua_pushnumber(L, meter.CpuMsPercentile(0.99));
  lua_pushinteger(L, meter.MostDrawCalls());
  lua_pushinteger(L, meter.Count());
  const auto& textures = meter.BusiestTextures();
  lua_createtable(L, static_cast<int>(textures.size()), 0);
  for (std::size_t i = 0; i < textures.size(); ++i) {
    lua_pushlstring(L, textures[i].data(), textures[i].size());
    lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
  }
  return 4;
}

}  // namespace

Scenario::Scenario(Ref<LuaState> lua, std::string name, std::string source, std::string apiSource)
    : _lua(std::move(lua)),
      _name(std::move(name)),
      _source(std::move(source)),
      _apiSource(std::move(apiSource)) {}

Scenario::~Scenario() {
  if (_threadRef && _lua && _lua->IsOpen()) luaL_unref(_lua->Raw(), LUA_REGISTRYINDEX, _threadRef);
}

int Scenario::Logged(lua_State* L) {
  std::string_view text = luaL_checkstring(L, 1);
  lua_Integer count = 0;
  for (const auto& line : Self(L)._lines) count += line.find(text) != std::string::npos;
  lua_pushinteger(L, count);
  return 1;
}

int Scenario::ExpectError(lua_State* L) {
  Self(L)._expectedErrors.emplace_back(luaL_checkstring(L, 1));
  return 0;
}

int Scenario::AllowErrors(lua_State* L) {
  Self(L)._allowedErrors.emplace_back(luaL_checkstring(L, 1));
  return 0;
}

int Scenario::AllowedErrorCount(lua_State* L) {
  lua_pushinteger(L, Self(L)._allowedErrorCount);
  return 1;
}

int Scenario::CountErrors(lua_State* L) {
  Self(L)._countErrors = lua_toboolean(L, 1) != 0;
  return 0;
}

int Scenario::ErrorCount(lua_State* L) {
  lua_pushinteger(L, Self(L)._errorCount);
  return 1;
}

/// host.timeLimit(seconds): the whole run may take this long, in game time and in real time.
int Scenario::SetTimeLimit(lua_State* L) {
  const double seconds = luaL_checknumber(L, 1);
  if (!(seconds > 0)) return luaL_error(L, "a time limit is a positive number of seconds");
  Self(L)._timeLimit = seconds;
  return 0;
}

/// host.restartGame(): ends this start of the game; the driver quits it and starts it again.
int Scenario::RestartGame(lua_State* L) {
  auto& self = Self(L);
  if (Restarts() >= kMostRestarts)
    return luaL_error(L, "the game was started again %d times already", Restarts());
  if (self._finished) return 0;
  self._finished = self._restartAsked = true;
  return 0;
}

namespace {
/// host.restarts(): how many restarts came before this start.
int HostRestarts(lua_State* L) {
  lua_pushinteger(L, Scenario::Restarts());
  return 1;
}
}  // namespace

void Scenario::Start() {
  lua_State* L = _lua->Raw();
  lua_pushlightuserdata(L, this);
  lua_setfield(L, LUA_REGISTRYINDEX, kSelfKey);

  // The API module gets the driver's primitives and returns the `drive` table.
  static const luaL_Reg host[] = {{"pointer", HostPointer},
                                  {"backKey", HostBackKey},
                                  {"buttons", HostButtons},
                                  {"locate", HostLocate},
                                  {"screenshot", HostScreenshot},
                                  {"seconds", HostSeconds},
                                  {"expectError", ExpectError},
                                  {"allowErrors", AllowErrors},
                                  {"allowedErrorCount", AllowedErrorCount},
                                  {"logged", Logged},
                                  {"where", HostWhere},
                                  {"text", HostText},
                                  {"countErrors", CountErrors},
                                  {"errorCount", ErrorCount},
                                  {"server", HostServer},
                                  {"shiftClock", HostShiftClock},
                                  {"frameMeter", HostFrameMeter},
                                  {"frameFigures", HostFrameFigures},
                                  {"timeLimit", SetTimeLimit},
                                  {"restartGame", RestartGame},
                                  {"restarts", HostRestarts},
                                  {nullptr, nullptr}};
  try {
    _lua->Load(_apiSource, "@drive");
    luaL_newlib(L, host);
    _lua->Call(1, 1);
  } catch (const std::exception& e) {
    Fail(fmt::format("the scenario API failed to load: {}", e.what()));
    return;
  }
  lua_setglobal(L, "drive");

  _thread = lua_newthread(L);
  _threadRef = luaL_ref(L, LUA_REGISTRYINDEX);
  std::string chunk = "@" + _name;
  if (luaL_loadbufferx(_thread, _source.data(), _source.size(), chunk.c_str(), "t") != LUA_OK) {
    Fail(lua_tostring(_thread, -1));
    return;
  }
  Resume(0);
}

void Scenario::Step() {
  // One resume a step: the step that started the scenario has had its turn.
  if (_finished || !_thread || Time::FrameCount() == _lastFrame) return;
  // The scenario's own time matters only to frames the meter measures, and reading a
  // thread's clock is a system call: a long run would spend a share of its time on it.
  if (!FrameMeter::Instance().IsOn()) return Resume(0);
  const double start = FrameMeter::ThreadCpuMs();
  Resume(0);
  _ownCpuMs += FrameMeter::ThreadCpuMs() - start;
}

void Scenario::Resume(int argCount) {
  _lastFrame = Time::FrameCount();
  int results = 0;
  const int status = lua_resume(_thread, _lua->Raw(), argCount, &results);
  if (status == LUA_YIELD) {
    lua_pop(_thread, results);
    return;
  }
  if (status == LUA_OK) {
    _finished = true;
    return;
  }
  const char* message = lua_tostring(_thread, -1);
  luaL_traceback(_thread, _thread, message ? message : "(error object is not a string)", 0);
  Fail(lua_tostring(_thread, -1));
}

void Scenario::Fail(std::string reason) {
  if (_finished) return;
  _finished = true;
  _failure = std::move(reason);
}

void Scenario::OnLogLine(LogLevel level, std::string_view text) {
  if (_lines.size() < kMaxLines) _lines.emplace_back(text);
  if (level != LogLevel::Error) return;
  std::string line(text);
  if (std::ranges::any_of(_allowedErrors,
                          [&](const auto& allowed) { return line.find(allowed) != line.npos; })) {
    ++_allowedErrorCount;
    return;
  }
  for (auto it = _expectedErrors.begin(); it != _expectedErrors.end(); ++it) {
    if (line.find(*it) != std::string::npos) {
      _expectedErrors.erase(it);
      return;
    }
  }
  if (_countErrors) {
    // The first few are shown; a soak reports the number at its end.
    if (++_errorCount <= kShownErrors) std::fprintf(stderr, "error: %s\n", line.c_str());
    return;
  }
  Fail("unexpected error in the log: " + line);
}

}  // namespace zintaro::Tools
