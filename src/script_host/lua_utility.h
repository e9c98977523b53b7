// Services the scripts reach by name that the interpreter lacks or does differently:
// script path mapping, text operations with the compiled side's semantics, integer
// conversions that refuse what does not fit, colours from hex text and time stamps.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/script/script_value.h"

namespace OrlamEngine::Lua {

class LuaUtility {
 public:
  LuaUtility() = delete;

  /// "Assets/_Project/LuaScripts/Game/Launcher.txt" (either slash) → "Game/Launcher"; nothing for empty.
  static std::optional<std::string> GetScriptPath(const std::string& scriptAssetPath);
  static std::string GetScriptAssetPath(const std::string& scriptPath);
  /// "Game/UI/" + the last two parts of the asset path, without ".txt"; throws with fewer than two.
  static std::optional<std::string> GetLuaPath(const std::string& scriptAssetPath);

  /// The format filled with the texts when it has "{0}"; otherwise a warning and the format unchanged.
  static std::string StringFormat(const std::string& format, const std::vector<std::string>& args);
  static std::string ReplaceString(const std::string& s, const std::string& o, const std::string& n);
  static bool StringContains(const std::string& s, const std::string& str);
  static bool StringStartsWith(const std::string& s, const std::string& str);
  static bool StringEndsWith(const std::string& s, const std::string& str);
  static std::string StringTrim(const std::string& s);
  /// Splits at every character of `separator_str`, keeping empty pieces.
  static std::vector<std::string> StringSplit(const std::string& str, const std::string& separator_str);

  static bool IsInEditor() { return false; }
  static void QuitGame();
  static bool Approximately(float a, float b);
  static void CheckMainThread() {}
  static bool IsPLDebug() { return false; }
  static int GetPLSymbol() { return 3; }
  /// Milliseconds since 1970-01-01 UTC.
  static std::int64_t GetTimeStamp();

  /// A new timer handle "t_N" (N counts every call of the run). With the timer service,
  /// a timer of that name raises the hub's `OnTimerCallback(handle)` after `time`
  /// seconds, once or (`loop`) every `time` seconds until destroyed; without the
  /// service the handle names no timer.
  static std::string CreateTimer(float time, bool loop);
  /// Cancels the timers of a handle; anything but a non-empty text does nothing.
  static void DestroyTimer(const engine::ScriptValue& handle);

  /// "#FF8000" or "ff8000" → (1, 0.502, 0, 1); other lengths or digits throw. Cached by text.
  static glm::vec4 HexToColor(const std::string& hex);

  /// Decimal text to an integer; empty gives 0; not an integer or out of range throws.
  static std::int32_t StringConvertToInt32(const std::string& value);
  static std::int64_t StringConvertToInt64(const std::string& value);
  static std::int32_t NumberConvertToInt32(std::int32_t value) { return value; }
  static std::int64_t NumberConvertToInt64(std::int64_t value) { return value; }
  /// Any value a script holds as an integer: nothing 0, a flag 1 or 0, a number rounded
  /// to the nearest (halves to even), a text read as decimal; anything else, or a result
  /// out of range, throws.
  static std::int32_t ObjectConvertToIn32(const engine::ScriptValue& value);
  static std::int64_t ObjectConvertToIn64(const engine::ScriptValue& value);

 private:
  /// `HexToColor`'s colours by upper-cased text, for the process's life.
  static inline std::map<std::string, glm::vec4, std::less<>> hexColorCache;
  /// The number of the next timer handle.
  static inline std::int64_t _timerSeq = 0;
};

}  // namespace OrlamEngine::Lua
