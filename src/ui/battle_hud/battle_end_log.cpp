/*
 * Builds the log record of a finished battle and raises the milestone events of a player's first
 * day. The record maps each key to text that is already JSON, so strings go through `Quoted` and
 * numbers through `Number` before `Put` stores them. `BattleEnd` collects the battle's data, puts
 * empty objects in place of absent ones and passes them through the `Add` helpers. `Day1User`
 * works apart from the record: it keeps its battle count and cup mark in the persistent store and
 * maps them to event numbers.
 */
#include "ui/battle_hud/battle_end_log.h"

#include <algorithm>
#include <array>
#include <exception>
#include <type_traits>
#include <typeinfo>

#include <fmt/format.h>

#include "battle/battle_records.h"
#include "battle/config_state_manager.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "config/battle_resource_loader.h"
#include "core/date_time.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/type_info.h"
#include "net/http_service.h"
#include "platform/persistent_service.h"

namespace Pelorin::Match3::Views {

using Datas::BattleInfo;
using Pelorin::Tools::PLDebug;
using Tools::SignalBus;

namespace {

// The kinds that go into the created total. Other kinds in a statistics map still appear in its
// JSON object but not in the sum.
constexpr std::array kCreatedSpecials{Types::MatchType::Line3,  Types::MatchType::Line4H,
                                      Types::MatchType::Line4V, Types::MatchType::Line5,
                                      Types::MatchType::Square, Types::MatchType::TL};
// Lightning is not among them: it is not counted in the total.
constexpr std::array kExplodedSpecials{Types::ItemType::Arrow,
                                       Types::ItemType::Bean,
                                       Types::ItemType::Bomb,
                                       Types::ItemType::BombLightning,
                                       Types::ItemType::Crown,
                                       Types::ItemType::Crystal,
                                       Types::ItemType::DoubleBomb,
                                       Types::ItemType::DoubleLightning,
                                       Types::ItemType::HRocket,
                                       Types::ItemType::HRocketBomb,
                                       Types::ItemType::HRocketLightning,
                                       Types::ItemType::HVRocket,
                                       Types::ItemType::Skull,
                                       Types::ItemType::Mushroom,
                                       Types::ItemType::VRocket,
                                       Types::ItemType::VRocketBomb,
                                       Types::ItemType::VRocketLightning,
                                       Types::ItemType::Butterfly};

// Milestone event numbers of the first day.
constexpr std::int32_t kPlayGames5 = 202;
constexpr std::int32_t kPlayRoundMoreThan6 = 23;  // ... to 13 (30), for 5 to 12 stored battles
constexpr std::int32_t kPlayGames14 = 211;
constexpr std::int32_t kPlayGames15 = 212;
/// Stored battles 19, 24, ... 49, then 59, 69, ... 99: events 213 to 224.
constexpr std::array kPlayGamesLater{19, 24, 29, 34, 39, 44, 49, 59, 69, 79, 89, 99};
constexpr std::int32_t kPlayGames20 = 213;
constexpr std::int32_t kBoosterUse1 = 55;  // 1 to 9 uses: 55 to 63; 10 or more: 64
constexpr std::int32_t kBoosterUse10 = 64;
constexpr std::int32_t kCrown70 = 31;  // 70-79: 31, ... 290-299: 53; 300: 54
constexpr std::int32_t kCrown300 = 54;

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) < 0x20)
      out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
    else
      out += c;
  }
  return out + "\"";
}

// Every `int32_t` fits a double exactly, so counts lose nothing here. An infinite value or NaN
// would print as a word that is not valid JSON, so callers must pass finite values.
std::string Number(double value) { return fmt::format("{}", value); }

/// The member name of an enumeration value, or its number when the class is not described.
template <class E>
std::string MemberName(E value) {
  const auto number = static_cast<std::int64_t>(value);
  if (const auto* info = engine::TypeInfo::Of(typeid(E)))
    for (const auto& member : info->enumValues)
      if (member.value == number) return std::string(member.name);
  // Also reached when the class is described but has no member with this value.
  return std::to_string(number);
}

std::string KeyText(std::int32_t key) { return std::to_string(key); }
std::string KeyText(const std::string& key) { return key; }
template <class E>
  requires std::is_enum_v<E>
std::string KeyText(E key) {
  return MemberName(key);
}

