// The battle session: relayed operations queued or applied in order, only from the
// opponent and only on the board; injected operations; the round switch's turn check
// and timing; the robot battle's start set-up; the reset between battles.
#include "battle/net_service.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/battle_records.h"
#include "config/battle_resource_loader.h"
#include "content_scripts.h"
#include "core/match3_util.h"
#include "core/random_tool.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/script/lua_state.h"
#include "net/http_service.h"
#include "records/battle_request_records.h"
#include "records/lua_datas/data_auto_register.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Services {
namespace {

using Datas::BattleInfo;
using Datas::CustomDataType;
using Datas::CustomNetData;

// Wraps an operation as it arrives from the other player: the content is JSON text inside an
// envelope, and the envelope is itself JSON text inside the frame. The sender is free to choose,
// so tests can also pose as someone other than the opponent.
engine::Ref<Datas::WCustomDataResult> Relay(const std::string& sender, CustomDataType type,
                                            const std::string& content) {
  auto envelope = engine::MakeRef<CustomNetData>();
  envelope->Sender = sender;
  envelope->DataType = type;
  envelope->Content = content;
  auto frame = engine::MakeRef<Datas::WCustomDataResult>();
  frame->CustomData = envelope->ToJson();
  return frame;
}

class NetServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    net = NetService::Instance();
    // Reset comes first because it also drops the player records, which are then filled in anew
    // for "me" and "op".
    net->Reset();
    BattleInfo::UserInfo = engine::MakeRef<Datas::PlayerData>();
    BattleInfo::UserInfo->UserId = "me";
    BattleInfo::OpInfo = engine::MakeRef<Datas::PlayerData>();
    BattleInfo::OpInfo->UserId = "op";
    // The 7 by 7 board fixes which coordinates are accepted: 0 to 6 on both axes.
    auto& level = BattleResourceLoader::Instance()->CurBattleLevel;
    level.Width = 7;
    level.Height = 7;
  }
  // The service is a singleton and the tests' handlers capture locals by reference, so the session
  // is reset before the next test can raise an event.
  void TearDown() override { net->Reset(); }

  engine::Ref<NetService> net;
};

TEST_F(NetServiceTest, BoardOperationsWaitAndReplayInArrivalOrder) {
  std::vector<int> moves;
  std::vector<int> expressions;
  net->OnMove.Add([&](auto move) { moves.push_back(move->ToY); });
  net->OnExpression.Add([&](int id) { expressions.push_back(id); });

  net->HandleCustomData(Relay("op", CustomDataType::Move, R"({"FromX":3,"FromY":4,"ToX":3,"ToY":5})"));
  // The keys are in lower case and one is unknown, yet the move must still be read: its 2 shows up
  // in the replay below.
  net->HandleCustomData(
      Relay("op", CustomDataType::Move, R"({"fromx":1,"fromy":1,"tox":1,"toy":2,"extra":9})"));
  net->HandleCustomData(Relay("op", CustomDataType::Expression, R"({"ExpressionId":7})"));
  EXPECT_TRUE(moves.empty()) << "moves wait for the state graph";
  EXPECT_EQ(expressions, std::vector<int>{7}) << "an emote shows at once";
  EXPECT_EQ(net->OperationCount(), 2);

  // Each call applies one operation and answers true; the third finds the queue empty and answers
  // false.
  EXPECT_TRUE(net->HandleNextOperationData());
  EXPECT_TRUE(net->HandleNextOperationData());
  EXPECT_FALSE(net->HandleNextOperationData());
  EXPECT_EQ(moves, (std::vector<int>{5, 2}));
}

