// NetService: a battle found by the scripts (a friend's or a team's) starts from their
// match record, which becomes the same start record the battle link deals.
#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "battle/battle_records.h"
#include "battle/net_service.h"
#include "core/pl_debug.h"
#include "engine/script/json_record.h"
#include "engine/script/patch.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Services {

using Datas::WInitBattleInfoResult;
using LuaDatas::BattleUserInfo;
using LuaDatas::MatchInfo;
using Pelorin::Tools::PLDebug;

namespace {

// A turn time travels as a 16-bit number.
constexpr std::int32_t kMaxRoundTime = 32767;
// Robots have ids up to this number; any other opponent plays at the default level.
constexpr std::int64_t kMaxRobotUid = 100;
constexpr std::uint8_t kDefaultRobotLevel = 20;

// An absent text becomes an empty string, so the code below compares and copies plain strings and
// never tests for null.
std::string TextOf(const LuaDatas::Text& text) { return text.value_or(""); }

// The first player of the record whose id is (or, with `own` false, is not) the own one.
engine::Ref<BattleUserInfo> FindUser(const engine::Ref<MatchInfo>& match, const std::string& ownUid,
                                     bool own) {
  // Empty entries are skipped, and an empty result means that no player fits. Change2WInfo treats
  // the two cases differently: without an opponent it carries on, without the own player it
  // throws.
  const auto users = match->users();
  if (!users) return {};
  for (std::int32_t i = 0; i < users->Count(); ++i) {
    auto user = users->Item(i);
    // The comparison's result is itself compared with `own`, so one loop serves both searches:
    // with own id 7 and players 7 and 12, `own` true finds 7 and `own` false finds 12.
    if (user && (TextOf(user->uid()) == ownUid) == own) return user;
  }
  return {};
}

std::uint8_t RobotLevelOf(const BattleUserInfo& op) {
  const std::string uid = TextOf(op.uid());
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(uid.data(), uid.data() + uid.size(), number);
  // The whole id has to be a number. With a robot level of 3 in the record, id "12" gives 3, while
  // "12a" (parsing stops before the end) and "250" (above the limit) both give the default 20. A
  // level below 1 gives the default too.
  const bool robotId =
      !uid.empty() && error == std::errc() && end == uid.data() + uid.size() && number <= kMaxRobotUid;
  const std::int32_t level = op.robot_level();
  return robotId && level >= 1 ? static_cast<std::uint8_t>(level) : kDefaultRobotLevel;
}

void FillOpponent(WInitBattleInfoResult& w, const BattleUserInfo& op, NetService& net) {
  w.uid = TextOf(op.uid());
  w.nickName = TextOf(op.nick_name());
  w.monthlyCardLevel = op.monthly_card_level();
  // A built-in avatar goes by name; anything else is a picture's address.
  const std::string avatar = TextOf(op.avatar());
  if (avatar.starts_with("Avatar"))
    w.avatar = avatar;
  else
    w.icon = avatar;
  w.avatar = avatar;
  const std::string frame = TextOf(op.avatar_frame());
  // One field carries both: the avatar frame when the player has one, the country code otherwise.
  w.countryCode = frame.empty() ? TextOf(op.country_code()) : frame;
  w.cup = op.cup();
  w.cardId = op.card_id();
  w.charge = static_cast<std::int16_t>(op.card_charge());
  w.skinId = op.skin_id();
  w.itemArray = net.Change2WPerks(op.items());
}

// The own player goes into the `self` fields of the same record that FillOpponent fills, so the
// two must not write a common field. The own id and name are not copied here.
void FillOwn(WInitBattleInfoResult& w, const BattleUserInfo& own, NetService& net) {
  w.selfCardId = own.card_id();
  w.selfCharge = static_cast<std::int16_t>(own.card_charge());
  w.selfSkinId = own.skin_id();
  w.selfMonthlyCardLevel = own.monthly_card_level();
  w.selfItemArray = net.Change2WPerks(own.items());
  w.maxCup = own.max_cup();
}

// The mode ids in the order the description lists them; an unreadable one adds none.
std::vector<std::int16_t> ModeIds(const std::string& modeDesc) {
  std::vector<std::int16_t> ids;
  if (modeDesc.empty()) return ids;
  try {
    // The description is a bare list, while ModeDescList is an object with a `modes` field, so the
    // text is wrapped in one before it is parsed. If parsing throws, the loop has not started and
    // the list stays empty, so the battle starts without mode ids instead of failing.
    auto modes = engine::FromJson<Datas::ModeDescList>("{\"modes\":" + modeDesc + "}");
    if (modes->modes)
      for (const auto& mode : modes->modes)
        if (mode) ids.push_back(static_cast<std::int16_t>(mode->id));
  } catch (const std::exception&) {
  }
  return ids;
}

}  // namespace