/// Adds or replaces `key`; later keys keep their place when a key is replaced.
void Put(BattleEndLog::Record& record, const std::string& key, std::string json) {
  record.Set(key, std::move(json));
}

/// A statistics map as a JSON object; an absent map adds nothing.
template <class K>
void Add2LogDict(BattleEndLog::Record& record, const std::string& key,
                 const engine::Map<K, std::int32_t>& counts) {
  // An absent map leaves the key out, while an empty one writes {}. A size above 1 means that an
  // entry already follows the opening brace, so a comma is due. Counts of 2 for Line3 and 1 for
  // Line5 give {"Line3":2,"Line5":1} if the members are described by those names. An exception
  // costs just this key, not the whole record.
  if (!counts) return;
  try {
    std::string json = "{";
    for (const auto& [k, count] : counts) {
      if (json.size() > 1) json += ",";
      json += Quoted(KeyText(k)) + ":" + std::to_string(count);
    }
    Put(record, key, json + "}");
  } catch (const std::exception& e) {
    PLDebug::LogErrorFormat("Add2LogDict error->{0}", {e.what()});
  }
}

// The floats widen to double before printing, so 0.5 stays 0.5 but 0.1 comes out as
// 0.10000000149011612.
template <class K>
std::string JsonObject(const engine::Map<K, float>& values) {
  std::string json = "{";
  for (const auto& [k, v] : values) {
    if (json.size() > 1) json += ",";
    json += Quoted(KeyText(k)) + ":" + Number(v);
  }
  return json + "}";
}

// An absent list gives "0", but a list that is empty or holds only null entries gives an empty
// text.
std::string ModeList(const Services::NetService& net) {
  if (!net.ModeDatas) return "0";
  std::string ids;
  for (const auto& mode : net.ModeDatas) {
    if (!mode) continue;
    if (!ids.empty()) ids += ",";
    ids += std::to_string(mode->id);
  }
  return ids;
}

// Without a chance the rate is -1, which tells "no chance" from a rate of 0 and avoids dividing by
// zero. 3 moves from 4 chances give 0.75; the casts prevent integer division.
double ExtraMoveRate(std::int32_t moves, std::int32_t chances) {
  return chances < 1 ? -1.0 : static_cast<double>(moves) / static_cast<double>(chances);
}

// A loss is not doubled whatever `doubleCup` says, and values above 2 still only double.
bool IsDoubled(const Datas::WBattleOverResult& end) { return end.win && end.doubleCup >= 2; }

// Null without a login result, so callers count cups and coins from 0.
engine::Ref<LuaDatas::UserTeamData> LoginTeam() {
  const auto& login = Services::HttpService::Instance()->LoginResult;
  return login ? login->team() : nullptr;
}

engine::Ref<Presenters::LevelPresenter> Driver() {
  auto controller = Controllers::Match3Controller::Instance();
  return controller ? controller->LevelPresenter : nullptr;
}

void AddSides(BattleEndLog::Record& r, const Datas::PlayerData& user, const Datas::PlayerData& op,
              const Datas::BattleStoredData& stats) {
  Put(r, "self_card", Number(user.CardId));
  Put(r, "self_perks1", Number(user.Perks1Id));
  Put(r, "self_perks2", Number(user.Perks2Id));
  Put(r, "self_energy", Number(user.MaxEnergy));
  Put(r, "self_skill", Number(stats.UserSkillCount));
  Put(r, "self_score", Number(user.GetScore()));
  Put(r, "opt_card", Number(op.CardId));
  Put(r, "opt_perks1", Number(op.Perks1Id));
  Put(r, "opt_perks2", Number(op.Perks2Id));
  Put(r, "opt_energy", Number(op.MaxEnergy));
  Put(r, "opt_skill", Number(stats.OtherSkillCount));
  Put(r, "opt_score", Number(op.GetScore()));
  Put(r, "self_extramove_rate", Number(ExtraMoveRate(stats.UserExtraMove, stats.UserTotalExtraCount)));
  Put(r, "opt_extramove_rate", Number(ExtraMoveRate(stats.OpExtraMove, stats.OtherTotalExtraCount)));
}