TEST_F(NetServiceTest, DropsWhatTheOpponentCannotHaveSent) {
  int applied = 0;
  net->OnCardClicked.Add([&](const std::string&) { ++applied; });
  net->OnCancelCard.Add([&](const std::string&) { ++applied; });
  net->OnMove.Add([&](auto) { ++applied; });
  net->OnCellClick.Add([&](auto) { ++applied; });

  // Each row is wrong in one way: the sender is the receiver or empty, a coordinate is off the
  // board, or the type is None. With seven columns, 7 is the first index outside.
  const struct {
    const char* sender;
    CustomDataType type;
    const char* content;
  } hostile[] = {
      {"me", CustomDataType::Card, ""},        // fires the receiver's own hero
      {"me", CustomDataType::CancelCard, ""},  // cancels it
      {"", CustomDataType::Card, ""},
      {"op", CustomDataType::Move, R"({"FromX":6,"FromY":6,"ToX":7,"ToY":6})"},
      {"op", CustomDataType::Move, R"({"FromX":-1,"FromY":0,"ToX":0,"ToY":0})"},
      {"op", CustomDataType::Click, R"({"X":3,"Y":70})"},
      {"op", CustomDataType::None, ""},
  };
  for (const auto& h : hostile) net->HandleCustomData(Relay(h.sender, h.type, h.content));
  auto garbage = engine::MakeRef<Datas::WCustomDataResult>();
  garbage->CustomData = "{not json";
  net->HandleCustomData(garbage);
  // Replays whatever was queued, so a bad operation let in on arrival would still be counted when
  // applied.
  while (net->HandleNextOperationData()) {
  }
  EXPECT_EQ(applied, 0);

  // The counterpart to the rows above: the same kind of card operation from the opponent, and a
  // click on the board's last column, 6, are both applied. This shows that the zero came from the
  // checks and not from silent handlers.
  net->HandleCustomData(Relay("op", CustomDataType::Card, ""));
  net->HandleCustomData(Relay("op", CustomDataType::Click, R"({"X":6,"Y":0})"));
  while (net->HandleNextOperationData()) {
  }
  EXPECT_EQ(applied, 2);
}

// A cancel waits in line behind whatever the opponent did before it: applied on
// arrival it could act before its own use (finding nothing, and the use would then run
// in full here), or while this board still plays an earlier perk or hero.
TEST_F(NetServiceTest, ACancelWaitsInLineBehindWhatTheOpponentDidBeforeIt) {
  // One list is shared by all the handlers, so it shows the order across different kinds of
  // operation and not only within one kind.
  std::vector<std::string> trace;
  net->OnMove.Add([&](auto) { trace.push_back("move"); });
  net->OnCardClicked.Add([&](const std::string&) { trace.push_back("card"); });
  net->OnCancelCard.Add([&](const std::string&) { trace.push_back("cancel card"); });
  net->OnPerks.Add([&](int id) { trace.push_back(fmt::format("perk {}", id)); });
  net->OnCancelPerks.Add([&](int id) { trace.push_back(fmt::format("cancel perk {}", id)); });
  net->OnExpression.Add([&](int) { trace.push_back("emote"); });

  net->HandleCustomData(Relay("op", CustomDataType::Perks, R"({"PerksId":213})"));
  // The move lies between the perk and its cancel, so a cancel that overtook the queue would show
  // up in the wrong place.
  net->HandleCustomData(Relay("op", CustomDataType::Move, R"({"FromX":3,"FromY":4,"ToX":3,"ToY":5})"));
  net->HandleCustomData(Relay("op", CustomDataType::Card, ""));
  net->HandleCustomData(Relay("op", CustomDataType::CancelCard, ""));
  net->HandleCustomData(Relay("op", CustomDataType::CancelPerks, R"({"PerksId":213})"));
  net->HandleCustomData(Relay("op", CustomDataType::Expression, R"({"ExpressionId":7})"));
  EXPECT_EQ(trace, std::vector<std::string>{"emote"}) << "only the emote acts at once";

  while (net->HandleNextOperationData()) {
  }
  EXPECT_EQ(trace, (std::vector<std::string>{"emote", "perk 213", "move", "card", "cancel card",
                                             "cancel perk 213"}));
}

TEST_F(NetServiceTest, AFailingOperationLeavesTheQueue) {
  int timeups = 0;
  net->OnTimeup.Add([&] {
    // Only the first call throws. The exception must not leave HandleNextOperationData, which
    // still answers true because an operation was taken from the queue.
    if (++timeups == 1) throw std::runtime_error("the battle was not ready");
  });
  net->HandleCustomData(Relay("op", CustomDataType::Timeup, ""));
  net->HandleCustomData(Relay("op", CustomDataType::Timeup, ""));
  EXPECT_TRUE(net->HandleNextOperationData());
  EXPECT_EQ(net->OperationCount(), 1) << "the failed one is gone, not replayed for ever";
  EXPECT_TRUE(net->HandleNextOperationData());
  EXPECT_EQ(timeups, 2);
}

