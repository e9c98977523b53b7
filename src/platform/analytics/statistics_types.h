// The vocabulary of the analytics routing: the channels, the typed events (whose
// member names are the names a channel reports) and the interface each channel's
// agent implements. Game code names a typed event when it raises an analytics record
// on the hub; the statistics manager routes it to the agent of the channel.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/object.h"

namespace Pelorin::Match3::Types {

/// The analytics channel.
enum class StatisticsType : std::int32_t { Facebook = 0, Firebase = 1, Adjust = 2, Brindles = 3 };

/// The typed events, 0 to 224 in declaration order.
enum class StatisticsEventType : std::int32_t {
#define STATISTICS_EVENT(name) name,
#include "platform/analytics/statistics_event_types.def"
#undef STATISTICS_EVENT
};

inline constexpr int kStatisticsEventTypeCount = 225;

/// The event's name ("video_show"), or empty for a number outside the list.
std::string_view StatisticsEventName(StatisticsEventType type);
std::string_view StatisticsTypeName(StatisticsType type);

}  // namespace Pelorin::Match3::Types

namespace Pelorin::Tools {

using Match3::Types::StatisticsEventType;
using Match3::Types::StatisticsType;

/// Analytics parameters: each name with the text of its value, as the hub carries them.
using StatisticsParams = engine::Map<std::string, std::string>;

/// One analytics channel. `Init` may throw; the statistics manager then drops the agent.
class IStatisticsAgent : public engine::Object {
 public:
  virtual StatisticsType GetSType() const = 0;
  virtual void SetSType(StatisticsType type) = 0;
  virtual void Init() = 0;
  virtual void LogEvent(StatisticsType sType, StatisticsEventType eType, StatisticsParams paramDict) = 0;
  virtual void LogEvent(StatisticsEventType eType, StatisticsParams paramDict) = 0;
  virtual void LogEvent(const std::string& eventName) = 0;
  virtual void LogEvent(const std::string& eventName, StatisticsParams paramDict) = 0;
};

}  // namespace Pelorin::Tools
