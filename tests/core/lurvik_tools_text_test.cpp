/*
 * Checks the texts LurvikTools makes for display: localized strings, countdowns, durations,
 * colours and the version code. The fixture sets the wall clock to kNow, so a countdown target is
 * written as kNow plus a span and the expected text can be read off that span. Localization is
 * shared by the whole process and filled by some tests, so TearDown clears it; tables left behind
 * would change the unit texts that other tests expect in their Chinese form.
 */
#include <gtest/gtest.h>

#include "core/frame_fixture.h"
#include "core/lurvik_tools.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/app_info.h"

namespace Pelorin::Tools {
namespace {

constexpr std::int64_t kNow = 1'700'000'000'000;
// Spans are in milliseconds, the unit of the countdown targets.
constexpr std::int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

class LurvikToolsTextTest : public testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    engine::Time::SetWallClockMs(kNow);
    tools = LurvikTools::Instance();
  }
  void TearDown() override {
    LurvikTools::Destroy();
    engine::Localization::Shared()->Clear();
    FrameTest::TearDown();
  }
  engine::Ref<LurvikTools> tools;
};

TEST_F(LurvikToolsTextTest, AKeyKeepsTheTableItWasFirstAskedWith) {
  auto loc = engine::Localization::Shared();
  ASSERT_TRUE(loc->LoadLocales(R"({"fallback":"en","locales":[{"code":"en","name":"English"},
                                  {"code":"zh-CN","name":"中文"}]})"));
  ASSERT_TRUE(loc->LoadTable(R"({"table":"googleStringTable","kind":"strings",
                                 "entries":{"Shop":{"en":"Shop","zh-CN":"商店"}}})"));
  ASSERT_TRUE(loc->LoadTable(R"({"table":"Other","kind":"strings","entries":{"Shop":{"en":"Store"}}})"));

  EXPECT_EQ(tools->GetLocalizedString("Shop", ""), "Shop");
  // The first call bound the key to googleStringTable. Naming another table later has no effect,
  // so the answer is not Store.
  EXPECT_EQ(tools->GetLocalizedString("Shop", "Other"), "Shop");
  ASSERT_TRUE(loc->SelectLocale("zh-CN"));
  EXPECT_EQ(tools->GetLocalizedString("Shop", ""), "商店") << "a cached reference follows the language";

  std::vector<std::string> lines;
  const int sink =
      engine::AddLogSink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  EXPECT_EQ(tools->GetLocalizedString("", "Other"), "");
  engine::RemoveLogSink(sink);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("多语言空"), std::string::npos);
}