// `result` is 0 without a server result, 1 for a win and 2 for any other outcome. In the first
// case the reason is added, and the rewards, stars, duration and misses stay out of the record.
void AddOutcome(BattleEndLog::Record& r, const Datas::BattleStoredData& stats) {
  const auto& end = BattleInfo::EndInfo;
  if (!end) {
    Put(r, "result", "0");
    Put(r, "error_reason", Quoted("no result received from server"));
    return;
  }
  const std::int32_t factor = IsDoubled(*end) ? 2 : 1;
  const std::int32_t rewardCup = end->rewardCup * factor;
  const std::int32_t rewardCoin = end->coins * factor;
  auto team = LoginTeam();
  // With 120 cups in the login data and a reward of 30 on a doubled win, the result is 120 + 60 =
  // 180. The login data must not hold this battle's reward yet, or it would count twice.
  const std::int32_t resultCup = (team ? team->g_cup() : 0) + rewardCup;
  Put(r, "reward_cup", Number(rewardCup));
  Put(r, "reward_coin", Number(rewardCoin));
  // Building the record has this side effect: a second call of `BattleEnd` for the same battle
  // raises the signal again.
  if (SignalBus::OnLogChangeCup) SignalBus::OnLogChangeCup(resultCup);
  Put(r, "result_cup", Number(resultCup));
  // Written straight as an integer, so the balance does not pass through the double in `Number`.
  Put(r, "result_coin", std::to_string((team ? team->coin() : 0) + rewardCoin));
  Put(r, "overrun", Number(stats.TimeupCount));
  Put(r, "miss", Number(stats.MissCount));
  const auto elapsed = Pelorin::Tools::DateTime::Now() - stats.BattleStartTime;
  // Milliseconds; the cast before the division keeps the fraction.
  Put(r, "duration", Number(static_cast<double>(elapsed) / Pelorin::Tools::DateTime::kTicksPerMs));
  Put(r, "stars", Number(end->star));
  Put(r, "result", end->win ? "1" : "2");
}

void AddPlay(BattleEndLog::Record& r, const Datas::PlayerData& user, const Datas::PlayerData& op,
             const Datas::BattleStoredData& stats) {
  Put(r, "self_energy_collect", Number(stats.UserEnergyCount));
  Put(r, "opt_energy_collect", Number(stats.OtherEnergyCount));
  Add2LogDict(r, "self_special_create", stats.UserSpecialCreateDict);
  Add2LogDict(r, "opt_special_create", stats.OtherSpecialCreateDict);
  Add2LogDict(r, "self_special_explode", stats.UserSpecialExplodeDict);
  Add2LogDict(r, "opt_special_explode", stats.OtherSpecialExplodeDict);
  Add2LogDict(r, "self_evaluate", stats.UserEvaluateDict);
  Add2LogDict(r, "opt_evaluate", stats.OtherEvaluateDict);
  Add2LogDict(r, "expression", stats.UserExpressionDict);
  Put(r, "self_move", Number(stats.UserAvailableMove));
  Put(r, "opt_move", Number(stats.OtherAvailableMove));
  Put(r, "self_extramove", Number(stats.UserExtraMove));
  Put(r, "opt_extramove", Number(stats.OpExtraMove));
  Put(r, "self_perks1_used", stats.IsUserPerks1Used ? "true" : "false");
  Put(r, "self_perks2_used", stats.IsUserPerks2Used ? "true" : "false");
  Put(r, "opt_perks1_used", stats.IsOtherPerks1Used ? "true" : "false");
  Put(r, "opt_perks2_used", stats.IsOtherPerks2Used ? "true" : "false");
  // One less than the current round, so 0 stands for round 1, and -1 means there is no round
  // information.
  Put(r, "cnt_round", Number(BattleInfo::GenInfo ? BattleInfo::GenInfo->Round - 1 : -1));
  Put(r, "self_cup", Number(user.Cup));
  Put(r, "opt_cup", Number(op.Cup));
  Put(r, "opt_account_id", Quoted(op.UserId));
  // The key type of the map picks the overload: match types for created pieces, item types for
  // exploded ones.
  Put(r, "self_special_create_num", Number(BattleEndLog::GetSpecialCreateNum(stats.UserSpecialCreateDict)));
  Put(r, "opt_special_create_num", Number(BattleEndLog::GetSpecialCreateNum(stats.OtherSpecialCreateDict)));
  Put(r, "self_special_explode_num", Number(BattleEndLog::GetSpecialCreateNum(stats.UserSpecialExplodeDict)));
  Put(r, "opt_special_explode_num", Number(BattleEndLog::GetSpecialCreateNum(stats.OtherSpecialExplodeDict)));
  // The same count as `overrun`, but this one is written even when no result came.
  Put(r, "self_overrun", Number(stats.TimeupCount));
}

