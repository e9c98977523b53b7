// What the request-path tests share: moving the network and the main thread on while
// a loopback server answers, and the log lines a test looks for.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace Pelorin::Tools::testing {

/// One turn of the network and the main thread's queue, then a short sleep.
void PumpStep();

/// Pumps until `done` or `limit` of real time, then `settleSteps` turns more so that
/// a late second callback would have had its chance; returns whether `done` came.
bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10),
          int settleSteps = 0);

/// Keeps the log lines at or above `least` while it lives.
class CapturedLog {
 public:
  explicit CapturedLog(engine::LogLevel least = engine::LogLevel::Debug);
  ~CapturedLog();
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  /// Lines that hold `piece`.
  int Count(std::string_view piece) const;
  bool Has(std::string_view piece) const { return Count(piece) > 0; }
  const std::vector<std::string>& Lines() const { return _lines; }
  void Clear() { _lines.clear(); }

 private:
  std::vector<std::string> _lines;
  int _sink = 0;
};

}  // namespace Pelorin::Tools::testing
