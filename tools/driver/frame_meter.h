// The cost of the game's frames while a scenario asks for it: each turn of the loop
// is then one step and one picture built for the display (drawn or not), and the
// main thread's CPU time for it, less what the scenario itself spent, is one sample.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zintaro::Tools {

class FrameMeter {
 public:
  static FrameMeter& Instance();

  /// The main thread's CPU time so far, in milliseconds.
  static double ThreadCpuMs();

  /// Starts a fresh set of samples, or stops taking them (the samples stay).
  void SetOn(bool on);
  bool IsOn() const noexcept { return _on; }

  /// One frame: its CPU milliseconds and the draw calls of its picture, with the name of
  /// each call's texture in drawing order when the display recorded them.
  void Add(double cpuMs, int drawCalls, std::vector<std::string> callTextures = {});

  int Count() const noexcept { return static_cast<int>(_cpuMs.size()); }
  /// The frame time that `fraction` (0.99: the 99th percentile) of the frames stay within; 0 without frames.
  double CpuMsPercentile(double fraction) const;
  /// The most draw calls a picture took; 0 without frames.
  int MostDrawCalls() const;
  /// The texture names of the picture that took the most draw calls, one a call.
  const std::vector<std::string>& BusiestTextures() const noexcept { return _busiestTextures; }

 private:
  bool _on = false;
  std::vector<double> _cpuMs;
  std::vector<int> _drawCalls;
  std::vector<std::string> _busiestTextures;
};

}  // namespace zintaro::Tools
