// Named one-shot and repeating timers, checked once a frame. The HTTP tasks' safety
// timers, the play-time milestones and the scripts' timers all live here; starting
// a timer under a name that is in use replaces the old one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace Pelorin::Tools {

enum class PLTimerType : std::int32_t {
  End = 0,   // fires once, then is removed
  Tick = 1,  // fires every interval
};

/// One timer. Times are seconds of the service's clock.
class PLTimerData : public engine::Object {
 public:
  std::string TimerName;
  std::function<void()> OnComplete;
  PLTimerType TimerType = PLTimerType::End;
  bool IsIncludeFirstTime = false;
  double StartSeconds = 0;
  double EndSeconds = 0;  // -1 for a timer started with duration -1
  double TimeLeft = 0;    // until the next firing, refreshed every frame
};

class PLTimerTickData : public PLTimerData {
 public:
  double StepStartSeconds = 0;
  double StepEndSeconds = 0;
  float Interval = 0;
  int LoopCount = 0;  // firings so far
  int LoopMax = -1;   // removed after this many firings; -1 is endless
};

class PLTimer : public engine::Component {
 public:
  /// Makes the service on a kept object named "PLTimer" with the game-time clock,
  /// unless one lives already.
  static engine::Ref<PLTimer> CreateInstance();
  /// The recorded service, or none before `CreateInstance`.
  static engine::Ref<PLTimer> Instance();
  /// Cancels every timer, stops the check and forgets the service.
  static void DestroyInstance();

  /// `isTimeScaled`: scaled game seconds since start; otherwise local wall-clock
  /// seconds since the start of year 1.
  void Init(bool isTimeScaled);

  engine::Ref<PLTimerData> StartEndTimer(const std::string& timerName, float duration,
                                         std::function<void()> onComplete, bool isIncludeFirstTime = false);
  engine::Ref<PLTimerData> StartTickTimer(const std::string& timerName, float interval,
                                          std::function<void()> act, bool isIncludeFirstTime = false,
                                          int loopCount = -1, float duration = -1);
  engine::Ref<PLTimerData> StartTimer(const std::string& timerName, float duration, float interval,
                                      std::function<void()> act, PLTimerType timerType,
                                      bool isIncludeFirstTime = false, int loopMax = -1);

  /// Removes every timer of that name, dropping their callbacks.
  bool CancelTimer(const std::string& timerName);
  /// Removes this very timer (its callback is left as it is).
  bool CancelTimer(const engine::Ref<PLTimerData>& timerData);
  void CancelAllTimers();
  bool IsExist(const std::string& timerName) const;
  bool IsExist(const engine::Ref<PLTimerData>& timerData) const;

  /// The service's clock now.
  double GetSeconds() const;

  std::vector<engine::Ref<PLTimerData>> PLTimerDatas;  // in start order

  void Awake() override;
  void OnDestroy() override;

 private:
  static constexpr int _defaultInt = -1;
  static constexpr float _defaultFloat = -1.0f;

  engine::Routine IECheckTimers();
  void CheckOnce();

  bool _isTimeScaled = true;
  static inline engine::Weak<PLTimer> _instance;
};

}  // namespace Pelorin::Tools
