/*
 * Drives the delayed calls, clocks and date conversions of LurvikTools by stepping frames and
 * setting the wall clock. Delayed calls come in three kinds: tweens from the DO methods, scheduler
 * calls tied to an owner object, and routines of which the registered ones are tallied in
 * CoroutineCount. Expected call counts follow from the time stepped since the call was made. The
 * fixture destroys the shared instance before the frame fixture ends, so pending calls do not
 * reach the next test.
 */
#include "core/lurvik_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/script/lua_state.h"
#include "frame_fixture.h"

namespace Pelorin::Tools {
namespace {

class LurvikToolsTest : public testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    tools = LurvikTools::Instance();
  }
  void TearDown() override {
    LurvikTools::Destroy();
    FrameTest::TearDown();
  }
  // The action holds a reference to the counter, so the counter has to live for as long as the
  // action can still run.
  LurvikTools::Action Count(int& n) {
    return [&n] { ++n; };
  }
  engine::Ref<LurvikTools> tools;
};

TEST_F(LurvikToolsTest, OneKeptComponentAndASecondCopyGoesAgain) {
  ASSERT_TRUE(tools);
  EXPECT_EQ(tools->Owner().Name(), "LurvikTools");
  auto copy = engine::SceneObject::Create("Copy");
  copy->AddComponent<LurvikTools>();
  Steps(1);
  // A Ref to a destroyed object tests false, so this shows that the whole object went and not just
  // its second component.
  EXPECT_FALSE(copy);
  EXPECT_EQ(LurvikTools::Instance(), tools);
}

TEST_F(LurvikToolsTest, TweenCallsRunOnCompletionUnlessKilledOrTheirObjectGoes) {
  int plain = 0, killed = 0, linked = 0;
  tools->DOLateExec(1, Count(plain));
  tools->DOLateExec(1, Count(killed))->Kill();
  auto go = engine::SceneObject::Create("Effect");
  tools->DOLateExec(1, go, Count(linked));
  Steps(30);
  // Thirty steps are less than the one-second delay, so the object is switched off while its call
  // is still pending. Deactivating it is enough to drop the call; it need not be destroyed.
  go->SetActive(false);
  Seconds(2);
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(killed, 0);
  EXPECT_EQ(linked, 0);
}

TEST_F(LurvikToolsTest, LoopTweensCallAtTheStartUnlessLate) {
  int early = 0, late = 0;
  tools->DOLoopExec(1, Count(early), false);
  auto lateTween = tools->DOLoopExec(1, Count(late), true);
  EXPECT_EQ(early, 0) << "the start callback comes with the engine's first update";
  Steps(1);
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 0);
  // Three more seconds add three calls to each loop: early goes from 1 to 4 and late from 0 to 3.
  Seconds(3);
  EXPECT_EQ(early, 4);
  EXPECT_EQ(late, 3);
  lateTween->Kill();
  Seconds(2);
  EXPECT_EQ(late, 3);
}

TEST_F(LurvikToolsTest, SchedulerCallsEndWithTheirOwner) {
  int shown = 0, hidden = 0, orphan = 0, loops = 0;
  auto owner = engine::SceneObject::Create("Owner");
  auto other = engine::SceneObject::Create("Other");
  tools->TLateExec(owner, 1, Count(shown));
  tools->TLateExec(other, 1, Count(hidden));
  // Without an owner nothing is scheduled. The caller still gets a handle it can ask, already
  // ended, and the action does not run even with a delay of zero.
  auto none = tools->TLateExec(nullptr, 0, Count(orphan));
  // Unlike the tween loop, this one makes its first call before returning. Thirty steps and two
  // seconds then pass two more interval ends, which makes the 3 checked below.
  tools->TLoopExec(owner, 1, Count(loops), false);
  EXPECT_EQ(loops, 1);
  EXPECT_TRUE(none->HasEnded());
  Steps(30);
  other->SetActive(false);
  Seconds(2);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(orphan, 0);
  EXPECT_EQ(loops, 3);
}

TEST_F(LurvikToolsTest, RegisteredRoutinesKeepTheCountAndLeaveAfterTheirAction) {
  int loop = 0, late = 0, frame = 0;
  auto looping = tools->LoopExec(2, Count(loop), false);
  EXPECT_EQ(loop, 1) << "the first call comes inside LoopExec";
  EXPECT_EQ(tools->CoroutineCount, 1);
  auto lateRoutine = tools->LateExec(1, Count(late));
  tools->LateFrameExec(Count(frame));
  // One entry each for the loop, the late call and the frame call. The frame call leaves after one
  // step and the late call after its second, while the loop stays until it is stopped.
  EXPECT_EQ(tools->CoroutineCount, 3);
  Steps(1);
  EXPECT_EQ(frame, 1);
  EXPECT_EQ(tools->CoroutineCount, 2);
  Seconds(1.1);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(tools->CoroutineCount, 1);
  tools->StopExec(lateRoutine);  // no entry left: nothing changes
  EXPECT_EQ(tools->CoroutineCount, 1);
  // An empty handle is accepted and must not touch the count, which the next stop alone takes from
  // 1 to 0.
  tools->StopExec(engine::RoutineHandle());
  tools->StopExec(looping);
  EXPECT_EQ(tools->CoroutineCount, 0);
  EXPECT_TRUE(looping->HasEnded());
}

