#include <charconv>

#include <fmt/format.h>

#include "core/localized_format.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/assets/assets.h"
#include "engine/core/errors.h"
#include "engine/platform/app_info.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

namespace {
constexpr const char* kDefaultStringTable = "googleStringTable";
constexpr const char* kDefaultSpriteTable = "BattleSpriteTable";
constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;
constexpr std::int64_t kMsPerDay = 24 * kMsPerHour;

/// The parts of a span of milliseconds; each part keeps the span's sign.
struct Span {
  std::int64_t days, hours, minutes, seconds;  // hours 0..23 (or negative), minutes and seconds 0..59
  std::int64_t totalHours;
};

Span Split(std::int64_t ms) {
  return {ms / kMsPerDay, ms / kMsPerHour % 24, ms / kMsPerMinute % 60, ms / kMsPerSecond % 60,
          ms / kMsPerHour};
}

std::string TableOr(const std::string& table, const char* fallback) {
  return table.empty() ? fallback : table;
}

}  // namespace

std::string LurvikTools::GetLocalizedString(const std::string& key, const std::string& table) {
  PATCHABLE(GetLocalizedString, key, table);
  if (key.empty()) {
    PLDebug::Log(std::string("多语言空"));
    return {};
  }
  auto it = _localizeDict.find(key);
  if (it == _localizeDict.end())
    it = _localizeDict.emplace(key, engine::LocalizedString{TableOr(table, kDefaultStringTable), key}).first;
  return it->second.GetLocalizedString();
}

engine::Ref<engine::Sprite> LurvikTools::GetLocalizedSprite(const std::string& key,
                                                            const std::string& table) {
  PATCHABLE(GetLocalizedSprite, key, table);
  const auto address = engine::Localization::Shared()->FindSprite(TableOr(table, kDefaultSpriteTable), key);
  engine::Ref<engine::Sprite> sprite;
  if (address) {
    auto handle = engine::Assets::Load<engine::Sprite>(*address);
    if (handle->Succeeded()) sprite = handle->ResultAs<engine::Sprite>();
  }
  if (!sprite) PLDebug::LogWarning(std::string("LocalizedSprite Load Failed"));
  return sprite;
}

std::string LurvikTools::GetTimeLeft(const std::string& updateTimeStr) {
  PATCHABLE(GetTimeLeft, updateTimeStr);
  std::int64_t target = 0;
  const char* end = updateTimeStr.data() + updateTimeStr.size();
  const auto [stop, error] = std::from_chars(updateTimeStr.data(), end, target);
  if (error != std::errc{} || stop != end || updateTimeStr.empty())
    throw engine::ArgumentError(fmt::format("'{}' is not a 64-bit integer", updateTimeStr));
  const Span r = Split(GetTimeLeft(target));
  return fmt::format("{:02}时 {:02}分 {:02}秒", r.hours, r.minutes, r.seconds);
}

std::int64_t LurvikTools::GetTimeLeft(std::int64_t updateTimeLong) {
  PATCHABLE(GetTimeLeft, updateTimeLong);
  return updateTimeLong - GetTimeStamp(false);
}

std::string LurvikTools::GetHMSTimeLeft(std::int64_t updateTimeLong) {
  PATCHABLE(GetHMSTimeLeft, updateTimeLong);
  const Span r = Split(std::max<std::int64_t>(0, GetTimeLeft(updateTimeLong)));
  const std::string hours =
      r.totalHours < 100 ? fmt::format("{:02}", r.totalHours) : fmt::format("{}", r.totalHours);
  return fmt::format("{}时 {:02}分 {:02}秒", hours, r.minutes, r.seconds);
}

std::string LurvikTools::GetDayHMSTimeLeft(std::int64_t updateTimeLong) {
  PATCHABLE(GetDayHMSTimeLeft, updateTimeLong);
  const Span r = Split(std::max<std::int64_t>(0, GetTimeLeft(updateTimeLong)));
  if (r.days >= 1)
    return LocalizedFormat("time.left.dhms", "{0}天 {1}时 {2}分 {3}秒",
                           {r.days, r.hours, r.minutes, r.seconds});
  if (r.hours >= 1)
    return LocalizedFormat("time.left.hms", "{0}时 {1}分 {2}秒", {r.hours, r.minutes, r.seconds});
  return LocalizedFormat("time.left.ms", "{0}分 {1}秒", {r.minutes, r.seconds});
}

