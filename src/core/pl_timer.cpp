#include "core/pl_timer.h"

#include <cmath>
#include <exception>

#include "core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_bridge.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

namespace {
bool IsUnset(double value) { return std::abs(value + 1.0) <= 0.1; }

/// A failing callback is logged, not let out: it would end the one check that every
/// timer (the HTTP safety timers too) depends on.
void Fire(const PLTimerData& timer) {
  if (!timer.OnComplete) return;
  try {
    timer.OnComplete();
  } catch (const std::exception& e) {
    engine::LogException("PLTimer " + timer.TimerName, e);
  }
}
}  // namespace

engine::Ref<PLTimer> PLTimer::CreateInstance() {
  PATCHABLE_STATIC(PLTimer, CreateInstance);
  if (!_instance) {
    auto holder = engine::SceneObject::Create("PLTimer");
    auto timer = holder->AddComponent<PLTimer>();
    _instance = timer;
    timer->Init(true);
  }
  return _instance.Lock();
}

engine::Ref<PLTimer> PLTimer::Instance() {
  PATCHABLE_STATIC(PLTimer, Instance);
  return _instance ? _instance.Lock() : nullptr;
}

void PLTimer::DestroyInstance() {
  PATCHABLE_STATIC(PLTimer, DestroyInstance);
  auto timer = _instance.Lock();
  _instance.Reset();
  if (!timer) return;
  timer->CancelAllTimers();
  engine::StopAllRoutines(*timer);
}

void PLTimer::Awake() {
  PATCHABLE(Awake);
  Owner().DontDestroyOnLoad();
}

void PLTimer::OnDestroy() {
  PATCHABLE(OnDestroy);
  if (_instance.Raw() == this) DestroyInstance();
}

void PLTimer::Init(bool isTimeScaled) {
  PATCHABLE(Init, isTimeScaled);
  PLTimerDatas.clear();
  _isTimeScaled = isTimeScaled;
  engine::StartRoutine(*this, IECheckTimers());
}

double PLTimer::GetSeconds() const {
  PATCHABLE(GetSeconds);
  if (_isTimeScaled) return engine::Time::TimeSinceStart();
  return static_cast<double>(DateTime::Now().Ticks) / DateTime::kTicksPerSecond;
}

engine::Ref<PLTimerData> PLTimer::StartEndTimer(const std::string& timerName, float duration,
                                                std::function<void()> onComplete, bool isIncludeFirstTime) {
  PATCHABLE(StartEndTimer, timerName, duration, onComplete, isIncludeFirstTime);
  return StartTimer(timerName, duration, _defaultFloat, std::move(onComplete), PLTimerType::End,
                    isIncludeFirstTime, _defaultInt);
}

engine::Ref<PLTimerData> PLTimer::StartTickTimer(const std::string& timerName, float interval,
                                                 std::function<void()> act, bool isIncludeFirstTime,
                                                 int loopCount, float duration) {
  PATCHABLE(StartTickTimer, timerName, interval, act, isIncludeFirstTime, loopCount, duration);
  return StartTimer(timerName, duration, interval, std::move(act), PLTimerType::Tick, isIncludeFirstTime,
                    loopCount);
}