TEST_F(NetServiceTest, InjectedOperationsComeFromTheOpponent) {
  engine::Ref<Datas::CellClickData> click;
  int perks = 0;
  net->OnCellClick.Add([&](auto c) { click = c; });
  net->OnCancelPerks.Add([&](int id) { perks = id; });
  // The first argument is the operation's type and the meaning of the rest depends on it: type 3
  // is a click at 4, 5, and type 5 cancels the perk 203.
  net->HandlePreCustomData(3, 4, 5, 0, 0);
  net->HandlePreCustomData(1, 4, 5, 0, 0);
  net->HandlePreCustomData(5, 203, 0, 0, 0);
  EXPECT_EQ(net->OperationCount(), 2) << "type 1 injects nothing";
  ASSERT_TRUE(net->HandleNextOperationData());
  ASSERT_TRUE(click);
  EXPECT_EQ(click->X, 4);
  EXPECT_EQ(click->Y, 5);
  EXPECT_EQ(perks, 0) << "the perk cancel waits behind the click";
  ASSERT_TRUE(net->HandleNextOperationData());
  EXPECT_EQ(perks, 203);
}

TEST_F(NetServiceTest, RoundSwitchEndsOnlyTheRunningTurnAndKeepsTheFirstTiming) {
  BattleInfo::GenInfo = engine::MakeRef<Datas::BattleGenInfo>();
  BattleInfo::GenInfo->Round = 2;
  BattleInfo::GenInfo->Side = 2;
  // The codec's events are connected here, so this has to come before a round switch is raised on
  // it.
  net->PrepareConnection();
  int switches = 0;
  net->OnSwitchRound.Add([&] { ++switches; });
  auto request = engine::MakeRef<Datas::RoundDateTime>();
  request->Round = 2;
  request->Turn = 2;
  // The request is dated 1500 ms back, so a switch arriving now gives a duration of about 1.5 s.
  request->SendDt = engine::Time::NowMs() - 1500;
  net->_roundDateTimes.Add(request);

  auto frame = engine::MakeRef<Datas::WRoundSwitchResult>();
  frame->rounds = 2;
  frame->side = 1;
  // Raises the codec's event directly, so no bytes have to be built or decoded.
  net->WSDataHelper()->OnRoundSwitch(frame);
  EXPECT_EQ(switches, 0) << "another turn's switch is ignored";
  frame->side = 2;
  net->WSDataHelper()->OnRoundSwitch(frame);
  // The key joins the numbers of round and turn as text, here 2 and 2.
  const float first = net->RoundDurationDict["22"];
  // A duration worked out afresh would now be about 6.5 s. The repeated switch still raises its
  // event, but the stored 1.5 s must stay as it was.
  request->SendDt -= 5000;
  net->WSDataHelper()->OnRoundSwitch(frame);
  EXPECT_EQ(switches, 2);
  // The tolerance covers the time that passes between dating the request and handling the switch.
  EXPECT_NEAR(first, 1.5f, 0.1f);
  EXPECT_EQ(net->RoundDurationDict["22"], first);

  net->StopBattleWS(false);
  net->WSDataHelper()->OnRoundSwitch(frame);
  EXPECT_EQ(switches, 2) << "stopped, the session no longer hears the codec";
}

