// The game's utility component: delayed and repeated calls, clocks and dates,
// localised texts and formats, tips and the loading overlay, random picks and
// layout helpers. One kept component reached through `Instance()`; its members
// are spread over lurvik_tools_*.cpp by topic.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/date_time.h"
#include "core/singleton.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace Pelorin::Tools {

class LurvikTools : public ComponentSingleton<LurvikTools> {
 public:
  using Action = std::function<void()>;

  static engine::Ref<LurvikTools> Instance();

  void Awake() override;
  void OnDestroy() override;

  // ---- Delayed and repeated calls (lurvik_tools_exec.cpp). Latencies are seconds.
  /// A tween whose completion runs the action; killing the tween first cancels it.
  engine::Ref<engine::Tween> DOLateExec(float latency, Action lateAction);
  /// As above, killed as soon as `go` is deactivated or destroyed.
  engine::Ref<engine::Tween> DOLateExec(float latency, const engine::Ref<engine::SceneObject>& go,
                                        Action lateAction);
  /// An endless tween: the action when it starts (unless isLateExec), then every latency.
  engine::Ref<engine::Tween> DOLoopExec(float latency, Action loopAction, bool isLateExec);
  engine::Ref<engine::Tween> DOLoopExec(float latency, const engine::Ref<engine::SceneObject>& go,
                                        Action loopAction, bool isLateExec);
  /// Scheduler routines that end, without calling, once `owner` is destroyed or hidden.
  engine::RoutineHandle TLateExec(const engine::Ref<engine::SceneObject>& owner, float latency,
                                  Action lateAction);
  engine::RoutineHandle TLoopExec(const engine::Ref<engine::SceneObject>& owner, float latency,
                                  Action loopAction, bool isLateExec);
  /// Registered routines of this component (see `StopExec`, `StopAllExec`).
  engine::RoutineHandle LateExec(float latency, Action lateAction);
  engine::RoutineHandle LateFrameExec(Action lateAction);
  engine::RoutineHandle LoopExec(float latency, Action loopAction, bool isLateExec);
  /// A routine that waits and calls; the caller starts it.
  ZIN_HIDDEN engine::Routine DelayToInvokeDo(Action action, float delaySeconds);

  ZIN_HIDDEN engine::RoutineHandle StartExec(engine::Routine routine);
  void StopExec(const engine::RoutineHandle& routine);
  /// Stops it and clears the caller's variable.
  ZIN_HIDDEN void StopExec(engine::RoutineHandle* routine);
  void StopAllExec();
  /// Start or stop a routine of this component without registering it.
  ZIN_HIDDEN engine::RoutineHandle StartIE(engine::Routine routine);
  void StopIE(const engine::RoutineHandle& routine);
  std::string GetGUID();
  std::string GetGuid();

  /// Entries of the registered routines; scripts read and write it.
  std::int32_t CoroutineCount = 0;

  // ---- Clocks and dates (lurvik_tools_time.cpp).
  void SetServerTime(std::uint64_t milliseconds);
  std::uint64_t GetServerTimeMillisecond();
  std::uint64_t GetServerTime();

  /// The device's UTC time since 1970, in seconds (true) or milliseconds, ties to even.
  std::int64_t GetTimeStamp(bool bflag);
  std::int64_t DateToTicks(const DateTime& time);
  /// Throws `ArgumentError` for a text that is not a number or gives no date.
  DateTime TicksToDate(const std::string& time);
  double GetSeconds(const DateTime& time);
  int GetSecondsFromNow(const DateTime& destDateTime);
  int GetSecondsTillNow(const DateTime& fromDateTime);
  float GetSecondsTillNow(const DateTime& fromDateTime, int dp);
  float GetSeconds(const DateTime& fromDateTime, const DateTime& targetDateTime, int dp);
  std::int64_t GetDayEndTime(int offset);
  std::int64_t GetThisDayEndTime();
  std::int64_t CalDays(std::int64_t milliseconds1, std::int64_t milliseconds2);
  bool IsOneDay(std::int64_t milliseconds1, std::int64_t milliseconds2);
  std::string GetUTCTime();
  DateTime GetLocoTime(const std::string& time);
  std::string GetUTCTimeBuyTime(std::int64_t unixTimeStamp);
  DateTime GetUTCDateTime(std::int64_t unixTimeStamp);
  DateTime GetDataTimeByString(const std::string& seconds, bool bflag);
  std::string GetTimeNow();

  void QuitGame();

 private:
  /// Real time since start-up in milliseconds, as the server clock reads it.
  static std::uint64_t LocalMillisecond();
  engine::RoutineHandle Register(const std::string& guid, engine::Routine routine);
  void Unregister(const std::string& guid);
  engine::Routine IELate(std::string guid, float latency, Action action);
  engine::Routine IELateFrame(std::string guid, Action action);
  engine::Routine IELoop(float latency, Action action, bool isLateExec);

  // Registered routines by GUID text. Ordered: `StopExec` takes the first match.
  std::map<std::string, engine::RoutineHandle> _ieDict;
  std::uint64_t _serverStartMillisecond = 0;
  std::uint64_t _localStartMillisecond = 0;
};

}  // namespace Pelorin::Tools
