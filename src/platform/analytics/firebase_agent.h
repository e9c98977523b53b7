// The Firebase channel's agent. No Firebase service stands behind it: each named
// event it receives becomes a record of the local analytics report file, so what a
// screen reported can be read back; a purchase's typed event goes on as "pay_finish".
#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/routine/routine.h"
#include "platform/analytics/statistics_types.h"

namespace Pelorin::Tools {

class FirebaseAgent : public IStatisticsAgent {
 public:
  /// One queued event.
  class FirebaseLogEvent : public engine::Object {
   public:
    std::string EventName;
    StatisticsParams Dict;
  };

  static inline const std::string TAG = "[Firebase]";
  StatisticsType SType = StatisticsType::Firebase;
  engine::List<engine::Ref<FirebaseLogEvent>> _queue = engine::List<engine::Ref<FirebaseLogEvent>>::New();

  StatisticsType GetSType() const override { return SType; }
  void SetSType(StatisticsType type) override { SType = type; }
  void Init() override;
  void LogEvent(StatisticsType sType, StatisticsEventType eType, StatisticsParams paramDict) override;
  void LogEvent(StatisticsEventType eType, StatisticsParams paramDict) override;
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, StatisticsParams paramDict) override;
  /// Waits a second once, then logs every queued event in order and empties the queue.
  ZIN_HIDDEN engine::Routine IELoopCheckQueue();
};

}  // namespace Pelorin::Tools