engine::Ref<PLTimerData> PLTimer::StartTimer(const std::string& timerName, float duration, float interval,
                                             std::function<void()> act, PLTimerType timerType,
                                             bool isIncludeFirstTime, int loopMax) {
  PATCHABLE(StartTimer, timerName, duration, interval, act, timerType, isIncludeFirstTime, loopMax);
  const double now = GetSeconds();
  engine::Ref<PLTimerData> timer;
  if (timerType == PLTimerType::Tick) {
    auto tick = engine::MakeRef<PLTimerTickData>();
    tick->StartSeconds = now;
    tick->StepStartSeconds = now;
    tick->StepEndSeconds = now + interval;
    tick->TimeLeft = interval;
    tick->Interval = interval;
    tick->LoopMax = loopMax;
    if (!IsUnset(duration)) {
      const int cap = static_cast<int>(std::floor(duration / interval));  // in single precision
      if (cap < tick->LoopMax) tick->LoopMax = cap;
    }
    timer = tick;
  } else {
    timer = engine::MakeRef<PLTimerData>();
    timer->StartSeconds = now;
    timer->TimeLeft = duration;
  }
  timer->TimerName = timerName;
  timer->OnComplete = std::move(act);
  timer->TimerType = timerType;
  timer->IsIncludeFirstTime = isIncludeFirstTime;
  timer->EndSeconds = IsUnset(duration) ? -1.0 : timer->StartSeconds + duration;

  for (auto it = PLTimerDatas.begin(); it != PLTimerDatas.end(); ++it)
    if ((*it)->TimerName == timerName) {
      PLTimerDatas.erase(it);
      break;
    }
  PLTimerDatas.push_back(timer);
  if (timer->IsIncludeFirstTime) Fire(*timer);
  return timer;
}

bool PLTimer::CancelTimer(const std::string& timerName) {
  PATCHABLE(CancelTimer, timerName);
  bool removed = false;
  for (auto i = PLTimerDatas.size(); i-- > 0;)
    if (PLTimerDatas[i]->TimerName == timerName) {
      PLTimerDatas[i]->OnComplete = nullptr;
      PLTimerDatas.erase(PLTimerDatas.begin() + static_cast<std::ptrdiff_t>(i));
      removed = true;
    }
  return removed;
}

bool PLTimer::CancelTimer(const engine::Ref<PLTimerData>& timerData) {
  PATCHABLE(CancelTimer, timerData);
  if (timerData.IsEmpty()) return false;
  for (auto i = PLTimerDatas.size(); i-- > 0;)
    if (PLTimerDatas[i] == timerData) {
      PLTimerDatas.erase(PLTimerDatas.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  return false;
}

void PLTimer::CancelAllTimers() {
  PATCHABLE(CancelAllTimers);
  PLTimerDatas.clear();
}

bool PLTimer::IsExist(const std::string& timerName) const {
  PATCHABLE(IsExist, timerName);
  for (const auto& t : PLTimerDatas)
    if (t->TimerName == timerName) return true;
  return false;
}

bool PLTimer::IsExist(const engine::Ref<PLTimerData>& timerData) const {
  PATCHABLE(IsExist, timerData);
  for (const auto& t : PLTimerDatas)
    if (t == timerData) return true;
  return false;
}

engine::Routine PLTimer::IECheckTimers() {
  for (;;) {
    if (!PLTimerDatas.empty()) CheckOnce();
    co_await engine::NextFrame();
  }
}

void PLTimer::CheckOnce() {
  const double now = GetSeconds();
  // By index, re-reading the size: callbacks may start and cancel timers mid-pass.
  for (std::size_t i = 0; i < PLTimerDatas.size();) {
    engine::Ref<PLTimerData> timer = PLTimerDatas[i];
    if (timer->TimerType == PLTimerType::Tick) {
      auto& tick = static_cast<PLTimerTickData&>(*timer);
      tick.TimeLeft = tick.StepEndSeconds - now;
      if (tick.LoopMax != _defaultInt && tick.LoopCount >= tick.LoopMax) {
        PLTimerDatas.erase(PLTimerDatas.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      if (now >= tick.StepEndSeconds) {
        ++tick.LoopCount;
        tick.StepStartSeconds = tick.StepEndSeconds;
        tick.StepEndSeconds += tick.Interval;
        Fire(tick);
      }
      ++i;
      continue;
    }
    timer->TimeLeft = timer->EndSeconds - now;
    if (now >= timer->EndSeconds) {
      PLTimerDatas.erase(PLTimerDatas.begin() + static_cast<std::ptrdiff_t>(i));
      Fire(*timer);
      continue;
    }
    ++i;
  }
}

}  // namespace Pelorin::Tools
