// What the local offer and advert counters share: the device's local day of the
// month, which their daily resets compare, and times kept as decimal text in the
// preference store (milliseconds since 1970 UTC).
#pragma once

#include <cstdint>
#include <string_view>

namespace Pelorin::Match3::Managers::StoredTimes {

/// Today's day of the month (1 to 31) on the device's local clock.
std::int32_t LocalDayOfMonth();
/// The stored time, or 0 when the key is absent or its text is not a number.
std::int64_t Read(std::string_view key);
void Write(std::string_view key, std::int64_t time);

}  // namespace Pelorin::Match3::Managers::StoredTimes
