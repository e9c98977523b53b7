/*
 * Checks the game's hub of static signal slots: the numbering of its slot table, how a slot keeps
 * and calls its handlers, and how Lua scripts assign, add, remove and raise them. C++ handlers are
 * told apart by keys, script handlers by the function itself. Values travel both ways, so a test
 * typically listens on one side and raises on the other, then compares what arrived. The slots
 * outlive each test, which is why the fixture empties the ones used here.
 */
#include "core/signal_bus.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/link/custom_net_data.h"
#include "board/swap_records.h"
#include "engine/core/object.h"
#include "engine/script/lua_state.h"
#include "records/team_result_records.h"
#include "ui/team/team_records.h"

namespace Pelorin::Match3::Tools {
namespace {

// Handlers that record their calls; keys tell them apart for removal.
struct Recorder {
  // Holds the names in call order since the last Raise.
  std::vector<std::string> calls;
  engine::HandlerKey Key(const char* name) { return engine::HandlerKey::Of(name); }
  void Add(const char* name) {
    // Captures the recorder and the bare name pointer, so both must outlive the handler. The tests
    // pass string literals, and the fixture clears the slot before its recorder is destroyed.
    SignalBus::OnNext.Add(Key(name), [this, name] { calls.emplace_back(name); });
  }
  std::string Raise() {
    // Cleared before the raise, so the returned text covers this raise alone: handlers a, b, a
    // give "aba".
    calls.clear();
    SignalBus::OnNext();
    std::string joined;
    for (const auto& c : calls) joined += c;
    return joined;
  }
};

class SignalBusTest : public ::testing::Test {
 protected:
  // Handlers in these tests capture locals or the fixture by reference and would dangle if they
  // stayed in a static slot. A test that starts using another slot needs that slot added here.
  void TearDown() override {
    SignalBus::OnNext.Clear();
    SignalBus::OnDropEnd.Clear();
    SignalBus::OnPlayAudio.Clear();
    SignalBus::OnAddScore.Clear();
    SignalBus::OnPushWindow.Clear();
    SignalBus::OnLogEvents.Clear();
    SignalBus::OnRequestFriendMatch.Clear();
    SignalBus::OnReplyFriendMatch.Clear();
    SignalBus::OnTeamInfoOpen.Clear();
    SignalBus::OnModeExtraMove.Clear();
    SignalBus::OnLogFilesZipped.Clear();
  }
  Recorder rec;
};

TEST_F(SignalBusTest, SlotTableKeepsTheNumbersAndGaps) {
  const auto& slots = SignalBus::Slots();
  // Must stop the test on a mismatch, because the samples below index the table up to 333.
  ASSERT_EQ(slots.size(), 334u);
  // Numbers that no slot carries. 334 slots plus these 10 gaps end the count at 344, one past the
  // last number, 343.
  const std::set<int> gaps = {206, 220, 221, 222, 223, 244, 277, 281, 282, 283};
  int expected = 0;
  for (const auto& s : slots) {
    while (gaps.contains(expected)) ++expected;
    ASSERT_EQ(s.number, expected) << s.name;
    ++expected;
  }
  EXPECT_EQ(expected, 344);
  const struct {
    std::size_t index;
    int number;
    // Index and number drift apart after each gap: index 206 has number 207 because 206 is
    // skipped, and index 291 has number 301 because all ten gaps lie before it.
    const char* name;
  } samples[] = {{0, 0, "OnNext"},
                 {55, 55, "OnPreItemCreate"},
                 {132, 132, "OnCroemFadeChanged"},
                 {205, 205, "OnBuyMonthCard"},
                 {206, 207, "OnOpenDailInfo"},
                 {291, 301, "OnPushWindow"},
                 {333, 343, "OnLogFilesZipped"}};
  for (const auto& s : samples) {
    EXPECT_EQ(slots[s.index].number, s.number);
    EXPECT_STREQ(slots[s.index].name, s.name);
  }
}

TEST_F(SignalBusTest, AddRemoveAssignClear) {
  EXPECT_TRUE(SignalBus::OnNext.IsEmpty());
  EXPECT_EQ(rec.Raise(), "") << "raising an empty slot does nothing";

  rec.Add("a");
  rec.Add("b");
  rec.Add("a");
  EXPECT_EQ(rec.Raise(), "aba") << "no duplicate check";
  // Taking the first "a" instead of the last would leave "ba", so the order of the result shows
  // which one went.
  SignalBus::OnNext.Remove(rec.Key("a"));
  EXPECT_EQ(rec.Raise(), "ab") << "the last equal entry goes, the order of the others stays";
  SignalBus::OnNext.Remove(rec.Key("zzz"));
  EXPECT_EQ(rec.Raise(), "ab") << "removing an absent handler changes nothing";
  SignalBus::OnNext.Remove(rec.Key("a"));
  SignalBus::OnNext.Remove(rec.Key("b"));
  EXPECT_TRUE(SignalBus::OnNext.IsEmpty()) << "removing the last entry empties the slot";
  // Removing from a slot that is already empty must be harmless as well.
  SignalBus::OnNext.Remove(rec.Key("b"));

  rec.Add("a");
  rec.Add("b");
  SignalBus::OnNext.Assign(rec.Key("c"), [this] { rec.calls.emplace_back("c"); });
  EXPECT_EQ(rec.Raise(), "c") << "assigning drops the added handlers";
  SignalBus::OnNext = nullptr;
  EXPECT_TRUE(SignalBus::OnNext.IsEmpty());
}

TEST_F(SignalBusTest, ARaiseCallsTheHandlersPresentWhenItBegan) {
  SignalBus::OnNext.Add(rec.Key("clear"), [this] {
    rec.calls.emplace_back("x");
    // This drops the handler that is running right now, which goes on to use its captured fixture
    // pointer. The raise therefore has to keep its handlers alive until it ends, not just remember
    // their order.
    SignalBus::OnNext.Clear();  // a continuation that empties its slot first
    SignalBus::OnNext.Add(rec.Key("late"), [this] { rec.calls.emplace_back("late"); });
  });
  rec.Add("b");
  EXPECT_EQ(rec.Raise(), "xb") << "clearing during a raise leaves the raise whole; an added handler waits";
  EXPECT_EQ(rec.Raise(), "late");
}

TEST_F(SignalBusTest, AFailingHandlerEndsTheRaiseAndReachesTheRaiser) {
  rec.Add("a");
  SignalBus::OnNext.Add(rec.Key("bad"), [] { throw std::runtime_error("bad handler"); });
  rec.Add("c");
  // Raised directly and not through the recorder, since the exception would keep Raise from
  // returning its text. The empty call list is still fresh from the fixture.
  EXPECT_THROW(SignalBus::OnNext(), std::runtime_error);
  // "c" is missing: handlers after the one that throws are not called.
  EXPECT_EQ(rec.calls, std::vector<std::string>{"a"});
}

TEST_F(SignalBusTest, ByReferenceValuesPassFromHandlerToHandler) {
  std::vector<bool> seen;
  SignalBus::OnDropEnd.Add(engine::HandlerKey::Of("mode"), [&](bool& needDrop) {
    // Noted before the handler writes to the flag, so the list shows what each handler received:
    // false from the raiser, then true from the first handler.
    seen.push_back(needDrop);
    needDrop = true;
  });
  SignalBus::OnDropEnd.Add(engine::HandlerKey::Of("element"), [&](bool& needDrop) {
    seen.push_back(needDrop);
    needDrop = !needDrop;
    needDrop = true;
  });
  bool needDrop = false;
  SignalBus::OnDropEnd(needDrop);
  EXPECT_EQ(seen, (std::vector<bool>{false, true})) << "the second handler sees what the first left";
  EXPECT_TRUE(needDrop) << "the raiser reads the final value";
}

TEST_F(SignalBusTest, ScriptsReachEverySlotShownToThem) {
  auto lua = engine::MakeRef<engine::LuaState>();
  std::string code = "local names = {";
  // Builds one Lua table with the name of every slot marked as scripted, so a newly added slot is
  // covered without touching this test.
  for (const auto& s : SignalBus::Slots())
    if (s.scripted) code += std::string("'") + s.name + "',";
  // When reading a slot raises an error, pcall returns false and the message, and the assert
  // passes that message on. The nil check also relies on earlier tests having emptied the slots
  // they used.
  code += R"(}
    for _, name in ipairs(names) do
      local ok, value = pcall(function() return Native.SignalBus[name] end)
      assert(ok, value)
      assert(value == nil, name .. " should start empty")
    end
  )";
  lua->Run(code, "every_slot");
}

TEST_F(SignalBusTest, ScriptsSendAndReceiveEnumerationsObjectsAndMaps) {
  auto lua = engine::MakeRef<engine::LuaState>();
  // The handler stores its text in the Lua global "got", which a later Run on the same state can
  // still read.
  lua->Run(R"(
    local Bus = Native.SignalBus
    Bus.OnPushWindow = function(type, isPositive, param)
      got = ("%d %s %s"):format(type, tostring(isPositive), tostring(param))
    end
  )",
           "listen");
  std::string eventName;
  std::string value;
  SignalBus::OnLogEvents.Add(engine::HandlerKey::Of("stats"),
                             [&](std::string name, engine::Map<std::string, std::string> params) {
                               eventName = name;
                               // Find gives a null pointer for a missing key; value would then
                               // stay empty and fail the check below.
                               if (auto* v = params.Find("level")) value = *v;
                             });
  // The enumeration reaches the script as the plain number 7, and the null parameter as nil.
  SignalBus::OnPushWindow(static_cast<Types::PopupWindowType>(7), true, nullptr);
  lua->Run(R"(
    assert(got == "7 true nil", got)
    Native.SignalBus.OnLogEvents("battle_end", { level = "3" })
  )",
           "check");
  EXPECT_EQ(eventName, "battle_end");
  EXPECT_EQ(value, "3");
}