// The win type goes out under two keys, `result_info` and `result_type`, and both are absent
// without a server result.
void AddSession(BattleEndLog::Record& r, const Datas::PlayerData& user, const Datas::PlayerData& op,
                const Services::NetService& net) {
  const auto& end = BattleInfo::EndInfo;
  if (end) Put(r, "result_info", Number(end->wintype));
  Put(r, "is_onfirestate", Services::HttpService::Instance()->OnfireStage ? "true" : "false");
  Put(r, "self_skin", Quoted(std::to_string(user.SkinId)));
  Put(r, "opt_skin", Quoted(std::to_string(op.SkinId)));
  // The object is quoted once more, so the value is a JSON string that itself holds JSON: 2.5
  // under key 1 becomes "{\"1\":2.5}". Absent and empty maps add no key.
  if (net.RoundDurationDict && net.RoundDurationDict.Count() > 0)
    Put(r, "round_intervals", Quoted(JsonObject(net.RoundDurationDict)));
  if (net.CustomSeqDurationDict && net.CustomSeqDurationDict.Count() > 0)
    Put(r, "operation_intervals", Quoted(JsonObject(net.CustomSeqDurationDict)));
  if (end) Put(r, "result_type", Number(end->wintype));
}

}  // namespace

BattleEndLog::Record BattleEndLog::BattleEnd() {
  Record r = Record::New();
  auto net = Services::NetService::Instance();
  auto driver = Driver();
  auto stats = driver && driver->BattleStoredData ? driver->BattleStoredData
                                                  : engine::MakeRef<Datas::BattleStoredData>();
  const auto user = BattleInfo::UserInfo ? BattleInfo::UserInfo : engine::MakeRef<Datas::PlayerData>();
  const auto op = BattleInfo::OpInfo ? BattleInfo::OpInfo : engine::MakeRef<Datas::PlayerData>();
  Put(r, "EventDesc", Quoted("battle_end_info"));
  Put(r, "battle_type",
      Number(static_cast<std::int32_t>(Managers::ConfigStateManager::Instance()->BattleType)));
  Put(r, "unusual_type", Number(net->UnusualData.id));
  Put(r, "mode_type", Quoted(ModeList(*net)));
  Put(r, "is_robot", net->IsNetwork() ? "false" : "true");
  // A user id over the network, the robot's level against the robot: the key changes type.
  if (net->IsNetwork())
    Put(r, "lv_robot", Quoted(op->UserId));
  else
    Put(r, "lv_robot", Number(driver && driver->RobotDetect ? driver->RobotDetect->RobotLevel : 0));
  Put(r, "is_first", net->IsLeader() ? "true" : "false");
  AddSides(r, *user, *op, *stats);
  AddOutcome(r, *stats);
  // An id already in the record is kept. Otherwise the room number is used, or "no_record" when it
  // is absent or empty.
  if (!r.ContainsKey("fight_id")) {
    const auto& init = BattleInfo::InitInfo;
    Put(r, "fight_id", Quoted(init && !init->roomNo.empty() ? init->roomNo : std::string("no_record")));
  }
  AddPlay(r, *user, *op, *stats);
  AddSession(r, *user, *op, *net);
  return r;
}

std::int32_t BattleEndLog::GetSpecialCreateNum(const engine::Map<Types::MatchType, std::int32_t>& counts) {
  if (!counts) return 0;
  std::int32_t total = 0;
  for (auto kind : kCreatedSpecials)
    if (const auto* n = counts.Find(kind)) total += *n;
  return total;
}

// An absent map counts as 0. The table must list each kind once, because a repeated kind would be
// added twice.
std::int32_t BattleEndLog::GetSpecialCreateNum(const engine::Map<Types::ItemType, std::int32_t>& counts) {
  if (!counts) return 0;
  std::int32_t total = 0;
  for (auto kind : kExplodedSpecials)
    if (const auto* n = counts.Find(kind)) total += *n;
  return total;
}

