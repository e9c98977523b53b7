// The device id, the server clock, device time stamps and date conversions of the utility component.
#include <charconv>
#include <cmath>
#include <limits>

#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/app/application.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/script/patch.h"
#include "platform/android_bridge.h"

namespace Pelorin::Tools {

namespace {
constexpr std::int64_t kMsPerDay = 86400000;

/// Whole seconds of a tick span, rounded up as the callers' countdowns expect.
int CeilSeconds(std::int64_t ticks) {
  return static_cast<int>(std::ceil(static_cast<double>(ticks) / DateTime::kTicksPerSecond));
}

float RoundTo(std::int64_t ticks, int dp) {
  const float p = std::pow(10.0f, static_cast<float>(dp));
  const float seconds = static_cast<float>(static_cast<double>(ticks) / DateTime::kTicksPerSecond);
  return std::nearbyint(p * seconds) / p;  // the default rounding mode: ties to even
}

std::int64_t ParseInt64(const std::string& text, const char* what) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty())
    throw engine::ArgumentError(std::string(what) + ": not a whole number: \"" + text + "\"");
  return value;
}

DateTime CheckedTicks(std::int64_t ticks, DateTimeKind kind, const char* what) {
  if (ticks < 0 || ticks > DateTime::kMaxTicks)
    throw engine::ArgumentError(std::string(what) + ": out of range");
  return {ticks, kind};
}

/// a * b + c, or an error when it leaves the 64-bit range.
std::int64_t MulAdd(std::int64_t a, std::int64_t b, std::int64_t c, const char* what) {
  std::int64_t product = 0, sum = 0;
  if (__builtin_mul_overflow(a, b, &product) || __builtin_add_overflow(product, c, &sum))
    throw engine::ArgumentError(std::string(what) + ": out of range");
  return sum;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
}  // namespace

std::uint64_t LurvikTools::LocalMillisecond() {
  const float seconds = static_cast<float>(engine::Time::RealtimeSinceStartup());
  return static_cast<std::uint64_t>(seconds * 1000.0f);
}

void LurvikTools::SetServerTime(std::uint64_t milliseconds) {
  PATCHABLE(SetServerTime, milliseconds);
  _serverStartMillisecond = milliseconds;
  _localStartMillisecond = LocalMillisecond();
}

std::uint64_t LurvikTools::GetServerTimeMillisecond() {
  PATCHABLE(GetServerTimeMillisecond);
  return _serverStartMillisecond + LocalMillisecond() - _localStartMillisecond;
}

std::uint64_t LurvikTools::GetServerTime() {
  PATCHABLE(GetServerTime);
  return GetServerTimeMillisecond() / 1000;
}

std::string LurvikTools::GetDeviceId(bool noWarning) {
  PATCHABLE(GetDeviceId, noWarning);
  std::string id = AndroidBridge::DeviceId();
  if (!noWarning) engine::Log(engine::LogLevel::Warning, "deviceId ------ > " + id);
  return id;
}

std::int64_t LurvikTools::GetTimeStamp(bool bflag) {
  PATCHABLE(GetTimeStamp, bflag);
  const std::int64_t ms = engine::Time::NowMs();
  if (!bflag) return ms;
  const std::int64_t whole = FloorDiv(ms, 1000);
  const std::int64_t rest = ms - whole * 1000;
  if (rest > 500 || (rest == 500 && whole % 2 != 0)) return whole + 1;
  return whole;
}

