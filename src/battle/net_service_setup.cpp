// NetService: the battle's start set-up. Whichever way the start record came (the
// battle link or the robot battle's answer), both players, the turn record, the
// special element and the modes are installed from it and the battle generator is
// seeded, so both clients start from the same seed and rules.
#include <fmt/format.h>

#include "battle/battle_records.h"
#include "battle/net_service.h"
#include "config/config_resource_loader.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/script/json_record.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "records/battle_request_records.h"

namespace Pelorin::Match3::Services {

using Datas::BattleInfo;
using Datas::PlayerData;
using Datas::PlayerSavedData;
using Datas::WPerksItem;
using Pelorin::Tools::PLDebug;

namespace {

// Perks go by position: entry 0 fills the first slot, entry 1 the second, and further entries are
// ignored. A missing or null entry leaves that slot of the player as it was.
void ApplyPerks(PlayerData& player, const std::vector<engine::Ref<WPerksItem>>& items) {
  if (!items.empty() && items[0]) {
    player.Perks1Id = items[0]->itemId;
    player.IsPerks1Unlocked = items[0]->unlock;
  }
  if (items.size() >= 2 && items[1]) {
    player.Perks2Id = items[1]->itemId;
    player.IsPerks2Unlocked = items[1]->unlock;
  }
}

bool StartsWith(const std::string& text, std::string_view prefix) { return text.starts_with(prefix); }

// The login's team cups; 0 without a team.
std::int32_t LoginCups(const engine::Ref<LuaDatas::SLoginResult>& login) {
  if (!login || !login->IsValid()) return 0;
  // Reading the team may throw. The catch turns that into 0 cups, so a malformed login does not
  // stop the set-up.
  try {
    const auto team = login->team();
    return team ? team->g_cup() : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

// The order matters. The three installers read BattleInfo::InitInfo, so it is stored first, and
// InitGenInfo compares the leader with the id that InitUserInfo installs.
void NetService::InitBattleInfo(engine::Ref<Datas::WInitBattleInfoResult> record) {
  PATCHABLE(InitBattleInfo, record);
  BattleInfo::InitInfo = record;
  if (record && record->colorNum != BattleInfo::ColorNum())
    PLDebug::LogWarning(fmt::format("The start record deals {} colours; the board deals {}", record->colorNum,
                                    BattleInfo::ColorNum()));
  InitUserInfo();
  InitOpInfo();
  InitGenInfo();
  // Seeding comes after the installers, so whatever they draw, such as a random country code, is
  // drawn before the battle's seed is set.
  Match3::Tools::RandomTool::SetSeed(static_cast<std::uint32_t>(record->random));
}

void NetService::InitLocalBattleInfo(engine::Ref<Datas::SLocalInitInfoResult> localInfo) {
  PATCHABLE(InitLocalBattleInfo, localInfo);
  // Converting first lets the robot battle share the whole install path, including the seeding.
  InitBattleInfo(ChangeSInfo2WInfo(localInfo));
}

// Builds the own player from two sources: identity, cups and icon come from the login and
// HttpService, while card, skin, energy and perks come from the start record. Without a login the
// text fields are empty and the cups are 0.
void NetService::InitUserInfo() {
  PATCHABLE(InitUserInfo);
  const auto& r = *BattleInfo::InitInfo;
  auto http = HttpService::Instance();
  const auto& login = http->LoginResult;
  auto user = engine::MakeRef<PlayerData>();
  user->UserId = login ? login->uid().value_or("") : std::string();
  user->CountryCode = login ? login->city().value_or("") : std::string();
  // The own flag is looked up by HttpService's FlagName, not by the CountryCode set above; the
  // opponent's flag goes by country code.
  user->Flag = ConfigResourceLoader::Instance()->GetCountryFlagSprite(http->FlagName);
  user->CardId = r.selfCardId;
  user->SkinId = r.selfSkinId;
  user->ProtectStatus = r.selfProtectStatus;
  user->MaxEnergy = r.selfCharge;
  user->Cup = LoginCups(login);
  user->NickName = login ? login->nickName().value_or("") : std::string();
  user->Icon = http->UserIcon;
  user->MonthlyCardLevel = r.selfMonthlyCardLevel;
  ApplyPerks(*user, r.selfItemArray);
  BattleInfo::UserInfo = user;
  BattleInfo::UserSavedInfo = engine::MakeRef<PlayerSavedData>();
}

// Builds the opponent from the start record alone, then fills the gaps: a default name, a random
// country and, at the end, an icon from one of three sources.
void NetService::InitOpInfo() {
  PATCHABLE(InitOpInfo);
  // Not const, because the avatar step below rewrites the icon and avatar of the shared start
  // record.
  auto& r = *BattleInfo::InitInfo;
  auto loader = ConfigResourceLoader::Instance();
  auto op = engine::MakeRef<PlayerData>();
  op->UserId = r.uid;
  op->CountryCode = r.countryCode;
  op->Flag = loader->GetCountryFlagSprite(op->CountryCode);
  op->CardId = r.cardId;
  op->SkinId = r.skinId;
  op->ProtectStatus = r.protectStatus;
  op->MaxEnergy = r.charge;
  op->Cup = r.cup;
  op->NickName = r.nickName;
  op->MonthlyCardLevel = r.monthlyCardLevel;
  ApplyPerks(*op, r.itemArray);
  // The text "null" counts as a missing name, just like an empty one. The replacement is derived
  // from the user id, so UserId has to be set before this.
  if (op->NickName.empty() || op->NickName == "null")
    op->NickName = Utilities::Match3Util::GetDefaultNickName(op->UserId);
  // The flag was already looked up with the empty code, so it is looked up again for the country
  // drawn here; otherwise code and flag would disagree.
  if (op->CountryCode.empty()) {
    op->CountryCode = loader->GetRandomCountryCode();
    op->Flag = loader->GetCountryFlagSprite(op->CountryCode);
  }
  // An avatar that is a web address replaces the icon and is then emptied, so the choice below
  // reaches the download branch. Any other non-empty avatar stays and is taken as the key of a
  // local image.
  if (!r.avatar.empty() && StartsWith(r.avatar, "http")) {
    r.icon = r.avatar;
    r.avatar.clear();
  }
  // Installed before the icon is chosen, so a download that answers at once already finds this
  // record in the battle info.
  BattleInfo::OpInfo = op;
  BattleInfo::OpSavedInfo = engine::MakeRef<PlayerSavedData>();
  if (!r.avatar.empty()) {
    op->Icon = loader->GetUserLocalIconImage(r.avatar);
  } else if (r.icon.empty()) {
    op->Icon = loader->GetDefaultOtherIconImage();
  } else {
    LoadOpIcon(op, r.icon);
  }
}

// The download finishes while the battle sets up: it writes into the record the battle
// holds and tells the battle screen, which replaces its placeholder.
void NetService::LoadOpIcon(engine::Ref<PlayerData> op, const std::string& address) {
  // The lambda holds its own reference to op, so the record stays alive until the download
  // answers, even if the battle info has moved on to another one.
  auto finish = [op](engine::Ref<engine::Sprite> sprite) {
    auto loader = ConfigResourceLoader::Instance();
    // A null sprite and the default picture of the own user both become the default picture for an
    // opponent.
    if (!sprite || sprite == loader->GetDefaultUserIconImage()) sprite = loader->GetDefaultOtherIconImage();
    op->Icon = sprite;
    if (Tools::SignalBus::OnOpIconLoaded) Tools::SignalBus::OnOpIconLoaded(sprite);
  };
  // Success and failure both end in finish; failure passes null and so gets the default picture.
  HttpService::Instance()->RequestUserIcon(
      address, [finish](engine::Ref<engine::Sprite> sprite, const std::string&) { finish(sprite); },
      [finish] { finish(nullptr); });
}

// Sets up the turn record, then reads the special element and the modes from JSON text inside the
// start record. Text that fails to parse is logged and replaced by a default value, so the battle
// still starts.
void NetService::InitGenInfo() {
  PATCHABLE(InitGenInfo);
  const auto& r = *BattleInfo::InitInfo;
  auto gen = engine::MakeRef<Datas::BattleGenInfo>();
  gen->Possession = r.leader;
  // Needs UserInfo from InitUserInfo; without it this is false. With leader "u7", the client whose
  // own id is "u7" gets true and the other gets false.
  gen->IsFirst = BattleInfo::UserInfo && r.leader == BattleInfo::UserInfo->UserId;
  gen->Round = 1;
  gen->Side = 1;
  gen->SidePlayer = r.leader;
  BattleInfo::GenInfo = gen;

  if (!r.elementDesc.empty()) {
    try {
      // Parsed into a local first, so text that throws halfway cannot leave the member half
      // filled.
      Datas::UnusualData parsed;
      engine::FromJson(r.elementDesc, parsed);
      UnusualData = parsed;
    } catch (const std::exception&) {
      PLDebug::LogWarningFormat("Deserialize ElementDesc Error->{0}", {r.elementDesc});
      UnusualData = Datas::UnusualData{};
    }
  }
  // The enum is derived from the numeric id whichever way the data was set: id 502 becomes
  // UnusualType::Vine. The cast does not check that the id is a known one.
  UnusualData.UnusualType = static_cast<Types::UnusualType>(UnusualData.id);

  // With the wrapping below, a text such as [{"id":401}] is read as {"modes":[{"id":401}]}.
  if (!r.modeDesc.empty()) {
    try {
      // The description is a bare list; the record reader takes objects.
      auto modes = engine::FromJson<Datas::ModeDescList>("{\"modes\":" + r.modeDesc + "}");
      ModeDatas = modes->modes ? modes->modes : engine::List<engine::Ref<Datas::ModeData>>::New();
    } catch (const std::exception&) {
      PLDebug::LogWarningFormat("Deserialize ModeDesc Error->{0}", {r.modeDesc});
      ModeDatas = engine::List<engine::Ref<Datas::ModeData>>::New();
    }
  }
  // Covers an empty description when no list was set before, so ModeDatas is not null once this
  // method returns.
  if (!ModeDatas) ModeDatas = engine::List<engine::Ref<Datas::ModeData>>::New();
  Match3::Tools::RandomTool::count = 0;
}

// Null entries are skipped, so the result can be shorter than the input and later perks move
// forward: null followed by B gives a list holding only B.
std::vector<engine::Ref<WPerksItem>> NetService::ChangeS2WPerks(
    const std::vector<engine::Ref<Datas::SPerksItem>>& items) {
  PATCHABLE(ChangeS2WPerks, items);
  std::vector<engine::Ref<WPerksItem>> perks;
  for (const auto& item : items) {
    if (!item) continue;
    auto perk = engine::MakeRef<WPerksItem>();
    perk->itemId = item->id;
    perk->unlock = item->unlock;
    perks.push_back(perk);
  }
  return perks;
}

// Copies the robot battle's answer into the record type the battle link delivers, so that
// InitBattleInfo needs one form only. Several fields change name on the way, such as stepNum to
// step and aiResult to ResultPrediction. The argument must not be null.
engine::Ref<Datas::WInitBattleInfoResult> NetService::ChangeSInfo2WInfo(
    engine::Ref<Datas::SLocalInitInfoResult> s) {
  PATCHABLE(ChangeSInfo2WInfo, s);
  auto w = engine::MakeRef<Datas::WInitBattleInfoResult>();
  w->time = s->time;
  w->rounds = s->rounds;
  w->step = s->stepNum;
  w->colorNum = s->colorNum;
  w->leader = s->leader;
  w->random = s->random;
  w->elementDesc = s->elementDesc;
  w->systemTime = s->systemTime;
  w->robot = "robot";
  w->roomNo = s->roomNo;
  w->uid = s->uid;
  w->nickName = s->nickName;
  // No avatar is copied, so InitOpInfo decides by this icon alone: empty gives the default
  // picture, anything else is requested as a download.
  w->icon = s->icon;
  // The robot comes from a country of its own draw, whatever the answer names.
  w->countryCode = ConfigResourceLoader::Instance()->GetRandomCountryCode();
  w->cup = s->cup;
  w->cardId = s->cardId;
  w->charge = s->charge;
  w->itemArray = ChangeS2WPerks(s->itemList);
  w->selfCardId = s->selfCardId;
  w->selfCharge = s->selfCharge;
  w->selfItemArray = ChangeS2WPerks(s->selfItemList);
  w->modeArray = s->modeList;
  w->maxCup = s->maxCup;
  w->robotLevel = s->robotLevel;
  w->ResultPrediction = s->aiResult;
  w->modeDesc = s->modeDescList;
  w->skinId = s->skinId;
  w->selfSkinId = s->selfSkinId;
  w->protectStatus = s->protectStatus;
  w->selfProtectStatus = s->selfProtectStatus;
  w->selfMonthlyCardLevel = s->selfMonthlyCardLevel;
  w->monthlyCardLevel = s->monthlyCardLevel;
  return w;
}

}  // namespace Pelorin::Match3::Services