// `n` is the count stored before this battle, so 4 means the fifth battle has just ended. 7 gives
// 23 + 2 = 25, and 29, at index 2 of the later table, gives 213 + 2 = 215. Counts between the
// marks, such as 16, give no event.
std::optional<std::int32_t> BattleEndLog::PlayedGamesEvent(std::int32_t n) {
  if (n == 4) return kPlayGames5;
  if (n >= 5 && n <= 12) return kPlayRoundMoreThan6 + (n - 5);
  if (n == 13) return kPlayGames14;
  if (n == 14) return kPlayGames15;
  const auto* later = std::ranges::find(kPlayGamesLater, n);
  if (later != kPlayGamesLater.end())
    return kPlayGames20 + static_cast<std::int32_t>(later - kPlayGamesLater.begin());
  return std::nullopt;
}

// 3 uses give 55 + 2 = 57, and from 10 uses on the number stays 64.
std::optional<std::int32_t> BattleEndLog::SkillUseEvent(std::int32_t s) {
  if (s <= 0) return std::nullopt;
  return s >= 10 ? kBoosterUse10 : kBoosterUse1 + (s - 1);
}

// The last mark is tested first because the range check below would reject it. 70 gives 31 + 0 and
// 290 gives 31 + 22 = 53; steps below 70 have no event.
std::optional<std::int32_t> BattleEndLog::CupStepEvent(std::int32_t k) {
  if (k == kLastCupMark) return kCrown300;
  if (k < 70 || k >= kLastCupMark) return std::nullopt;
  return kCrown70 + (k / 10 - 7);
}

void BattleEndLog::Day1User() {
  auto http = Services::HttpService::Instance();
  if (!http->Is1DayUser) return;
  const auto& end = BattleInfo::EndInfo;
  // Used only in the error message at the end; the cup steps go by the result's own `cup`.
  const std::int32_t resultCup =
      end ? end->rewardCup * (IsDoubled(*end) ? 2 : 1) + (LoginTeam() ? LoginTeam()->g_cup() : 0) : 0;
  // Does nothing without an event or a listener, so the results of the lookups can be passed
  // straight in.
  auto raise = [](std::optional<std::int32_t> event) {
    if (event && SignalBus::OnLogD1Player)
      SignalBus::OnLogD1Player(static_cast<Types::StatisticsEventType>(*event));
  };
  try {
    auto store = Services::PersistentService::Instance();
    // Battles without a server result count too. The new count is saved before any event is
    // raised, so an exception from a listener does not lose it.
    const std::int32_t played = store->LoadPlayerBattleCount();
    store->SavePlayerBattleCount(played + 1);
    raise(PlayedGamesEvent(played));
    auto driver = Driver();
    raise(SkillUseEvent(driver && driver->BattleStoredData ? driver->BattleStoredData->UserSkillCount : 0));
    // The battle count and the skill uses are done by now; the cup steps need the server's result.
    if (!end) return;
    const std::int32_t cup = end->cup;
    const std::int32_t mark = store->LoadPlayerLogMaxCup();
    if (mark >= kLastCupMark) return;
    PLDebug::LogWarningFormat("adjustlog--->savedCup:{0}, resultCup:{1}, playerLogMaxCup:{2}",
                              {std::to_string(mark + 10), std::to_string(cup), std::to_string(mark)});
    // Passes each step of ten between the saved mark and the current cups. With mark 60 and 85
    // cups, 70 raises event 31 and 80 raises 32, and the mark ends at 80. Steps without an event
    // are saved too, so the mark still climbs to 70. Saving inside the loop keeps the finished
    // steps if a later one throws, and a player who loses cups and regains them does not raise the
    // same step twice.
    for (std::int32_t k = mark + 10; k <= cup; k += 10) {
      if (auto event = CupStepEvent(k)) {
        raise(event);
        PLDebug::LogWarning("adjustlog--->" + std::to_string(k));
      }
      store->SavePlayerLogMaxCup(k);
    }
  } catch (const std::exception& e) {
    PLDebug::LogErrorFormat("adjustlog LogDay1User resultCup->{0} error->{1}",
                            {std::to_string(resultCup), e.what()});
  }
}

}  // namespace Pelorin::Match3::Views
