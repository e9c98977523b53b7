/*
 * Converts between tick counts, calendar fields, text and the local zone. Days and time of day are
 * split by division, and the calendar work is left to `std::chrono`. Local offsets come from the
 * system's zone rules for a given UTC moment, so a local time must be brought to UTC before its
 * offset is looked up. Formatting and parsing both walk a pattern from left to right, but parsing
 * knows fewer tokens.
 */
#include "core/date_time.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/time.h"

namespace Pelorin::Tools {

namespace {
using namespace std::chrono;

struct Fields {
  int year, month, day, hour, minute, second;
  std::int64_t fraction;  // ticks within the second
};

// Expects ticks of zero or more, as division of negative values rounds towards zero. For 45296
// seconds into the day the fields are 45296 / 3600 = 12, 754 % 60 = 34 and 45296 % 60 = 56, so
// 12:34:56.
Fields Split(std::int64_t ticks) {
  const std::int64_t dayCount = ticks / DateTime::kTicksPerDay;
  const std::int64_t inDay = ticks % DateTime::kTicksPerDay;
  const year_month_day ymd{sys_days{days{dayCount - DateTime::kUnixEpochTicks / DateTime::kTicksPerDay}}};
  const std::int64_t secs = inDay / DateTime::kTicksPerSecond;
  return {static_cast<int>(ymd.year()),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(secs / 3600),
          static_cast<int>(secs / 60 % 60),
          static_cast<int>(secs % 60),
          inDay % DateTime::kTicksPerSecond};
}

std::int64_t OffsetOf(const DateTime& t) {
  // The zone lookup takes UTC ticks, so a local time is converted first.
  const std::int64_t utc = t.Kind == DateTimeKind::Local ? t.ToUtc().Ticks : t.Ticks;
  return t.Kind == DateTimeKind::Utc ? 0 : DateTime::LocalOffsetSeconds(utc);
}
}  // namespace

DateTime DateTime::FromUnixMs(std::int64_t ms, DateTimeKind kind) {
  return {kUnixEpochTicks + ms * kTicksPerMs, kind};
}

DateTime DateTime::UtcNow() { return FromUnixMs(engine::Time::NowMs(), DateTimeKind::Utc); }

DateTime DateTime::Now() { return UtcNow().ToLocal(); }

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
  const year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                           std::chrono::day{static_cast<unsigned>(day)}};
  // `ok()` knows month lengths and leap years: 29 February passes for 2024 and not for 2023. A
  // second of 60 is refused. The conversion to days below relies on a valid date.
  if (year < 1 || year > 9999 || !ymd.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
    return std::nullopt;
  const std::int64_t dayCount = sys_days{ymd}.time_since_epoch().count() + kUnixEpochTicks / kTicksPerDay;
  const std::int64_t secs = (hour * 60LL + minute) * 60 + second;
  return DateTime{dayCount * kTicksPerDay + secs * kTicksPerSecond + millisecond * kTicksPerMs, kind};
}

int DateTime::LocalOffsetSeconds(std::int64_t utcTicks) {
  const std::time_t at = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
  std::tm local{};
  // If the system cannot convert the moment, the offset is 0 and local time equals UTC.
  if (!localtime_r(&at, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

DateTime DateTime::ToLocal() const {
  if (Kind == DateTimeKind::Local) return *this;
  return {Ticks + LocalOffsetSeconds(Ticks) * kTicksPerSecond, DateTimeKind::Local};
}

DateTime DateTime::ToUtc() const {
  if (Kind == DateTimeKind::Utc) return *this;
  // The offset that applies at the local reading, found from a first guess.
  const std::int64_t guess = Ticks - LocalOffsetSeconds(Ticks) * kTicksPerSecond;
  // Example: a zone moves from +1 to +2 hours at 01:00 UTC, and the local reading is 01:30 that
  // day. Read as UTC, it gives +2 and a guess of 23:30 the day before; the offset there is +1, so
  // the result is 00:30 UTC.
  return {Ticks - LocalOffsetSeconds(guess) * kTicksPerSecond, DateTimeKind::Utc};
}

std::string DateTime::Format(std::string_view pattern) const {
  const Fields f = Split(Ticks);
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    const std::string_view rest = pattern.substr(i);
    // Consumes `token` if the rest of the pattern starts with it. The value is computed only on a
    // match, and the `||` chain below stops at the first one, so each round takes one token.
    auto take = [&](std::string_view token, auto value) {
      if (!rest.starts_with(token)) return false;
      out += value();
      i += token.size();
      return true;
    };
    if (take("yyyy", [&] { return fmt::format("{:04}", f.year); }) ||
        take("MM", [&] { return fmt::format("{:02}", f.month); }) ||
        take("dd", [&] { return fmt::format("{:02}", f.day); }) ||
        take("HH", [&] { return fmt::format("{:02}", f.hour); }) ||
        take("mm", [&] { return fmt::format("{:02}", f.minute); }) ||
        take("ss", [&] { return fmt::format("{:02}", f.second); }) ||
        take("fffffff", [&] { return fmt::format("{:07}", f.fraction); }) || take("zzz", [&] {
          const std::int64_t offset = OffsetOf(*this);
          // The sign is written apart, so hours and minutes come from the absolute value: -12600
          // seconds gives "-03:30".
          const std::int64_t a = offset < 0 ? -offset : offset;
          return fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', a / 3600, a / 60 % 60);
        }))
      continue;
    // Quoted text is copied without its quotes and without looking for tokens. A missing closing
    // quote takes everything up to the end of the pattern.
    if (pattern[i] == '\'') {
      const auto close = pattern.find('\'', i + 1);
      const auto end = close == std::string_view::npos ? pattern.size() : close;
      out += pattern.substr(i + 1, end - i - 1);
      i = end + 1;
      continue;
    }
    out += pattern[i++];
  }
  return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern,
                                             DateTimeKind kind) {
  // Fields absent from the pattern keep these values. Year 0 is refused by `FromParts`, so a
  // pattern without "yyyy" yields none.
  int parts[6] = {0, 1, 1, 0, 0, 0};
  constexpr std::string_view kTokens[6] = {"yyyy", "MM", "dd", "HH", "mm", "ss"};
  std::size_t at = 0;
  for (std::size_t i = 0; i < pattern.size();) {
    bool matched = false;
    for (int k = 0; k < 6 && !matched; ++k) {
      if (!pattern.substr(i).starts_with(kTokens[k])) continue;
      const std::size_t width = kTokens[k].size();
      // A token needs its full width in digits: "2024-3-05" fails against "yyyy-MM-dd", because
      // "3-" is not a two-digit month.
      if (at + width > text.size()) return std::nullopt;
      int value = 0;
      for (std::size_t j = 0; j < width; ++j) {
        const char c = text[at + j];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
      }
      parts[k] = value;
      at += width;
      i += width;
      matched = true;
    }
    if (matched) continue;
    // Everything but the six tokens, quotes included, must stand in the text exactly as in the
    // pattern.
    if (at >= text.size() || text[at] != pattern[i]) return std::nullopt;
    ++at;
    ++i;
  }
  // Text left over after the pattern is a failure too. Ranges are checked last, by `FromParts`, so
  // "2024-02-30" is read in full and then refused.
  if (at != text.size()) return std::nullopt;
  return FromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], 0, kind);
}

}  // namespace Pelorin::Tools