std::string LurvikTools::GetDayOrHoursTimes(std::int64_t endTime) {
  PATCHABLE(GetDayOrHoursTimes, endTime);
  const Span r = Split(GetTimeLeft(endTime));
  if (r.days >= 1) return LocalizedFormat("time.left.dh", "{0}天 {1}时", {r.days, r.hours});
  return fmt::format("{}:{:02}:{:02}", r.hours, r.minutes, r.seconds);
}

std::string LurvikTools::GetFormatSTimeLeft(std::int64_t updateTimeLong) {
  PATCHABLE(GetFormatSTimeLeft, updateTimeLong);
  const std::int64_t s = std::max<std::int64_t>(0, GetTimeLeft(updateTimeLong)) / kMsPerSecond;
  return fmt::format("{:02}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
}

std::string LurvikTools::GetTimeStringBySeconds(std::int32_t seconds) {
  PATCHABLE(GetTimeStringBySeconds, seconds);
  const Span r = Split(std::int64_t{seconds} * kMsPerSecond);
  if (seconds < 3600) return fmt::format("{:02}:{:02}", r.minutes, r.seconds);
  const std::string time = fmt::format("{:02}:{:02}:{:02}", r.hours, r.minutes, r.seconds);
  return r.days > 0 ? fmt::format("{}.{}", r.days, time) : time;
}

std::string LurvikTools::GetDayTimeLeft(std::int32_t updateTimeLong) {
  PATCHABLE(GetDayTimeLeft, updateTimeLong);
  const std::int32_t m = updateTimeLong <= 60 ? 0 : updateTimeLong / 60;
  if (m > 60) {
    const std::int32_t rest = m % 60;
    return rest != 0 ? LocalizedFormat("time.span.hm", "{0} 时 {1} 分", {m / 60, rest})
                     : LocalizedFormat("time.span.h", "{0} 时", {m / 60});
  }
  return m >= 1 ? LocalizedFormat("time.span.m", "{0} 分", {m}) : std::string();
}

std::string LurvikTools::ColorToHex(const engine::Color& color) {
  PATCHABLE(ColorToHex, color);
  const engine::Color32 bytes = color.ToColor32();
  return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

engine::Color LurvikTools::HexToColor(const std::string& hex) {
  PATCHABLE(HexToColor, hex);
  std::string digits;
  for (std::size_t i = 0; i < hex.size(); ++i) {
    if (hex.compare(i, 2, "0x") == 0) {
      ++i;
      continue;
    }
    if (hex[i] != '#') digits += hex[i];
  }
  auto byteAt = [&](std::size_t at) {
    int value = 0;
    const char* first = digits.data() + at;
    const auto [stop, error] = std::from_chars(first, first + 2, value, 16);
    if (error != std::errc{} || stop != first + 2)
      throw engine::ArgumentError(fmt::format("'{}' is not a hexadecimal colour", hex));
    return value;
  };
  if (digits.size() < 6) throw engine::ArgumentError(fmt::format("'{}' is not a hexadecimal colour", hex));
  const int alpha = digits.size() == 8 ? byteAt(6) : 255;
  return engine::Color::Rgba8(byteAt(0), byteAt(2), byteAt(4), alpha);
}

std::string LurvikTools::GetVersionCode() {
  PATCHABLE(GetVersionCode);
  if (_versionCode.empty()) {
    // A version without "." is kept whole.
    const std::string& version = engine::AppInfo::Version();
    const auto first = version.find('.');
    const auto second = first == std::string::npos ? std::string::npos : version.find('.', first + 1);
    _versionCode = version.substr(0, second);
  }
  return _versionCode;
}

}  // namespace Pelorin::Tools
