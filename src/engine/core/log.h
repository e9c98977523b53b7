// The engine's log: levelled lines to the console and to any number of sinks.
// Tests and tools count error lines: an unexpected one is a failure.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Writes one line; thread-safe (the log saver writes from a worker).
void Log(LogLevel level, std::string_view text);

template <class... A>
void LogFormat(LogLevel level, fmt::format_string<A...> format, A&&... args) {
  Log(level, fmt::format(format, std::forward<A>(args)...));
}

/// Adds a sink that sees every line; returns an id for `RemoveLogSink`.
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);

/// Lines below this level are dropped (console and sinks alike).
void SetLogLevel(LogLevel minimum);

/// Error lines written since start; tools/drive and tests fail on any they did not expect.
std::int64_t ErrorLogCount() noexcept;

/// Logs an exception that a callback threw, with the place it escaped from.
void LogException(std::string_view place, const std::exception& error);

}  // namespace engine
