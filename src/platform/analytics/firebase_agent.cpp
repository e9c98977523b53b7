/*
 * Writes channel events to the local record log, under the event tracker's report name. Typed
 * events are filtered down to pay_finish, which goes on to the overload taking a name and
 * parameters; that overload does the writing. Queued events take the same way through
 * IELoopCheckQueue.
 */
#include "platform/analytics/firebase_agent.h"

#include "engine/core/json.h"
#include "engine/core/time.h"
#include "engine/platform/event_tracker.h"
#include "engine/platform/record_log.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

void FirebaseAgent::Init() { PATCHABLE(Init); }

void FirebaseAgent::LogEvent(StatisticsType sType, StatisticsEventType eType, StatisticsParams paramDict) {
  PATCHABLE(LogEvent, sType, eType, paramDict);
}

void FirebaseAgent::LogEvent(StatisticsEventType eType, StatisticsParams paramDict) {
  PATCHABLE(LogEvent, eType, paramDict);
  if (eType == StatisticsEventType::pay_finish) LogEvent("pay_finish", paramDict);
}

void FirebaseAgent::LogEvent(const std::string& eventName) { PATCHABLE(LogEvent, eventName); }

void FirebaseAgent::LogEvent(const std::string& eventName, StatisticsParams paramDict) {
  PATCHABLE(LogEvent, eventName, paramDict);
  engine::Json::Members params;
  // Null parameters leave the list empty, so "properties" is still present in the record.
  if (paramDict)
    for (const auto& [key, value] : paramDict) params.emplace_back(key, value);
  engine::RecordLog::Append(
      engine::EventTracker::kReportName,
      engine::Json(engine::Json::Members{{"time", engine::Time::NowMs()},
                                         {"type", "channel"},
                                         {"channel", "Firebase"},
                                         {"event", eventName},
                                         {"properties", engine::Json(std::move(params))}}));
}

engine::Routine FirebaseAgent::IELoopCheckQueue() {
  PATCHABLE_ROUTINE(IELoopCheckQueue);
  // Waits once, not repeatedly: the routine ends after sending the queue, so later entries need a
  // new start.
  co_await engine::WaitRealSeconds(1.0);
  // Count is read on each pass, so an entry appended during the loop is sent too before the queue
  // is cleared.
  for (int i = 0; i < _queue.Count(); ++i) LogEvent(_queue[i]->EventName, _queue[i]->Dict);
  _queue.Clear();
}

}  // namespace Pelorin::Tools
