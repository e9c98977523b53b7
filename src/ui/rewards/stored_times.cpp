/*
 * Reads the local day of the month and keeps 64-bit times as decimal text in the preference store,
 * with 0 standing for no time.
 */
#include "ui/rewards/stored_times.h"

#include <charconv>
#include <string>

#include "core/date_time.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"

namespace Pelorin::Match3::Managers::StoredTimes {

std::int32_t LocalDayOfMonth() {
  const auto text = Tools::DateTime::FromUnixMs(engine::Time::NowMs()).ToLocal().Format("dd");
  // The day stays 0 if the text does not parse; a leading zero is accepted, so "07" gives 7.
  std::int32_t day = 0;
  std::from_chars(text.data(), text.data() + text.size(), day);
  return day;
}

std::int64_t Read(std::string_view key) {
  const auto text = engine::Preferences::GetString(key, "0");
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A corrupt text counts as no time at all, never as part of a number.
  return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

void Write(std::string_view key, std::int64_t time) {
  engine::Preferences::SetString(key, std::to_string(time));
}

}  // namespace Pelorin::Match3::Managers::StoredTimes
