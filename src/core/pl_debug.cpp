/*
 * Turns messages into lines that start with the frame number and sends each either to the engine
 * console or to the hook of its severity, never to both. The public methods hand the current level
 * and length limit to Router, which makes that choice. Plain messages are cut before they get the
 * prefix, while format messages go through FillFormat uncut. The assertion methods do nothing
 * beyond their patch slot.
 */
#include "core/pl_debug.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

namespace {

// The numbers must stay in step with PLLogLevel, because ToConsole compares the two as integers.
enum class Severity { Log = 0, Warning = 1, Error = 2 };

constexpr engine::LogLevel ConsoleLevel(Severity s) {
  switch (s) {
    case Severity::Warning: return engine::LogLevel::Warning;
    case Severity::Error: return engine::LogLevel::Error;
    case Severity::Log: break;
  }
  return engine::LogLevel::Info;
}

std::string Prefixed(std::string_view text) {
  // The text goes in as an argument and not as part of the format, so braces in it survive: "{0}"
  // in frame 120 becomes "[120]{0}".
  return fmt::format("[{0}]{1}", engine::Time::FrameCount(), text);
}

// The first `maxChars` characters of a UTF-8 text; a character is never split.
std::string CutToChars(std::string text, int maxChars) {
  if (maxChars <= 0) return text;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // a continuation byte
    // Reached at the first byte of each character, so the cut falls just before the first one too
    // many. With a limit of 2, "aéb" is cut at byte 3 and leaves "aé".
    if (chars++ == static_cast<std::size_t>(maxChars)) {
      text.resize(i);
      break;
    }
  }
  return text;
}

// The level is read at every call: a level outside the enumeration sends everything to the hooks.
struct Router {
  static bool ToConsole(PLLogLevel level, Severity s) {
    const auto l = static_cast<std::int32_t>(level);
    // With the level at Warning (1), a Log message (0) goes to its hook and an Error (2) to the
    // console. None (3) lies above all severities, so it keeps everything off the console.
    return l >= 0 && l <= static_cast<std::int32_t>(PLLogLevel::None) && l <= static_cast<std::int32_t>(s);
  }
  // Returns a reference to the live hook, so a hook set later takes effect with the next message.
  // It may be empty, and calling an empty std::function throws, hence the test at each call.
  static const std::function<void(std::string)>& Hook(Severity s) {
    switch (s) {
      case Severity::Warning: return PLDebug::OnWarning;
      case Severity::Error: return PLDebug::OnError;
      case Severity::Log: break;
    }
    return PLDebug::OnLog;
  }
  static void Plain(PLLogLevel level, int maxLen, Severity s, const std::optional<std::string>& message) {
    // Cutting comes before prefixing, so the frame number does not count towards the limit. No
    // message gives the prefix alone.
    const std::string line = Prefixed(message ? CutToChars(*message, maxLen) : std::string());
    Send(level, s, line);
  }
  static void Formatted(PLLogLevel level, Severity s, const std::string& format,
                        const std::vector<std::string>& args) {
    if (ToConsole(level, s)) {
      // The frame goes in first, so the prefix stands ahead of the filled text.
      engine::Log(ConsoleLevel(s), PLDebug::FillFormat(Prefixed(format), args));
      return;
    }
    // Here the text is filled before it is prefixed. The line is the same as on the console path,
    // because the prefix holds no braces for FillFormat to act on.
    if (const auto& hook = Hook(s)) hook(Prefixed(PLDebug::FillFormat(format, args)));
  }
  static void Send(PLLogLevel level, Severity s, const std::string& line) {
    if (ToConsole(level, s)) {
      engine::Log(ConsoleLevel(s), line);
      return;
    }
    if (const auto& hook = Hook(s)) hook(line);
  }
};

}  // namespace

void PLDebug::Init(PLLogLevel logLevel, int maxStrLen) {
  PATCHABLE_STATIC(PLDebug, Init, logLevel, maxStrLen);
  // Both values are plain statics read by the next log call; until Init runs, the defaults of the
  // class apply.
  _logLevel = logLevel;
  MAXSTRLEN = maxStrLen;
}

void PLDebug::Log(const std::optional<std::string>& message) {
  PATCHABLE_STATIC(PLDebug, Log, message);
  Router::Plain(_logLevel, MAXSTRLEN, Severity::Log, message);
}

void PLDebug::LogWarning(const std::optional<std::string>& message) {
  PATCHABLE_STATIC(PLDebug, LogWarning, message);
  Router::Plain(_logLevel, MAXSTRLEN, Severity::Warning, message);
}

void PLDebug::LogError(const std::optional<std::string>& message) {
  PATCHABLE_STATIC(PLDebug, LogError, message);
  Router::Plain(_logLevel, MAXSTRLEN, Severity::Error, message);
}

void PLDebug::LogFormat(const std::string& format, const std::vector<std::string>& args) {
  PATCHABLE_STATIC(PLDebug, LogFormat, format, args);
  Router::Formatted(_logLevel, Severity::Log, format, args);
}

void PLDebug::LogWarningFormat(const std::string& format, const std::vector<std::string>& args) {
  PATCHABLE_STATIC(PLDebug, LogWarningFormat, format, args);
  Router::Formatted(_logLevel, Severity::Warning, format, args);
}

void PLDebug::LogErrorFormat(const std::string& format, const std::vector<std::string>& args) {
  PATCHABLE_STATIC(PLDebug, LogErrorFormat, format, args);
  Router::Formatted(_logLevel, Severity::Error, format, args);
}

// A false condition leaves no trace and does not stop the caller, so code after an assertion still
// has to cope with it.
void PLDebug::Assert(bool condition) { PATCHABLE_STATIC(PLDebug, Assert, condition); }

void PLDebug::Assert(bool condition, const std::optional<std::string>& message) {
  PATCHABLE_STATIC(PLDebug, Assert, condition, message);
}

void PLDebug::AssertFormat(bool condition, const std::string& format, const std::vector<std::string>& args) {
  PATCHABLE_STATIC(PLDebug, AssertFormat, condition, format, args);
}

void PLDebug::LogAssertion(const std::optional<std::string>& message) {
  PATCHABLE_STATIC(PLDebug, LogAssertion, message);
}

void PLDebug::LogAssertionFormat(const std::string& format, const std::vector<std::string>& args) {
  PATCHABLE_STATIC(PLDebug, LogAssertionFormat, format, args);
}

// Works in a single pass and does not scan inserted arguments again, so an argument that itself
// contains "{1}" appears as it is.
std::string PLDebug::FillFormat(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Tested before numbered places, so "{{0}}" comes out as "{0}" and is not filled.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;  // an escaped brace
      ++i;
      continue;
    }
    if (c == '{') {
      const std::size_t close = format.find('}', i);
      std::size_t index = 0;
      // Something must stand between the braces, so "{}" is copied unchanged.
      bool digits = close != std::string_view::npos && close > i + 1;
      for (std::size_t j = i + 1; digits && j < close; ++j) {
        // The bound on index stops a long run of digits before the number can overflow. Any other
        // character also rules the place out, so "{0:x}" stays as written.
        if (format[j] < '0' || format[j] > '9' || index > 1000)
          digits = false;
        else
          index = index * 10 + static_cast<std::size_t>(format[j] - '0');
      }
      // "{12}" reads as 1 and then 12, and needs at least 13 arguments. If there are fewer, only
      // the brace is copied below and the rest follows as ordinary text.
      if (digits && index < args.size()) {
        out += args[index];
        i = close;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace Pelorin::Tools
