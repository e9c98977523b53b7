// The program's start-up, shared by the game and the headless driver: opens the
// display, plugs the engine's systems into the frame loop and opens the first
// scene. Whatever the first scene needs at start goes into `Open`.
#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/render/display.h"
#include "engine/script/lua_state.h"

namespace zintaro {

class ZIN_HIDDEN GameStart {
 public:
  /// Opens the display in `mode` (the null display when that fails), connects the
  /// frame loop and opens the first scene. False (logged) when the scene cannot open.
  static bool Open(engine::DisplayMode mode);
  /// After the loop ended: destroys the scenes and closes the display.
  static void Close();

  /// The interpreter the game's scripts run in: the script environment's (made on first use).
  static engine::Ref<engine::LuaState> Lua();
  /// Raised once the first scene is up and its first step has run; scenarios start here.
  static inline engine::Event<void()> Ready;
};

}  // namespace zintaro