// The opponent's time-up came after its last move had ended the turn here: at the
// switch of that turn it is dropped, so that it does not end the opponent's next turn
// at its first replay.
TEST_F(NetServiceTest, WhatTheOpponentsEndedTurnLeftInTheQueueGoesAtItsSwitch) {
  BattleInfo::GenInfo = engine::MakeRef<Datas::BattleGenInfo>();
  BattleInfo::GenInfo->Round = 4;
  BattleInfo::GenInfo->Side = 1;
  // The running turn, round 4 side 1, belongs to the opponent, so its queued operations are the
  // ones the switch can leave behind.
  BattleInfo::GenInfo->SidePlayer = "op";
  net->PrepareConnection();
  int timeups = 0;
  net->OnTimeup.Add([&] { ++timeups; });
  net->HandleCustomData(Relay("op", CustomDataType::Timeup, ""));
  auto frame = engine::MakeRef<Datas::WRoundSwitchResult>();

  // Round 3 side 2 does not match the running turn, so neither the turn nor the queue may be
  // touched.
  frame->rounds = 3;
  frame->side = 2;
  net->WSDataHelper()->OnRoundSwitch(frame);
  EXPECT_EQ(net->OperationCount(), 1) << "another turn's switch drops nothing";

  frame->rounds = 4;
  frame->side = 1;
  // Round and side match now, so the waiting time-up is dropped without being applied; the
  // handler's count is still 0 at the end.
  net->WSDataHelper()->OnRoundSwitch(frame);
  EXPECT_EQ(net->OperationCount(), 0);

  BattleInfo::GenInfo->Round = 5;  // the opponent's next turn: nothing is replayed into it
  EXPECT_FALSE(net->HandleNextOperationData());
  net->HandleCustomData(Relay("op", CustomDataType::Move, R"({"FromX":1,"FromY":1,"ToX":1,"ToY":2})"));
  EXPECT_EQ(net->OperationCount(), 1) << "the next turn's operations queue as before";
  EXPECT_EQ(timeups, 0);
}

TEST_F(NetServiceTest, RobotBattleStartFillsTheRecordsAndSeeds) {
  auto s = engine::MakeRef<Datas::SLocalInitInfoResult>();
  s->leader = "robot";
  // Seeds are unsigned 32-bit, so -2 wraps to 4294967296 - 2 = 4294967294, the value checked
  // below.
  s->random = -2;
  s->uid = "robot";
  // This is the text "null" and not an absent name; it has to be treated as no name.
  s->nickName = "null";
  s->countryCode = "ZZ";
  s->cup = 40;
  s->cardId = 105;
  s->selfCardId = 101;
  s->selfCharge = 30;
  auto perk = engine::MakeRef<Datas::SPerksItem>();
  perk->id = 201;
  perk->unlock = true;
  s->selfItemList = {perk};
  s->modeDescList = R"([{"id":402,"ratio":5,"max":2,"min":1}])";
  // Broken JSON for the element must not stop the set-up: the element stays None and the modes,
  // which come from their own text, are still read.
  s->elementDesc = "{broken";
  // A count other than zero, so that the reset by the set-up can be seen.
  Tools::RandomTool::count = 9;

  net->InitLocalBattleInfo(s);
  const auto& user = *BattleInfo::UserInfo;
  const auto& op = *BattleInfo::OpInfo;
  EXPECT_EQ(user.CardId, 101);
  EXPECT_EQ(user.MaxEnergy, 30);
  EXPECT_EQ(user.Perks1Id, 201);
  EXPECT_EQ(user.Perks2Id, 0) << "one perk item sets the first slot only";
  EXPECT_EQ(op.NickName, "用户robot") << "a \"null\" name becomes the default of the id";
  EXPECT_NE(op.CountryCode, "ZZ") << "a robot's country is always drawn";
  EXPECT_FALSE(op.CountryCode.empty());
  EXPECT_EQ(op.Cup, 40);
  const auto& gen = *BattleInfo::GenInfo;
  EXPECT_EQ(gen.Round, 1);
  EXPECT_EQ(gen.Side, 1);
  // The leader's id decides who moves first. It is the robot's here, so the first turn is the
  // robot's and IsFirst is false.
  EXPECT_EQ(gen.SidePlayer, "robot");
  EXPECT_FALSE(gen.IsFirst);
  EXPECT_EQ(Tools::RandomTool::count, 0);
  EXPECT_EQ(Tools::RandomTool::GetSeed(), 4294967294u);
  EXPECT_EQ(net->UnusualData.UnusualType, Types::UnusualType::None) << "unreadable element text";
  ASSERT_EQ(net->ModeDatas.Count(), 1);
  EXPECT_EQ(net->ModeDatas[0]->id, 402);
  EXPECT_EQ(BattleInfo::InitInfo->robot, "robot");
}

