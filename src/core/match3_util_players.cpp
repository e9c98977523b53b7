// Match3Util: the players' side of the meta game: the ladder's reward states, a
// player's flag and picture, and switching a button off.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "config/config_data_manager.h"
#include "config/config_resource_loader.h"
#include "core/match3_util.h"
#include "engine/core/sort.h"
#include "engine/core/split.h"
#include "engine/render/sprite.h"
#include "engine/script/patch.h"
#include "engine/ui/widgets/button.h"
#include "net/http_service.h"
#include "records/lua_datas/account_records.h"
#include "records/lua_datas/ladder_records.h"
#include "records/team_result_records.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Utilities {

namespace {

using engine::Ref;
using LadderList = engine::List<Ref<LuaDatas::LadderInfo>>;
using Services::ConfigResourceLoader;

constexpr const char* kDefaultCountry = "US";
constexpr const char* kAvatarPrefix = "Avatar_";
// The step every ladder list starts with: no cups, received.
constexpr std::int32_t kReceived = 2;

/// A new step of the scripts' ladder lists, a table of the running environment.
Ref<LuaDatas::LadderInfo> NewLadderInfo(std::int32_t cup, std::int32_t status) {
  auto manager = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!manager || !manager->IsValid()) return nullptr;
  auto entry = manager->Env()->NewTable();
  entry->Set("cup", cup);
  entry->Set("status", status);
  // The fresh table is put in a holder and read back, because the typed Get is what turns the raw
  // table into a LadderInfo.
  auto holder = manager->Env()->NewTable();
  holder->Set("step", entry);
  return holder->Get<Ref<LuaDatas::LadderInfo>>("step");
}

/// The state of a step at `threshold` cups for a player with `best` cups who has
/// claimed the steps up to `received`.
std::int32_t StateAt(std::int32_t threshold, std::int32_t best, std::int32_t received) {
  // With best 500 and received 300, the step at 300 reads 2, the one at 400 reads 1 and the one at
  // 600 reads 0.
  if (best < threshold) return 0;
  return received < threshold ? 1 : kReceived;
}

/// Adds the step at `threshold` when the list lacks one; a listed step below the
/// player's best cups that still reads 0 becomes reached.
void ApplyStep(LadderList& list, std::int32_t threshold, std::int32_t best, std::int32_t received) {
  for (const auto& step : list) {
    if (!step || step->cup() != threshold) continue;
    if (best >= threshold && step->status() == 0) step->status(1);
    // Leaving at the first match means that a threshold named again by another row adds no second
    // step. A listed status of 1 or 2 stays as it is.
    return;
  }
  if (auto step = NewLadderInfo(threshold, StateAt(threshold, best, received))) list.Add(step);
}

// Removes null entries and steps with 0 cups and status 0, keeping the order of the rest. The
// opening step also has 0 cups but reads 2, so it stays.
void DropEmptySteps(LadderList& list) {
  std::vector<Ref<LuaDatas::LadderInfo>> kept;
  for (const auto& step : list)
    if (step && !(step->cup() == 0 && step->status() == 0)) kept.push_back(step);
  list.Clear();
  for (auto& step : kept) list.Add(std::move(step));
}

/// The flag a profile's choice names: the part after its first "_" in upper case.
std::string FlagOfChoice(const std::string& frame) {
  const auto parts = engine::Split(frame, '_');
  // A choice without "_" is used as it is, case included, while "Frame_us" gives "US".
  if (frame.find('_') == std::string::npos || parts.size() < 2) return frame;
  std::string code(parts[1]);
  // toupper is undefined for negative values other than EOF, so each character goes through
  // unsigned char first.
  std::ranges::transform(code, code.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return code;
}

void ShowCountry(const std::string& code, const std::string& frame, const Match3Util::SpriteShown& callback) {
  // The profile's choice comes before the country code, and US stands in when both are empty. The
  // code is passed on as given, without a change to upper case.
  const std::string flag = !frame.empty() ? FlagOfChoice(frame) : code.empty() ? kDefaultCountry : code;
  auto sprite = ConfigResourceLoader::Instance()->GetCountryFlagSprite(flag);
  if (callback) callback(sprite);
}

// The callback can run twice: at once with the default icon, then with the player's own picture. A
// chosen avatar wins over the address, which is then not requested.
void ShowPhoto(const std::string& address, const std::string& avatar,
               const Match3Util::PhotoShown& callback) {
  auto loader = ConfigResourceLoader::Instance();
  if (callback) callback(loader->GetDefaultUserIconImage(), "");
  if (!avatar.empty()) {
    // Both "7" and "Avatar_7" lead to the icon "Avatar_7".
    const std::string name = avatar.starts_with(kAvatarPrefix) ? avatar : kAvatarPrefix + avatar;
    if (callback) callback(loader->GetUserLocalIconImage(name), "");
    return;
  }
  if (!address.starts_with("http")) return;
  // The lambda copies address and callback, since the references may be gone by the time the
  // picture arrives. A sprite that comes for another address is not shown and is destroyed here.
  Services::HttpService::Instance()->RequestUserIcon(
      address,
      [address, callback](Ref<engine::Sprite> sprite, const std::string& arrived) {
        if (sprite && arrived == address) {
          if (callback) callback(std::move(sprite), arrived);
        } else if (sprite) {
          sprite->Destroy();
        }
      },
      nullptr);
}

}  // namespace

