// The game's own diagnostics log. Each line carries the frame number; the process
// level decides whether a message reaches the engine console or, instead, the hook
// of its severity (the log saver installs hooks, so that what the level keeps off
// the console still reaches the log files). Plain messages are cut to a maximum
// length; format messages are not. Format texts use numbered places: "{0}", "{1}",
// with "{{" and "}}" for braces.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/script_marks.h"

namespace Pelorin::Tools {

enum class PLLogLevel : std::int32_t { Verbose = 0, Warning = 1, Error = 2, None = 3 };

class PLDebug {
 public:
  PLDebug() = delete;

  /// Sets the console level and the longest plain message (0 or less: no cut).
  static void Init(PLLogLevel logLevel, int maxStrLen);

  /// A plain message; none logs the frame prefix alone.
  static void Log(const std::optional<std::string>& message);
  static void LogWarning(const std::optional<std::string>& message);
  static void LogError(const std::optional<std::string>& message);

  static void LogFormat(const std::string& format, const std::vector<std::string>& args);
  static void LogWarningFormat(const std::string& format, const std::vector<std::string>& args);
  static void LogErrorFormat(const std::string& format, const std::vector<std::string>& args);

  // Assertions are accepted and ignored.
  static void Assert(bool condition);
  static void Assert(bool condition, const std::optional<std::string>& message);
  static void AssertFormat(bool condition, const std::string& format, const std::vector<std::string>& args);
  static void LogAssertion(const std::optional<std::string>& message);
  static void LogAssertionFormat(const std::string& format, const std::vector<std::string>& args);

  /// Fills the numbered places of `format` with `args`; a place past the arguments
  /// or a lone brace stays as written.
  ZIN_HIDDEN static std::string FillFormat(std::string_view format, const std::vector<std::string>& args);

  /// Receive the lines that the level keeps off the console; unset, such lines are dropped.
  static inline std::function<void(std::string)> OnLog;
  static inline std::function<void(std::string)> OnWarning;
  static inline std::function<void(std::string)> OnError;

 private:
  static inline PLLogLevel _logLevel = PLLogLevel::Verbose;
  static inline int MAXSTRLEN = 1000;
};

}  // namespace Pelorin::Tools

namespace Pelorin::Common::Debug {

/// Debug switches of this build.
class DebugConstants {
 public:
  DebugConstants() = delete;
  static constexpr bool DisableNetwork = true;
  static constexpr bool DisableLogin = true;
  static constexpr bool EnableLogger = true;
  static constexpr bool DisableCrashlytics = true;
  static constexpr bool EnableDebugMenu = true;
  static inline bool IsDebug = true;
};

}  // namespace Pelorin::Common::Debug
