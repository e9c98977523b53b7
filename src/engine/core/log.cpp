/*
 * Filters each line by level, prints it to the console and passes it to the registered callbacks.
 * One mutex guards the sinks, their ids and the minimum level, while the error count is a separate
 * atomic. Log takes what it needs under the lock and releases it before printing or calling out.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <vector>

namespace engine {

namespace {
struct SinkTable {
  std::mutex lock;
  std::vector<std::pair<int, LogSink>> sinks;
  int nextId = 1;
  LogLevel minimum = LogLevel::Info;
};
SinkTable& Table() {
  static SinkTable table;
  return table;
}
std::atomic<std::int64_t> errorLines{0};

constexpr const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "D";
    case LogLevel::Info: return "I";
    case LogLevel::Warning: return "W";
    case LogLevel::Error: return "E";
  }
  return "?";
}
}  // namespace

void Log(LogLevel level, std::string_view text) {
  auto& t = Table();
  std::vector<std::pair<int, LogSink>> sinks;
  {
    std::lock_guard guard(t.lock);
    if (level < t.minimum) return;
    // A copy lets a sink call Log or RemoveLogSink itself without deadlocking on this mutex; a
    // sink removed meanwhile may still get this line.
    sinks = t.sinks;
  }
  if (level == LogLevel::Error) ++errorLines;
  // The precision bounds the read, since a string_view need not end in a zero.
  std::fprintf(level >= LogLevel::Warning ? stderr : stdout, "[%s] %.*s\n", Prefix(level),
               static_cast<int>(text.size()), text.data());
  for (auto& [id, sink] : sinks) sink(level, text);
}

int AddLogSink(LogSink sink) {
  auto& t = Table();
  std::lock_guard guard(t.lock);
  t.sinks.emplace_back(t.nextId, std::move(sink));
  return t.nextId++;
}

void RemoveLogSink(int id) {
  auto& t = Table();
  std::lock_guard guard(t.lock);
  std::erase_if(t.sinks, [id](const auto& s) { return s.first == id; });
}

void SetLogLevel(LogLevel minimum) {
  auto& t = Table();
  std::lock_guard guard(t.lock);
  t.minimum = minimum;
}

std::int64_t ErrorLogCount() noexcept { return errorLines.load(); }

void LogException(std::string_view place, const std::exception& error) {
  LogFormat(LogLevel::Error, "{}: {}", place, error.what());
}

}  // namespace engine