TEST_F(SignalBusTest, ScriptsAssignAddRemoveAndRaise) {
  auto lua = engine::MakeRef<engine::LuaState>();
  // The functions a and b are globals so that the second chunk can name the same function values
  // when it removes one. Assignment comes before the two adds, because it would drop whatever was
  // there.
  lua->Run(R"(
    local Bus = Native.SignalBus
    hits = {}
    assert(Bus.OnNext == nil, "an empty slot reads nil")
    function a() hits[#hits + 1] = "a" end
    function b() hits[#hits + 1] = "b" end
    Bus.OnNext = a
    Native.add(Bus, "OnNext", b)
    Native.add(Bus, "OnNext", a)
    Bus.OnPlayAudio = function(name) hits[#hits + 1] = name end
    Bus.OnAddScore = function(isUser, score) hits[#hits + 1] = tostring(isUser) .. score end
  )",
           "assign");
  SignalBus::OnNext();
  SignalBus::OnPlayAudio("VS_bomb");
  SignalBus::OnAddScore(true, 12);
  // Script handlers match by identity. Removing a takes the last of the two entries, while the
  // freshly written function equals nothing in the list and removes nothing, so two handlers
  // remain.
  lua->Run(R"(
    local Bus = Native.SignalBus
    assert(table.concat(hits, " ") == "a b a VS_bomb true12", table.concat(hits, " "))
    hits = {}
    Native.remove(Bus, "OnNext", a)
    Native.remove(Bus, "OnNext", function() end)
    Bus.OnNext()
    assert(table.concat(hits, " ") == "a b", "the last a goes: " .. table.concat(hits, " "))
  )",
           "raise");
  EXPECT_EQ(SignalBus::OnNext.Count(), 2u);
  lua->Run(R"(
    local Bus = Native.SignalBus
    hits = {}
    Bus.OnNext = function() hits[#hits + 1] = "only" end
    Bus.OnNext()
    assert(table.concat(hits, " ") == "only", "a script assignment replaces the whole list")
    Bus.OnNext = nil
    assert(Bus.OnNext == nil)
  )",
           "replace");
  EXPECT_TRUE(SignalBus::OnNext.IsEmpty());
}

// The board's slots reach scripts too: a query slot answers with the script's result,
// and a slot whose text may be absent hands the script nil, not an empty text.
TEST_F(SignalBusTest, ScriptsAnswerBoardQueriesAndSeeAbsentTexts) {
  // The two slots whose handlers change an argument in place are the ones not offered to scripts;
  // each other slot in the table must be marked as scripted.
  const std::set<std::string> byReference = {"OnPreItemCreate", "OnDropEnd"};
  for (const auto& s : SignalBus::Slots()) EXPECT_EQ(s.scripted, !byReference.contains(s.name)) << s.name;

  auto lua = engine::MakeRef<engine::LuaState>();
  // The path goes through tostring because storing nil in a Lua table adds no entry, and the
  // absent text would leave no trace.
  lua->Run(R"(
    local Bus = Native.SignalBus
    Native.add(Bus, "OnModeExtraMove", function(combo) return combo.Score + 1 end)
    Native.add(Bus, "OnModeExtraMove", function(combo) return combo.Score * 2 end)
    zipped = {}
    Bus.OnLogFilesZipped = function(path) zipped[#zipped + 1] = tostring(path) end
  )",
           "listen");
  auto combo = engine::MakeRef<Datas::Combo>();
  combo->Score = 21;
  // Both handlers read the same Score of 21: the first answers 22, the second 21 * 2 = 42, and the
  // raiser gets the second.
  EXPECT_EQ(SignalBus::OnModeExtraMove(combo), 42) << "the last handler's answer";
  SignalBus::OnLogFilesZipped(std::string("/data/pllogs_n.zip"));
  SignalBus::OnLogFilesZipped(std::nullopt);
  lua->Run(R"(assert(table.concat(zipped, " ") == "/data/pllogs_n.zip nil", table.concat(zipped, " ")))",
           "check");
}

// The friend-battle and team slots carry records that scripts both read and raise.
TEST_F(SignalBusTest, ScriptsTradeFriendBattleAndTeamRecords) {
  auto lua = engine::MakeRef<engine::LuaState>();
  lua->Run(R"(
    local Bus = Native.SignalBus
    Bus.OnRequestFriendMatch = function(data) got = data.uid .. " " .. data.value end
    Bus.OnTeamInfoOpen = function(team, kind) team_seen = team.t_name .. " " .. kind end
  )",
           "listen");
  std::string replyFrom;
  SignalBus::OnReplyFriendMatch.Add(engine::HandlerKey::Of("panel"),
                                    [&](engine::Ref<Datas::FriendMatchData> data) { replyFrom = data->uid; });
  auto challenge = engine::MakeRef<Datas::FriendMatchData>();
  challenge->uid = "u7";
  challenge->value = 120;
  SignalBus::OnRequestFriendMatch(challenge);
  auto team = engine::MakeRef<Datas::TeamInfoResult>();
  team->t_name = "Reef";
  SignalBus::OnTeamInfoOpen(team, Types::TeamInfoType::Info);
  // The team kind arrives as its number, hence "Reef 1". The reply record is created in Lua and
  // handed to the C++ handler, which copies the uid out of it.
  lua->Run(R"(
    assert(got == "u7 120", got)
    assert(team_seen == "Reef 1", team_seen)
    local reply = Native.FriendMatchData()
    reply.uid = "u9"
    Native.SignalBus.OnReplyFriendMatch(reply)
  )",
           "check");
  EXPECT_EQ(replyFrom, "u9");
}

}  // namespace
}  // namespace Pelorin::Match3::Tools