TEST_F(LurvikToolsTextTest, CountdownTexts) {
  const std::int64_t dhms = kDay + 2 * kHour + 3 * kMinute + 4 * kSecond;
  struct Case {
    std::string got, expected;
  };
  // Only some forms carry hours over into days: 100 hours stay 100时 in GetHMSTimeLeft.
  // GetDayHMSTimeLeft drops leading units that are zero but keeps the minutes, as in 0分 59秒.
  // GetDayOrHoursTimes reads as a clock below one day and as days and hours above it. 3,661,900 ms
  // is 1 h 1 min 1.9 s, and the fraction is cut. The text overload of GetTimeLeft shows the hours
  // within the day, 02 and not 26.
  const Case cases[] = {
      {tools->GetHMSTimeLeft(kNow + 100 * kHour), "100时 00分 00秒"},
      {tools->GetHMSTimeLeft(kNow + 5 * kMinute + 7 * kSecond), "00时 05分 07秒"},
      {tools->GetHMSTimeLeft(kNow - kHour), "00时 00分 00秒"},
      {tools->GetDayHMSTimeLeft(kNow + dhms), "1天 2时 3分 4秒"},
      {tools->GetDayHMSTimeLeft(kNow + 2 * kHour + 5 * kSecond), "2时 0分 5秒"},
      {tools->GetDayHMSTimeLeft(kNow + 59 * kSecond), "0分 59秒"},
      {tools->GetDayOrHoursTimes(kNow + 3 * kHour + 4 * kMinute + 5 * kSecond), "3:04:05"},
      {tools->GetDayOrHoursTimes(kNow + 2 * kDay + 5 * kHour), "2天 5时"},
      {tools->GetFormatSTimeLeft(kNow + 3661900), "01:01:01"},
      {tools->GetFormatSTimeLeft(kNow - kSecond), "00:00:00"},
      {tools->GetTimeLeft(std::to_string(kNow + dhms)), "02时 03分 04秒"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
  EXPECT_EQ(tools->GetTimeLeft(kNow - 5), -5) << "the span is not clamped";
  // A target passed as text must be a number from start to end; it throws instead of counting as
  // zero.
  EXPECT_THROW(tools->GetTimeLeft(std::string("12x")), engine::ArgumentError);
  EXPECT_THROW(tools->GetTimeLeft(std::string()), engine::ArgumentError);
}

TEST_F(LurvikToolsTextTest, DurationsInSeconds) {
  // The hour part appears at 3600 and not before. 93,784 is 86,400 + 7,200 + 180 + 4, so one day
  // stands before the dot, followed by 02:03:04.
  const std::pair<int, const char*> bySeconds[] = {
      {59, "00:59"}, {307, "05:07"}, {3599, "59:59"}, {3600, "01:00:00"}, {93784, "1.02:03:04"}};
  for (const auto& [seconds, text] : bySeconds) EXPECT_EQ(tools->GetTimeStringBySeconds(seconds), text);
  // Exactly one hour still reads as 60 minutes, and hours start above that. 3660 gives one hour
  // and one minute, while 7200 leaves out its zero minutes.
  const std::pair<int, const char*> dayLeft[] = {
      {60, ""}, {61, "1 分"}, {3600, "60 分"}, {3660, "1 时 1 分"}, {7200, "2 时"}};
  for (const auto& [seconds, text] : dayLeft) EXPECT_EQ(tools->GetDayTimeLeft(seconds), text) << seconds;
}

// The time units follow the selected language; the Chinese forms stand when the game
// ships no text, and a translation that does not take its numbers falls back to them.
TEST_F(LurvikToolsTextTest, TimeUnitsFollowTheLanguage) {
  auto loc = engine::Localization::Shared();
  ASSERT_TRUE(loc->LoadLocales(R"({"fallback":"en","locales":[{"code":"en","name":"English"},
                                  {"code":"zh-CN","name":"中文"}]})"));
  // There is no entry for whole hours, and time.left.ms asks for {2} although minutes and seconds
  // fill just {0} and {1}. Both cases are checked below.
  ASSERT_TRUE(loc->LoadTable(R"({"table":"googleStringTable","kind":"strings","entries":{
      "time.span.m":{"en":"{0} min","zh-CN":"{0} 分"},
      "time.span.hm":{"en":"{0} h {1} min","zh-CN":"{0} 时 {1} 分"},
      "time.left.dh":{"en":"{0}d {1}h","zh-CN":"{0}天 {1}时"},
      "time.left.ms":{"en":"{0}m {1}s {2}"}}})"));
  loc->SelectLocale("en");
  EXPECT_EQ(tools->GetDayTimeLeft(3600), "60 min");
  EXPECT_EQ(tools->GetDayTimeLeft(3660), "1 h 1 min");
  EXPECT_EQ(tools->GetDayTimeLeft(7200), "2 时") << "no English text given: the Chinese form";
  EXPECT_EQ(tools->GetDayOrHoursTimes(kNow + 2 * kDay + 5 * kHour), "2d 5h");
  EXPECT_EQ(tools->GetDayHMSTimeLeft(kNow + 59 * kSecond), "0分 59秒") << "a text that wants a third number";
  loc->SelectLocale("zh-CN");
  // The same span as the first check, now in the new language: unit texts are looked up again and
  // not kept from the English call.
  EXPECT_EQ(tools->GetDayTimeLeft(3600), "60 分");
}

TEST_F(LurvikToolsTextTest, HexColours) {
  // Either prefix is accepted. With eight digits the last pair is the alpha, here hex 80 or 128.
  EXPECT_EQ(tools->HexToColor("#FF8000"), engine::Color::Rgba8(255, 128, 0));
  EXPECT_EQ(tools->HexToColor("0x00000080"), engine::Color::Rgba8(0, 0, 0, 128));
  // Alpha is left out on the way back, so the 10 does not show, and no prefix is written.
  EXPECT_EQ(tools->ColorToHex(engine::Color::Rgba8(255, 128, 0, 10)), "FF8000");
  EXPECT_THROW(tools->HexToColor("#FF80"), engine::ArgumentError);
  EXPECT_THROW(tools->HexToColor("#GG8000"), engine::ArgumentError);
}

TEST_F(LurvikToolsTextTest, VersionCodeKeepsTwoPartsAndIsCached) {
  // The application version is global and is put back at the end. The checks between are EXPECTs,
  // which do not leave the test, so the restore is reached even when one fails.
  const std::string saved = engine::AppInfo::Version();
  engine::AppInfo::SetVersion("1.2.3");
  EXPECT_EQ(tools->GetVersionCode(), "1.2");
  engine::AppInfo::SetVersion("4.5.6");
  // Still the first answer, so a version set after the first call goes unnoticed.
  EXPECT_EQ(tools->GetVersionCode(), "1.2");
  engine::AppInfo::SetVersion(saved);
}

}  // namespace
}  // namespace Pelorin::Tools