// The scripts' match record: the opponent is the first other player, the own loadout
// comes from the own entry, and the record's long turn time is clamped in place.
class MatchRecordTest : public NetServiceTest {
 protected:
  void SetUp() override {
    NetServiceTest::SetUp();
    // The record types have to be registered with this Lua state before a table can be read as a
    // MatchInfo.
    LuaDatas::DataAutoRegister::Init(lua);
    // This id tells which entry of the player list is the own one; the other player becomes the
    // opponent.
    HttpService::Instance()->Uid = "me";
  }
  void TearDown() override {
    // The HTTP service is shared beyond this test, so the id must not be left behind.
    HttpService::Instance()->Uid.clear();
    NetServiceTest::TearDown();
  }
  // `users` is the Lua text of the record's player list.
  engine::Ref<LuaDatas::MatchInfo> Match(const std::string& users, int roundTime = 15) {
    // The braces are doubled because fmt reads single ones as placeholders; only the turn time and
    // the player list are filled in.
    lua->Run(fmt::format(R"(match = {{ room_no = "r1", rounds = 3, round_time = {}, round_step = 2,
      color_num = 5, leader_id = "op", random_seed = 77, system_time = 9, element_desc = "",
      mode_desc = '[{{"id":402,"ratio":5,"max":2,"min":1}},{{"id":409,"ratio":5,"max":2,"min":1}}]',
      users = {} }})",
                         roundTime, users));
    // The record is read from the global table `match`, which later script code can still change.
    return engine::ReadTableValue<engine::Ref<LuaDatas::MatchInfo>>(*lua->Globals(),
                                                                    std::string_view("match"));
  }
  // Writes one player entry. `extra` goes last, so a case can repeat a key: ", card_id = 101"
  // follows the default 105, and the tests count on the later value.
  static std::string User(const std::string& uid, const std::string& extra = "") {
    return fmt::format(
        R"({{ uid = "{}", nick_name = "n", avatar = "http://pic", avatar_frame = "", country_code = "FR",
      cup = 40, max_cup = 90, card_id = 105, card_charge = 30, skin_id = 2, robot_level = 3,
      monthly_card_level = 1, items = {{ {{ item_id = 203, unlock = true }} }} {} }})",
        uid, extra);
  }
  engine::Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
};

TEST_F(MatchRecordTest, ConvertsBothPlayersAndTheRules) {
  // The opponent comes first in the list and the own entry carries card 101, so mixing up the two
  // would swap 105 and 101.
  const auto w = net->Change2WInfo(Match("{" + User("op") + "," + User("me", ", card_id = 101") + "}"));
  EXPECT_EQ(w->time, 15);
  EXPECT_EQ(w->step, 2);
  EXPECT_EQ(w->leader, "op");
  EXPECT_EQ(w->random, 77);
  EXPECT_EQ(w->roomNo, "r1");
  EXPECT_EQ(w->uid, "op");
  EXPECT_EQ(w->icon, "http://pic") << "a picture's address is the icon";
  EXPECT_EQ(w->avatar, "http://pic") << "and the avatar keeps it, for the set-up to move";
  EXPECT_EQ(w->countryCode, "FR");
  EXPECT_EQ(w->cardId, 105);
  EXPECT_EQ(w->selfCardId, 101);
  EXPECT_EQ(w->maxCup, 90);
  ASSERT_EQ(w->selfItemArray.size(), 1u);
  EXPECT_EQ(w->selfItemArray[0]->itemId, 203);
  EXPECT_TRUE(w->selfItemArray[0]->unlock);
  // Only the ids are taken from the mode text, in its order.
  EXPECT_EQ(w->modeArray, (std::vector<std::int16_t>{402, 409}));
  EXPECT_EQ(w->robotLevel, 20) << "a player's id is no robot's";
  EXPECT_EQ(w->ResultPrediction, 1);

  // InitBattleInfo goes further than the conversion above: it fills the shared battle records and
  // the random seed, which are checked here.
  net->InitBattleInfo(Match("{" + User("op", R"(, avatar = "")") + "," + User("me") + "}"));
  EXPECT_EQ(BattleInfo::OpInfo->UserId, "op");
  EXPECT_EQ(BattleInfo::OpInfo->CountryCode, "FR");
  EXPECT_EQ(BattleInfo::UserInfo->Perks1Id, 203);
  EXPECT_EQ(Tools::RandomTool::GetSeed(), 77u);
}