void NetService::InitBattleInfo(engine::Ref<MatchInfo> matchInfo) {
  PATCHABLE(InitBattleInfo, matchInfo);
  // The converted record selects the other InitBattleInfo overload, so this is no recursion. A
  // record that Change2WInfo rejects throws before that overload installs anything.
  InitBattleInfo(Change2WInfo(matchInfo));
}

engine::Ref<WInitBattleInfoResult> NetService::Change2WInfo(engine::Ref<MatchInfo> m) {
  PATCHABLE(Change2WInfo, m);
  if (!m) throw std::invalid_argument("no match record to start the battle from");
  // The check must come before the narrowing below: 40000 cast to 16 bits would turn into -25536.
  // The clamped value is written back, so the caller's match record changes as well.
  if (m->round_time() > kMaxRoundTime) {
    PLDebug::LogError(fmt::format("NetService Round Time greater than short max value: {}", m->round_time()));
    m->round_time(kMaxRoundTime);
  }
  auto w = engine::MakeRef<WInitBattleInfoResult>();
  w->time = static_cast<std::int16_t>(m->round_time());
  w->rounds = static_cast<std::int16_t>(m->rounds());
  w->step = static_cast<std::int16_t>(m->round_step());
  w->colorNum = static_cast<std::int16_t>(m->color_num());
  w->leader = TextOf(m->leader_id());
  w->random = m->random_seed();
  w->elementDesc = TextOf(m->element_desc());
  w->systemTime = m->system_time();
  w->robot = "robot";
  w->roomNo = TextOf(m->room_no());

  const std::string& ownUid = HttpService::Instance()->Uid;
  // This level stands when the record lists no opponent; the opponent's fields then keep the
  // values the new record was made with.
  std::uint8_t robotLevel = kDefaultRobotLevel;
  if (auto op = FindUser(m, ownUid, false)) {
    FillOpponent(*w, *op, *this);
    robotLevel = RobotLevelOf(*op);
  }
  auto own = FindUser(m, ownUid, true);
  if (!own) throw std::invalid_argument(fmt::format("the match record lists no player {}", ownUid));
  FillOwn(*w, *own, *this);

  w->modeDesc = TextOf(m->mode_desc());
  // The ids are read from the text just stored, so the record holds both the raw description and
  // the ids taken from it.
  w->modeArray = ModeIds(w->modeDesc);
  w->robotLevel = robotLevel;
  w->ResultPrediction = 1;
  w->protectStatus = false;
  w->selfProtectStatus = false;
  return w;
}

std::vector<engine::Ref<Datas::WPerksItem>> NetService::Change2WPerks(
    LuaDatas::List<LuaDatas::ItemInfo> items) {
  PATCHABLE(Change2WPerks, items);
  std::vector<engine::Ref<Datas::WPerksItem>> perks;
  if (!items) return perks;
  for (std::int32_t i = 0; i < items->Count(); ++i) {
    auto item = items->Item(i);
    // An empty entry is left out and not replaced, so the result can be shorter than the list and
    // later perks move up one place.
    if (!item) continue;
    auto perk = engine::MakeRef<Datas::WPerksItem>();
    perk->itemId = static_cast<std::int16_t>(item->item_id());
    perk->unlock = item->unlock();
    perks.push_back(perk);
  }
  return perks;
}

}  // namespace Pelorin::Match3::Services
