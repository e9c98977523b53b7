// A calendar date and time as 100-nanosecond ticks since 0001-01-01 00:00:00, with
// a kind (local, UTC or unspecified) that conversions read and differences ignore.
// "Now" comes from the engine's wall clock, so tests and replays can set it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Pelorin::Tools {

enum class DateTimeKind : std::int32_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
  static constexpr std::int64_t kTicksPerMs = 10000;
  static constexpr std::int64_t kTicksPerSecond = 10000000;
  static constexpr std::int64_t kTicksPerDay = 864000000000;
  /// Ticks of 1970-01-01 00:00:00.
  static constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
  /// Ticks of 9999-12-31 23:59:59.9999999.
  static constexpr std::int64_t kMaxTicks = 3155378975999999999;

  std::int64_t Ticks = 0;
  DateTimeKind Kind = DateTimeKind::Unspecified;

  static DateTime UtcNow();
  static DateTime Now();
  static DateTime FromUnixMs(std::int64_t ms, DateTimeKind kind = DateTimeKind::Utc);
  /// Empty when the fields name no real date.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified);

  /// Seconds east of UTC that the device's time zone applies at this moment.
  static int LocalOffsetSeconds(std::int64_t utcTicks);
  /// Unspecified counts as local for ToUtc and as UTC for ToLocal.
  DateTime ToLocal() const;
  DateTime ToUtc() const;

  /// The letters yyyy MM dd HH mm ss fffffff zzz (offset "+08:00") and quoted text; the rest is copied.
  std::string Format(std::string_view pattern) const;
  /// Exactly "yyyy-MM-dd_HH:mm:ss" (or another layout of the same letters); empty when it does not fit.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                            DateTimeKind kind);

  /// Ticks of `a` minus `b`, kinds ignored.
  friend std::int64_t operator-(const DateTime& a, const DateTime& b) noexcept { return a.Ticks - b.Ticks; }
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace Pelorin::Tools