TEST_F(MatchRecordTest, RobotLevelCountryAndAvatarRules) {
  // The level 3 of the entry counts only for the id 57. The ids 1005, 5x and op, and a level of 0,
  // all give 20. An avatar frame of "DE" replaces the country FR, and an avatar that is not an
  // address leaves the icon empty.
  const struct {
    std::string uid, extra;
    int level;
    std::string country, avatar, icon;
  } cases[] = {
      {"57", "", 3, "FR", "http://pic", "http://pic"},
      {"57", ", robot_level = 0", 20, "FR", "http://pic", "http://pic"},
      {"1005", "", 20, "FR", "http://pic", "http://pic"},
      {"5x", "", 20, "FR", "http://pic", "http://pic"},
      {"op", R"(, avatar_frame = "DE")", 20, "DE", "http://pic", "http://pic"},
      {"op", R"(, avatar = "Avatar_3")", 20, "FR", "Avatar_3", ""},
  };
  for (const auto& c : cases) {
    const auto w = net->Change2WInfo(Match("{" + User(c.uid, c.extra) + "," + User("me") + "}"));
    EXPECT_EQ(w->robotLevel, c.level) << c.uid << c.extra;
    EXPECT_EQ(w->countryCode, c.country) << c.uid << c.extra;
    EXPECT_EQ(w->avatar, c.avatar) << c.uid << c.extra;
    EXPECT_EQ(w->icon, c.icon) << c.uid << c.extra;
  }
}

TEST_F(MatchRecordTest, EdgesOfTheRecord) {
  std::vector<std::string> errors;
  // Collects only error lines, so that exactly one can be expected for the clamped time.
  const int sink = engine::AddLogSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  // The turn time ends up in a 16-bit field whose largest value is 32767, so 40000 has to be
  // clamped. The list holds only the own player, which tests the missing opponent at the same
  // time.
  auto match = Match("{" + User("me") + "}", 40000);
  const auto w = net->Change2WInfo(match);
  // Removed before the assertions, since one of them can leave the test while the sink still
  // refers to the local vector.
  engine::RemoveLogSink(sink);
  EXPECT_EQ(w->time, 32767);
  EXPECT_EQ(match->round_time(), 32767) << "the record itself is clamped";
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("NetService Round Time greater than short max value: 40000"), std::string::npos);
  EXPECT_EQ(w->uid, "") << "no opponent: an empty one";
  EXPECT_EQ(w->robotLevel, 20);

  EXPECT_THROW(net->Change2WInfo(Match("{" + User("op") + "}")), std::invalid_argument)
      << "no own player: no set-up";
  EXPECT_TRUE(net->Change2WPerks(nullptr).empty());
  auto broken = Match("{" + User("me") + "}");
  EXPECT_EQ(net->Change2WInfo(broken)->modeArray.size(), 2u);
  // Changes the Lua table behind the record already in hand. The same `broken` gave two modes just
  // before and gives none now, so the conversion reads the table anew each time.
  lua->Run(R"(match.mode_desc = "[broken")");
  EXPECT_TRUE(net->Change2WInfo(broken)->modeArray.empty()) << "unreadable modes add none";
}