// Builds the reward steps straight into the lists held by the HttpService, as ladder and season
// are references to them. Without a login, best and received are both 0, so new steps above 0 cups
// read 0.
void Match3Util::GetHighLasserState() {
  PATCHABLE_STATIC(Match3Util, GetHighLasserState);
  auto http = Services::HttpService::Instance();
  const auto login = http->LoginResult;
  const auto team = login ? login->team() : nullptr;
  const std::int32_t best = team ? team->max_cup() : 0;
  const std::int32_t received = login ? login->receiveCup() : 0;
  LadderList& ladder = http->ladderList;
  LadderList& season = http->seasonList;
  // Goes in before the rows, so a row with a threshold of 0 finds this received step in ApplyStep
  // and adds no second one.
  if (auto start = NewLadderInfo(0, kReceived)) ladder.Add(start);
  const auto rows = Services::ConfigDataManager::Instance()->HighLadder();
  if (!rows) return;
  for (const auto& row : rows) {
    if (!row || row->Gete_n_type() != Datas::HighLadderType::HighLadderData) continue;
    // One row can give several steps: its own crown, those from item and those from nextprize. A
    // missing text is read as empty.
    ApplyStep(ladder, row->crown, best, received);
    for (const auto& prize : GetSmallPrize(row->item.value_or("")))
      ApplyStep(ladder, prize->cro, best, received);
    for (const auto& step : GetNextPrize(row->nextprize.value_or(""), row->n_crown))
      ApplyStep(ladder, step->cro, best, received);
  }
  for (const auto& row : rows) {
    if (!row || row->Gete_n_type() != Datas::HighLadderType::SeasonData) continue;
    for (const auto& step : GetNextPrize(row->item.value_or(""), row->n_crown))
      ApplyStep(season, step->cro, best, received);
  }
  // Must run before the sort, whose comparison calls cup() on the entries and cannot take a null
  // one. Only the season list is sorted; the ladder keeps the order of adding.
  DropEmptySteps(season);
  std::vector<Ref<LuaDatas::LadderInfo>> ordered;
  for (const auto& step : season) ordered.push_back(step);
  engine::Sort(ordered, [](const auto& a, const auto& b) { return a->cup() < b->cup(); });
  season.Clear();
  for (auto& step : ordered) season.Add(std::move(step));
  DropEmptySteps(ladder);
}

void Match3Util::GetUserCountrySprite(const std::string& code, const Ref<Datas::UserPhotoProfile>& profile,
                                      SpriteShown callback) {
  PATCHABLE_STATIC(Match3Util, GetUserCountrySprite, code, profile, callback);
  ShowCountry(code, profile ? profile->avatarFrame : std::string(), callback);
}

// The field of the scripts' profile is optional; a missing one acts like a missing profile, and
// the country code decides.
void Match3Util::GetUserCountrySprite(const std::string& code, const Ref<LuaDatas::UserPhotoProfile>& profile,
                                      SpriteShown callback) {
  ShowCountry(code, profile ? profile->avatarFrame().value_or("") : std::string(), callback);
}

void Match3Util::GetUserPhotoSprite(const std::string& address, const Ref<Datas::UserPhotoProfile>& profile,
                                    PhotoShown callback) {
  PATCHABLE_STATIC(Match3Util, GetUserPhotoSprite, address, profile, callback);
  ShowPhoto(address, profile ? profile->avatar : std::string(), callback);
}

// As with the flag, a missing avatar counts as empty, so the address is tried next.
void Match3Util::GetUserPhotoSprite(const std::string& address,
                                    const Ref<LuaDatas::UserPhotoProfile>& profile, PhotoShown callback) {
  ShowPhoto(address, profile ? profile->avatar().value_or("") : std::string(), callback);
}

void Match3Util::SetBtnClickable(const Ref<engine::Button>& button, bool flag) {
  PATCHABLE_STATIC(Match3Util, SetBtnClickable, button, flag);
  if (button) button->SetEnabled(flag);
}

}  // namespace Pelorin::Match3::Utilities
