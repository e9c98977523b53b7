/*
 * Keeps a CPU time and a draw-call count for each added frame, and works out the percentile and
 * maximum from them on request.
 */
#include "frame_meter.h"

#include <time.h>

#include <algorithm>
#include <cmath>

namespace zintaro::Tools {

FrameMeter& FrameMeter::Instance() {
  static FrameMeter meter;
  return meter;
}

double FrameMeter::ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void FrameMeter::SetOn(bool on) {
  // Switching on while already on keeps the samples gathered so far.
  if (on && !_on) {
    _cpuMs.clear();
    _drawCalls.clear();
    _busiestTextures.clear();
  }
  _on = on;
}

void FrameMeter::Add(double cpuMs, int drawCalls, std::vector<std::string> callTextures) {
  // Must come before the push, or the new count could never exceed the maximum; a tie keeps the
  // earlier names.
  if (drawCalls > MostDrawCalls()) _busiestTextures = std::move(callTextures);
  _cpuMs.push_back(cpuMs);
  _drawCalls.push_back(drawCalls);
}

double FrameMeter::CpuMsPercentile(double fraction) const {
  if (_cpuMs.empty()) return 0;
  auto sorted = _cpuMs;
  std::sort(sorted.begin(), sorted.end());
  // The nearest rank: the smallest sample that at least `fraction` of them do not exceed.
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  // Five samples at 0.5 give rank 3, index 2; the clamp lifts rank 0 to 1.
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

int FrameMeter::MostDrawCalls() const {
  return _drawCalls.empty() ? 0 : *std::max_element(_drawCalls.begin(), _drawCalls.end());
}

}  // namespace zintaro::Tools
