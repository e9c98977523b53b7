/*
 * Runs actions later or repeatedly in three ways that differ in what cancels them. The DO calls
 * return tweens, which may be linked to a scene object; the T calls run on the main scheduler
 * under an owner guard; the rest are routines of this component. Of these last, the ones started
 * through Register are kept in `_ieDict` under a GUID, and `CoroutineCount` is set from the map's
 * size after each change to it.
 */
#include "core/lurvik_tools.h"

#include <memory>

#include "engine/platform/guid.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/script/lua_bridge.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"

namespace Pelorin::Tools {

namespace {
// Calling an empty std::function throws, so this check lets callers pass no action.
void Call(const LurvikTools::Action& action) {
  if (action) action();
}

/// The tween behind the tween-based calls: a private integer from 0 to 1 whose value serves nothing.
engine::Ref<engine::Tween> MakeCarrier(float latency) {
  // Getter and setter share the integer, which lives as long as the tween holds either of them.
  auto value = std::make_shared<int>(0);
  return engine::tweens::To([value] { return *value; }, [value](int v) { *value = v; }, 1, latency);
}

engine::Ref<engine::Tween> LoopCarrier(float latency, LurvikTools::Action loopAction, bool isLateExec) {
  auto tween = MakeCarrier(latency);
  tween->SetLoops(engine::Tween::kInfinite, engine::LoopType::Restart);
  // With a latency of 2 the action runs at 0, 2, 4... seconds, or at 2, 4, 6... when `isLateExec`
  // is set. The first call comes from the tween's start, not from inside this function.
  if (!isLateExec) tween->OnStart([loopAction] { Call(loopAction); });
  tween->OnStepComplete([loopAction] { Call(loopAction); });
  return tween;
}

// The parameters are taken by value because the coroutine outlives the call that made it; a
// reference could dangle after the wait.
engine::Routine IETLate(float latency, LurvikTools::Action action) {
  co_await engine::WaitSeconds(latency);
  Call(action);
}

engine::Routine IETLoop(float latency, LurvikTools::Action action, bool isLateExec) {
  if (!isLateExec) Call(action);
  for (;;) {
    co_await engine::WaitSeconds(latency);
    Call(action);
  }
}

/// The owner guard: the scheduler checks the link before every step. With no owner
/// the link is dead from the start, so the routine ends at its first step.
engine::RoutineHandle StartGuarded(const engine::Object& self, const engine::Ref<engine::SceneObject>& owner,
                                   engine::Routine routine) {
  auto link = owner ? engine::ObjectLink::To(*owner)
                    : engine::ObjectLink(self, [](const engine::Object&) { return false; });
  return engine::RoutineScheduler::Main().Start(std::move(routine), std::move(link));
}
}  // namespace

engine::Ref<LurvikTools> LurvikTools::Instance() {
  PATCHABLE_STATIC(LurvikTools, Instance);
  return ComponentSingleton<LurvikTools>::Instance();
}

void LurvikTools::Awake() {
  // A second copy placed in a scene goes again; the recorded one stays.
  if (!RecordIfNone()) Owner().DestroyLater();
  Owner().DontDestroyOnLoad();
}

// The map belongs to the instance, so a second copy being destroyed leaves the recorded one's
// registered routines running.
void LurvikTools::OnDestroy() { StopAllExec(); }

engine::Ref<engine::Tween> LurvikTools::DOLateExec(float latency, Action lateAction) {
  PATCHABLE(DOLateExec, latency, lateAction);
  auto tween = MakeCarrier(latency);
  tween->OnComplete([lateAction] { Call(lateAction); });
  return tween;
}

engine::Ref<engine::Tween> LurvikTools::DOLateExec(float latency, const engine::Ref<engine::SceneObject>& go,
                                                   Action lateAction) {
  PATCHABLE(DOLateExec, latency, go, lateAction);
  auto tween = DOLateExec(latency, std::move(lateAction));
  // Without `go` the tween simply runs unlinked and still calls the action, unlike TLateExec,
  // where a missing owner means no call.
  if (go) tween->SetLink(*go, engine::LinkBehaviour::KillOnDisable);
  return tween;
}

engine::Ref<engine::Tween> LurvikTools::DOLoopExec(float latency, Action loopAction, bool isLateExec) {
  PATCHABLE(DOLoopExec, latency, loopAction, isLateExec);
  return LoopCarrier(latency, std::move(loopAction), isLateExec);
}

engine::Ref<engine::Tween> LurvikTools::DOLoopExec(float latency, const engine::Ref<engine::SceneObject>& go,
                                                   Action loopAction, bool isLateExec) {
  PATCHABLE(DOLoopExec, latency, go, loopAction, isLateExec);
  auto tween = LoopCarrier(latency, std::move(loopAction), isLateExec);
  if (go) tween->SetLink(*go, engine::LinkBehaviour::KillOnDisable);
  return tween;
}

engine::RoutineHandle LurvikTools::TLateExec(const engine::Ref<engine::SceneObject>& owner, float latency,
                                             Action lateAction) {
  PATCHABLE(TLateExec, owner, latency, lateAction);
  return StartGuarded(*this, owner, IETLate(latency, std::move(lateAction)));
}

engine::RoutineHandle LurvikTools::TLoopExec(const engine::Ref<engine::SceneObject>& owner, float latency,
                                             Action loopAction, bool isLateExec) {
  PATCHABLE(TLoopExec, owner, latency, loopAction, isLateExec);
  return StartGuarded(*this, owner, IETLoop(latency, std::move(loopAction), isLateExec));
}

engine::RoutineHandle LurvikTools::LateExec(float latency, Action lateAction) {
  PATCHABLE(LateExec, latency, lateAction);
  // The id is made before the routine because both need it: Register files the entry under it and
  // the routine removes that same entry when done.
  std::string guid = GetGUID();
  return Register(guid, IELate(guid, latency, std::move(lateAction)));
}

engine::RoutineHandle LurvikTools::LateFrameExec(Action lateAction) {
  PATCHABLE(LateFrameExec, lateAction);
  std::string guid = GetGUID();
  return Register(guid, IELateFrame(guid, std::move(lateAction)));
}

engine::RoutineHandle LurvikTools::LoopExec(float latency, Action loopAction, bool isLateExec) {
  PATCHABLE(LoopExec, latency, loopAction, isLateExec);
  // The loop does not end by itself, so it is given no id to unregister; its entry stays until
  // StopExec or StopAllExec.
  return Register(GetGUID(), IELoop(latency, std::move(loopAction), isLateExec));
}

// A coroutine that has no entry in the map: StartExec registers it, StartIE runs it without one.
engine::Routine LurvikTools::DelayToInvokeDo(Action action, float delaySeconds) {
  co_await engine::WaitSeconds(delaySeconds);
  Call(action);
}

engine::RoutineHandle LurvikTools::StartExec(engine::Routine routine) {
  // The routine does not know this id, so the entry goes through StopExec or StopAllExec rather
  // than when the routine ends.
  return Register(GetGUID(), std::move(routine));
}

void LurvikTools::StopExec(const engine::RoutineHandle& routine) {
  PATCHABLE(StopExec, routine);
  if (routine.IsEmpty()) return;
  // The map is keyed by id, so the handle has to be searched for. Leaving the loop right after the
  // erase matters, as the iterator is invalid from then on. A handle that is not found, such as
  // one from StartIE, is still stopped below.
  for (auto it = _ieDict.begin(); it != _ieDict.end(); ++it)
    if (it->second == routine) {
      _ieDict.erase(it);
      CoroutineCount = static_cast<std::int32_t>(_ieDict.size());
      break;
    }
  engine::StopRoutine(routine);
}

void LurvikTools::StopExec(engine::RoutineHandle* routine) {
  if (!routine) return;
  StopExec(*routine);
  routine->Reset();
}

void LurvikTools::StopAllExec() {
  PATCHABLE(StopAllExec);
  // Iterating over a copy keeps the loop valid if stopping a routine changes `_ieDict`.
  const auto snapshot = _ieDict;
  for (const auto& [guid, routine] : snapshot)
    if (!routine.IsEmpty()) engine::StopRoutine(routine);
  _ieDict.clear();
  CoroutineCount = 0;
  // Reaches the routines started through StartIE, which have no entry in the map.
  engine::StopAllRoutines(*this);
}

engine::RoutineHandle LurvikTools::StartIE(engine::Routine routine) {
  if (routine.IsEmpty()) return nullptr;
  return engine::StartRoutine(*this, std::move(routine));
}

// Leaves `_ieDict` and the count alone, so a registered routine should be stopped with StopExec
// instead.
void LurvikTools::StopIE(const engine::RoutineHandle& routine) {
  PATCHABLE(StopIE, routine);
  if (!routine.IsEmpty()) engine::StopRoutine(routine);
}

std::string LurvikTools::GetGUID() {
  PATCHABLE(GetGUID);
  return engine::Guid::NewRandom().ToString('D');
}

std::string LurvikTools::GetGuid() {
  PATCHABLE(GetGuid);
  return engine::Guid::NewRandom().ToString('D');
}

engine::RoutineHandle LurvikTools::Register(const std::string& guid, engine::Routine routine) {
  // Starting comes before filing: if the routine finishes in its first step, its Unregister finds
  // nothing to erase, and an entry added afterwards would stay behind.
  auto handle = engine::StartRoutine(*this, std::move(routine));
  // A routine that already ended inside its first step has no entry to keep.
  if (handle && !handle->HasEnded()) _ieDict[guid] = handle;
  // Taken from the map rather than counted up, so a value written by a script lasts only until the
  // next change here.
  CoroutineCount = static_cast<std::int32_t>(_ieDict.size());
  return handle;
}

void LurvikTools::Unregister(const std::string& guid) {
  _ieDict.erase(guid);
  CoroutineCount = static_cast<std::int32_t>(_ieDict.size());
}

engine::Routine LurvikTools::IELate(std::string guid, float latency, Action action) {
  co_await engine::WaitSeconds(latency);
  // The action runs while its entry is still in the map, so `CoroutineCount` includes this routine
  // during the call. If the action has already cleared the map, the erase that follows does
  // nothing.
  Call(action);
  Unregister(guid);
}

engine::Routine LurvikTools::IELateFrame(std::string guid, Action action) {
  // Waits for one frame whatever its length, so the action does not run within the call that
  // scheduled it.
  co_await engine::NextFrame();
  Call(action);
  Unregister(guid);
}

engine::Routine LurvikTools::IELoop(float latency, Action action, bool isLateExec) {
  const engine::Wait wait = engine::WaitSeconds(latency);  // made once, reused every step
  if (!isLateExec) Call(action);
  for (;;) {
    co_await wait;
    Call(action);
  }
}

}  // namespace Pelorin::Tools
