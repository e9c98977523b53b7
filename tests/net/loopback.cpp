/*
 * Drives the network and the main thread's queue by hand, so a test decides when replies are
 * handled. Waiting repeats such turns until a condition holds or time runs out, then settles.
 * Captured lines come through a log sink that points at its object, so the sink is removed in the
 * destructor.
 */
#include "loopback.h"

#include <algorithm>
#include <thread>

#include "engine/net/network_system.h"
#include "engine/platform/main_thread.h"

namespace Pelorin::Tools::testing {

void PumpStep() {
  engine::NetworkSystem::Step();
  engine::MainThread::Drain();
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit, int settleSteps) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done() && std::chrono::steady_clock::now() < end) PumpStep();
  const bool reached = done();
  for (int i = 0; i < settleSteps; ++i) PumpStep();
  return reached;
}

CapturedLog::CapturedLog(engine::LogLevel least) {
  _sink = engine::AddLogSink([this, least](engine::LogLevel level, std::string_view line) {
    if (level >= least) _lines.emplace_back(line);
  });
}

CapturedLog::~CapturedLog() { engine::RemoveLogSink(_sink); }

int CapturedLog::Count(std::string_view piece) const {
  return static_cast<int>(
      std::ranges::count_if(_lines, [&](const auto& line) { return line.find(piece) != std::string::npos; }));
}

}  // namespace Pelorin::Tools::testing
