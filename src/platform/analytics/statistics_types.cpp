/*
 * Turns channel and event numbers into their names by indexing two constant tables.
 */
#include "platform/analytics/statistics_types.h"

#include <array>

namespace Pelorin::Match3::Types {

namespace {
// Expands the same list as the enum, so positions match. A list longer than the count fails to
// compile; a shorter one leaves empty names at the end.
constexpr std::array<std::string_view, kStatisticsEventTypeCount> kEventNames = {
#define STATISTICS_EVENT(name) #name,
#include "platform/analytics/statistics_event_types.def"
#undef STATISTICS_EVENT
};
constexpr std::array<std::string_view, 4> kChannelNames = {"Facebook", "Firebase", "Adjust", "Brindles"};
}  // namespace

std::string_view StatisticsEventName(StatisticsEventType type) {
  const auto at = static_cast<std::size_t>(type);
  return at < kEventNames.size() ? kEventNames[at] : std::string_view{};
}

std::string_view StatisticsTypeName(StatisticsType type) {
  const auto at = static_cast<std::size_t>(type);
  return at < kChannelNames.size() ? kChannelNames[at] : std::string_view{};
}

}  // namespace Pelorin::Match3::Types