std::int64_t LurvikTools::DateToTicks(const DateTime& time) {
  PATCHABLE(DateToTicks, time);
  return (time.Ticks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerMs;
}

DateTime LurvikTools::TicksToDate(const std::string& time) {
  PATCHABLE(TicksToDate, time);
  const std::int64_t ms = ParseInt64(time, "TicksToDate");
  return CheckedTicks(MulAdd(ms, DateTime::kTicksPerMs, DateTime::kUnixEpochTicks, "TicksToDate"),
                      DateTimeKind::Unspecified, "TicksToDate");
}

double LurvikTools::GetSeconds(const DateTime& time) {
  PATCHABLE(GetSeconds, time);
  return static_cast<double>(time.Ticks) / DateTime::kTicksPerSecond;
}

int LurvikTools::GetSecondsFromNow(const DateTime& destDateTime) {
  PATCHABLE(GetSecondsFromNow, destDateTime);
  return CeilSeconds(destDateTime - DateTime::Now());
}

int LurvikTools::GetSecondsTillNow(const DateTime& fromDateTime) {
  PATCHABLE(GetSecondsTillNow, fromDateTime);
  return CeilSeconds(DateTime::Now() - fromDateTime);
}

float LurvikTools::GetSecondsTillNow(const DateTime& fromDateTime, int dp) {
  PATCHABLE(GetSecondsTillNow, fromDateTime, dp);
  return RoundTo(DateTime::Now() - fromDateTime, dp);
}

float LurvikTools::GetSeconds(const DateTime& fromDateTime, const DateTime& targetDateTime, int dp) {
  PATCHABLE(GetSeconds, fromDateTime, targetDateTime, dp);
  return RoundTo(targetDateTime - fromDateTime, dp);
}

std::int64_t LurvikTools::GetDayEndTime(int offset) {
  PATCHABLE(GetDayEndTime, offset);
  const std::int64_t now = GetTimeStamp(false);
  return (now + offset * kMsPerDay + kMsPerDay) / kMsPerDay * kMsPerDay;
}

std::int64_t LurvikTools::GetThisDayEndTime() {
  PATCHABLE(GetThisDayEndTime);
  return GetDayEndTime(0);
}

std::int64_t LurvikTools::CalDays(std::int64_t milliseconds1, std::int64_t milliseconds2) {
  PATCHABLE(CalDays, milliseconds1, milliseconds2);
  return FloorDiv(milliseconds1, kMsPerDay) - FloorDiv(milliseconds2, kMsPerDay);
}

bool LurvikTools::IsOneDay(std::int64_t milliseconds1, std::int64_t milliseconds2) {
  PATCHABLE(IsOneDay, milliseconds1, milliseconds2);
  return CalDays(milliseconds1, milliseconds2) == 0;
}

std::string LurvikTools::GetUTCTime() {
  PATCHABLE(GetUTCTime);
  return DateTime::UtcNow().Format("yyyy-MM-dd_HH:mm:ss");
}

DateTime LurvikTools::GetLocoTime(const std::string& time) {
  PATCHABLE(GetLocoTime, time);
  auto utc = DateTime::ParseExact(time, "yyyy-MM-dd_HH:mm:ss", DateTimeKind::Utc);
  if (!utc)
    throw engine::ArgumentError("GetLocoTime: not a time of the form yyyy-MM-dd_HH:mm:ss: \"" + time + "\"");
  return utc->ToLocal();
}

std::string LurvikTools::GetUTCTimeBuyTime(std::int64_t unixTimeStamp) {
  PATCHABLE(GetUTCTimeBuyTime, unixTimeStamp);
  return GetUTCDateTime(unixTimeStamp).Format("yyyy/MM/dd HH:mm:ss");
}

DateTime LurvikTools::GetUTCDateTime(std::int64_t unixTimeStamp) {
  PATCHABLE(GetUTCDateTime, unixTimeStamp);
  // The offset of the epoch's own date, then the stamp added: not the offset of the stamp's date.
  DateTime start = DateTime::FromUnixMs(0).ToLocal();
  start.Ticks += unixTimeStamp * DateTime::kTicksPerMs;
  return start;
}

DateTime LurvikTools::GetDataTimeByString(const std::string& seconds, bool bflag) {
  PATCHABLE(GetDataTimeByString, seconds, bflag);
  const std::int64_t amount = ParseInt64(seconds, "GetDataTimeByString");
  const std::int64_t unit = bflag ? DateTime::kTicksPerSecond : DateTime::kTicksPerMs;
  return CheckedTicks(MulAdd(amount, unit, DateTime::kUnixEpochTicks, "GetDataTimeByString"),
                      DateTimeKind::Unspecified, "GetDataTimeByString");
}

std::string LurvikTools::GetTimeNow() {
  PATCHABLE(GetTimeNow);
  return DateTime::Now().Format("yyyy-MM-dd'T'HH:mm:ss.fffffffzzz");
}

void LurvikTools::QuitGame() {
  PATCHABLE(QuitGame);
  PLDebug::Log(std::string("error: Need quit game, not bug!!!!!"));
  engine::Application::Quit();
}

}  // namespace Pelorin::Tools