// The scripts hand a match record over through their model: the set-up reads the record
// the model holds, and without one no battle is set up.
TEST_F(MatchRecordTest, TheScriptsModelHandsItsMatchRecordToTheSetUp) {
  auto env = OrlamEngine::Lua::LuaEnvManager::CreateInstance();
  constexpr const char* kModel = "Game/Model/ModelManager";
  // The script's text is passed as a global, so it needs no quoting inside the Lua source below.
  // If the script is not found the text is empty.
  env->Env()->Globals()->Set("modelText", zintaro::testing::ContentScript(kModel).value_or(""));
  // Preloading makes `require` return the real model script without searching for a file. The text
  // is loaded with the environment's own globals.
  env->Env()->Run(
      fmt::format(R"(package.preload["{}"] = load(modelText, "ModelManager", "t", _ENV))", kModel), "model");
  LuaDatas::DataAutoRegister::Init(env->Env());
  // Takes the path of a real hand-over: the script stores the record in the model, then the native
  // side fetches it from there. The record is given as Lua source, so "nil" stands for having
  // none.
  const auto handOver = [&](const std::string& record) {
    env->Env()->Run(
        fmt::format(R"(require("Game/Model/ModelManager").GetInstance():SetMatchInfo({}))", record),
        "hand-over");
    Utilities::Match3Util::MatchInfo2InitInfo();
  };
  // The failing case comes first, while no start record exists, so the null check after it shows
  // that nothing was stored.
  EXPECT_THROW(handOver("nil"), std::invalid_argument) << "no record: no set-up";
  EXPECT_FALSE(BattleInfo::InitInfo);
  handOver(R"({ room_no = "r7", rounds = 3, round_time = 15, round_step = 2, color_num = 5,
    leader_id = "me", random_seed = 41, system_time = 9, element_desc = "", mode_desc = "",
    users = { )" +
           User("me", ", card_id = 101") + "," + User("op", R"(, nick_name = "Zed", avatar = "")") + "} }");
  ASSERT_TRUE(BattleInfo::InitInfo);
  EXPECT_EQ(BattleInfo::InitInfo->roomNo, "r7");
  EXPECT_EQ(BattleInfo::OpInfo->NickName, "Zed");
  EXPECT_EQ(BattleInfo::UserInfo->CardId, 101);
  // The leader named in the record is the own player, so the first turn is "me".
  EXPECT_EQ(BattleInfo::GenInfo->SidePlayer, "me");
  EXPECT_EQ(Tools::RandomTool::GetSeed(), 41u);
  // The environment is a single shared instance, so it is taken down before other tests run.
  OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
}

TEST_F(NetServiceTest, TurnQueriesAnswerFromTheRecordsAndFalseWithoutThem) {
  auto init = engine::MakeRef<Datas::WInitBattleInfoResult>();
  init->leader = "me";
  BattleInfo::InitInfo = init;
  EXPECT_TRUE(net->IsLeader()) << "before the battle's own record, the start record decides";
  BattleInfo::GenInfo = engine::MakeRef<Datas::BattleGenInfo>();
  // The two records now name different players, "me" in the start record and "op" here, so the
  // answer shows which one is used.
  BattleInfo::GenInfo->SidePlayer = "op";
  EXPECT_FALSE(net->IsLeader()) << "then the battle's own record does";
  EXPECT_FALSE(net->IsSelfTurn());
  BattleInfo::GenInfo->SidePlayer = "me";
  EXPECT_TRUE(net->IsSelfTurn());
  EXPECT_TRUE(net->IsSelf("me"));
  EXPECT_FALSE(net->IsSelf("op"));

  BattleInfo::UserInfo = nullptr;
  EXPECT_FALSE(net->IsSelfTurn());
  // With no user record even an empty id must not match, or a missing player would count as the
  // own one.
  EXPECT_FALSE(net->IsSelf(""));
  EXPECT_FALSE(net->IsSelf("me"));
  // The start record still names "me" as leader, but without a user record there is nobody to
  // compare it with, so the answer is false.
  BattleInfo::GenInfo = nullptr;
  EXPECT_FALSE(net->IsLeader());
  EXPECT_FALSE(net->IsSelfTurn());
}

TEST_F(NetServiceTest, ResetReturnsToIdleButKeepsTheClocksOwnHandlers) {
  net->PlayType = Types::PlayType::NetPlayer;
  int timeLeft = 0;
  net->OnTimeLeft.Add([&](float) { ++timeLeft; });
  // A handler on OnMove and a queued move give Reset something to clear, so the checks below do
  // not pass on an idle session.
  net->OnMove.Add([](auto) {});
  net->HandleCustomData(Relay("op", CustomDataType::Move, R"({"ToX":1})"));
  net->Reset();
  EXPECT_FALSE(net->IsNetwork());
  EXPECT_EQ(net->OperationCount(), 0);
  EXPECT_TRUE(net->OnMove.IsEmpty());
  EXPECT_FALSE(net->OnTimeLeft.IsEmpty());
  // The timeout count is back at its starting value, 45.
  EXPECT_EQ(net->UserTimeoutCount, 45);
  EXPECT_FALSE(BattleInfo::UserInfo);
  net->StopBattleWS(false);  // no codec: nothing to do
}

}  // namespace
}  // namespace Pelorin::Match3::Services