TEST_F(LurvikToolsTest, StopAllExecAlsoStopsUnregisteredRoutines) {
  int n = 0;
  tools->LoopExec(1, Count(n), true);
  // StartIE runs a routine without registering it, so the count below is 2: the loop and the one
  // from StartExec.
  auto unregistered = tools->StartIE(tools->DelayToInvokeDo(Count(n), 1));
  auto byReference = tools->StartExec(tools->DelayToInvokeDo(Count(n), 5));
  EXPECT_EQ(tools->CoroutineCount, 2);
  // Given a pointer, StopExec also empties the caller's handle.
  tools->StopExec(&byReference);
  EXPECT_TRUE(byReference.IsEmpty());
  tools->StopAllExec();
  EXPECT_EQ(tools->CoroutineCount, 0);
  EXPECT_TRUE(unregistered->HasEnded());
  Seconds(2);
  // The three actions share one counter, so zero shows that none of them ran.
  EXPECT_EQ(n, 0);
}

// The quit line is the game logger's (with its frame), the device id warning the engine's own.
TEST_F(LurvikToolsTest, QuitAndDeviceIdLogTheirLinesWhereTheyBelong) {
  std::vector<std::string> lines;
  const int sink =
      engine::AddLogSink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  const std::string id = tools->GetDeviceId(false);
  tools->GetDeviceId(true);
  tools->QuitGame();
  // The sink writes into a local vector by reference, so it has to be removed before that vector
  // goes out of scope.
  engine::RemoveLogSink(sink);
  const auto count = [&](const std::string& line) { return std::count(lines.begin(), lines.end(), line); };
  EXPECT_EQ(count("deviceId ------ > " + id), 1) << "once: the second call asked for no warning";
  EXPECT_EQ(count("[0]error: Need quit game, not bug!!!!!"), 1);
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(LurvikToolsTest, GuidsAreLowerCaseAndNew) {
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  const auto a = tools->GetGUID(), b = tools->GetGuid();
  EXPECT_TRUE(std::regex_match(a, form)) << a;
  EXPECT_TRUE(std::regex_match(b, form)) << b;
  EXPECT_NE(a, b);
}

TEST_F(LurvikToolsTest, TheServerClockRunsWithRealTime) {
  engine::Time::SetWallClockMs(1'700'000'000'000);  // real time then follows the steps
  Seconds(2);
  EXPECT_EQ(tools->GetServerTime(), 2u) << "before any server time: seconds since start-up";
  tools->SetServerTime(1'000'000);
  Seconds(1.5);
  // 1,000,000 ms plus 1.5 s is 1,001,500 ms. The getter in seconds drops the half and gives 1001.
  EXPECT_EQ(tools->GetServerTimeMillisecond(), 1'001'500u);
  EXPECT_EQ(tools->GetServerTime(), 1001u);
  engine::Time::SetTimeScale(0.f);
  Seconds(1);
  EXPECT_EQ(tools->GetServerTime(), 1002u) << "the time scale does not slow it";
}

TEST_F(LurvikToolsTest, TimeStampsRoundHalfSecondsToEven) {
  struct Case {
    std::int64_t ms;
    std::int64_t seconds;
  };
  // 10,500 and 11,500 lie exactly between two seconds and go to the even one, 10 and 12. One
  // millisecond off the tie, the nearest second wins.
  for (const Case c : {Case{10'500, 10}, Case{11'500, 12}, Case{11'499, 11}, Case{11'501, 12}}) {
    engine::Time::SetWallClockMs(c.ms);
    EXPECT_EQ(tools->GetTimeStamp(true), c.seconds) << c.ms;
    EXPECT_EQ(tools->GetTimeStamp(false), c.ms);
  }
}

TEST_F(LurvikToolsTest, DayBoundariesAreUtcMidnights) {
  // A whole number of days after the Unix epoch, and therefore a UTC midnight.
  constexpr std::int64_t day = 86'400'000, d0 = 19'000 * day;
  engine::Time::SetWallClockMs(d0 - 1);
  EXPECT_EQ(tools->GetDayEndTime(0), d0);
  engine::Time::SetWallClockMs(d0);
  EXPECT_EQ(tools->GetThisDayEndTime(), d0 + day) << "at midnight: the next one";
  // The argument adds whole days to the end of the current one: from d0 that end is d0 + day, so 1
  // gives d0 + 2 * day.
  EXPECT_EQ(tools->GetDayEndTime(1), d0 + 2 * day);
  EXPECT_TRUE(tools->IsOneDay(d0, d0 + day - 1));
  EXPECT_FALSE(tools->IsOneDay(d0 + day - 1, d0 + day));
  EXPECT_EQ(tools->CalDays(d0 + 3 * day, d0), 3);
  // One millisecond before the epoch lies in day -1. Plain integer division would cut it to day 0
  // and give a difference of 0.
  EXPECT_EQ(tools->CalDays(-1, 0), -1) << "days before 1970 floor too";
}

TEST_F(LurvikToolsTest, DateConversions) {
  const DateTime epochLocal{DateTime::kUnixEpochTicks, DateTimeKind::Local};
  EXPECT_EQ(tools->DateToTicks(epochLocal), 0) << "the kind is ignored";
  EXPECT_EQ(tools->DateToTicks(tools->TicksToDate("1500")), 1500);
  // The flag picks the unit of the number: seconds when true, milliseconds when false.
  EXPECT_EQ(tools->GetDataTimeByString("2", true).Ticks,
            DateTime::kUnixEpochTicks + 2 * DateTime::kTicksPerSecond);
  EXPECT_EQ(tools->GetDataTimeByString("2", false).Ticks,
            DateTime::kUnixEpochTicks + 2 * DateTime::kTicksPerMs);
  // Among these are trailing letters, a number too large for 64 bits, and one that parses but lies
  // some 31,700 years before 1970.
  for (const char* bad : {"", "12a", "99999999999999999999", "-999999999999999"})
    EXPECT_THROW(tools->TicksToDate(bad), engine::ArgumentError) << bad;
  // Date and time are joined by an underscore, so a space is refused. The day must exist too:
  // February 2024 ends on the 29th.
  EXPECT_THROW(tools->GetLocoTime("2024-01-02 03:04:05"), engine::ArgumentError);
  EXPECT_THROW(tools->GetLocoTime("2024-02-30_03:04:05"), engine::ArgumentError);

  // DateTime ticks start before 1970, so the epoch's own ticks are taken off to get the Unix
  // milliseconds the clock expects.
  engine::Time::SetWallClockMs(DateTime::FromParts(2024, 3, 9, 17, 5, 2)->Ticks / DateTime::kTicksPerMs -
                               DateTime::kUnixEpochTicks / DateTime::kTicksPerMs);
  EXPECT_EQ(tools->GetUTCTime(), "2024-03-09_17:05:02");
  const DateTime local = tools->GetLocoTime("2024-03-09_17:05:02");
  EXPECT_EQ(local.Kind, DateTimeKind::Local);
  // Zero seconds shows that the text was read as UTC and then moved to local time, whatever zone
  // the test runs in.
  EXPECT_EQ(tools->GetSecondsTillNow(local), 0);
  EXPECT_EQ(tools->GetSecondsFromNow(DateTime{local.Ticks + 15'000'000, DateTimeKind::Local}), 2)
      << "rounded up";
  EXPECT_TRUE(std::regex_match(tools->GetTimeNow(),
                               std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}[+-]\d\d:\d\d)")));
}

TEST_F(LurvikToolsTest, DecimalPlacesRoundTiesToEven) {
  const DateTime from{DateTime::kUnixEpochTicks, DateTimeKind::Utc};
  auto after = [&](std::int64_t ms) {
    return DateTime{from.Ticks + ms * DateTime::kTicksPerMs, DateTimeKind::Utc};
  };
  // 2.25 and 2.35 are ties at one decimal and go to the even digit, 2.2 and 2.4. An end before the
  // start gives a negative span, and -1.5 rounds to -2.
  EXPECT_FLOAT_EQ(tools->GetSeconds(from, after(2250), 1), 2.2f);
  EXPECT_FLOAT_EQ(tools->GetSeconds(from, after(2350), 1), 2.4f);
  EXPECT_FLOAT_EQ(tools->GetSeconds(from, after(-1500), 0), -2.f);
}

TEST_F(LurvikToolsTest, ScriptsReachTheComponent) {
  auto lua = engine::MakeRef<engine::LuaState>();
  engine::Time::SetWallClockMs(10'500);
  lua->Run(R"(
    local tools = Native.LurvikTools.Instance()
    assert(tools:GetTimeStamp(true) == 10, "stamp")
    hits = 0
    tools:LoopExec(1, function() hits = hits + 1 end, false)
    assert(hits == 1, "first call inside LoopExec")
    assert(tools.CoroutineCount == 1, "count " .. tostring(tools.CoroutineCount))
    tools.CoroutineCount = 7
  )",
           "lurvik_tools_test");
  // The script wrote to the component itself and not to a copy, so its 7 is visible here.
  EXPECT_EQ(tools->CoroutineCount, 7);
  // The loop still holds a Lua function, and the Lua state goes out of scope before TearDown
  // destroys the tools, so the loop is stopped first.
  tools->StopAllExec();
}

}  // namespace
}  // namespace Pelorin::Tools
