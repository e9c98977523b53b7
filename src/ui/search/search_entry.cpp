/*
 * Helpers that read the shared services and records, so that the search screens need to hold
 * little themselves. A search starts with the chosen perks going into a sign-up record, while the
 * player's panel is filled from the login. When an opponent is found, EndRoll takes the portrait
 * from the battle records, and EnterBattleScene later makes the change of scene. Visible phrases
 * come from the localisation table, and the time texts are formatted into its patterns.
 */
#include "ui/search/search_entry.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "battle/battle_records.h"
#include "battle/battle_scene.h"
#include "battle/net_service.h"
#include "config/battle_resource_loader.h"
#include "config/config_resource_loader.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/assets/assets.h"
#include "engine/assets/layout_asset.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_file/packed_layout_asset.h"
#include "home/login_team.h"
#include "net/http_service.h"
#include "records/battle_request_records.h"
#include "ui/rewards/activity_manager.h"
#include "ui/search/ui_roll_polling_player_view.h"

namespace Pelorin::Match3::Views {

namespace {

using Datas::Defines;
using Services::HttpService;

// Seconds the loading screen stays over the battle scene as it builds.
constexpr float kLoadingSeconds = 1.5f;

std::string Localized(const std::string& key) {
  return Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(key);
}

// The player's cups from the login's team record, read leniently: missing is 0.
std::int32_t OwnCups() { return static_cast<std::int32_t>(Utilities::LoginTeam::CurrentCup()); }

// The running win streak's id as decimal text; none without the activity.
std::optional<std::string> WinStreakRunId() {
  const auto streak = Managers::ActivityManager::Instance()->GetActivityInfoResult(
      static_cast<std::int32_t>(LuaDatas::ActivityType::WinStreak));
  if (!streak) return std::nullopt;
  // An activity that carries no id still yields the text "0"; a missing activity yields no value
  // at all. Callers can therefore tell the two apart.
  return std::to_string(streak->activityInfo()->Get<std::optional<std::int32_t>>("winsId").value_or(0));
}

}  // namespace

void SetPartText(const engine::Ref<engine::UiText>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

void SetPartInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (button) button->interactable = interactable;
}

void EndRoll(const engine::Ref<UIRollPollingPlayerView>& roll) {
  if (!roll) return;
  // The portrait has to be in place before EndRolling starts the drop that brings it into view.
  // Without a record or an icon, the last image keeps the sprite it had.
  if (const auto& op = Datas::BattleInfo::OpInfo; op && op->Icon) roll->SetOpponentIcon(op->Icon);
  roll->EndRolling();
}

std::vector<std::int32_t> ChosenPerks() {
  auto net = Services::NetService::Instance();
  std::vector<std::int32_t> perks;
  // An id of 0 counts as an unset slot and is dropped. Ids 0 and 7 give a list holding just 7, so
  // a position in the list does not tell which slot a perk came from.
  for (const std::int32_t id : {net->Perks0Id, net->Perks1Id})
    if (id != 0) perks.push_back(id);
  return perks;
}

engine::Ref<Datas::SBattleSignupParam> MakeSignupParam(Managers::BattleType type,
                                                       std::vector<std::int32_t> perks) {
  auto record = engine::MakeRef<Datas::SBattleSignupParam>();
  const bool isWinStreak = type == Managers::BattleType::WinStreakMode;
  // Building a record also changes the service's state. The flag is written for other battle types
  // too, so a win-streak sign-up does not leave it set for the next ordinary one.
  HttpService::Instance()->isWinStreak = isWinStreak;
  // A win-streak battle names the run it belongs to; with no run on record it goes
  // out with no name, as other battles do.
  if (isWinStreak) record->winsId = WinStreakRunId();
  record->cardId = Services::NetService::Instance()->UserCardId;
  record->itemList = std::move(perks);
  record->matchUid = std::string();
  record->modelType = static_cast<std::int32_t>(type);
  return record;
}

void ShowSearchPlayer(const SearchPlayerParts& parts, std::int32_t estimatedSeconds) {
  auto http = HttpService::Instance();
  auto resources = Services::ConfigResourceLoader::Instance();
  SetPartText(parts.tip, Localized(Defines::LocalLizedKey::SearchMatch));
  // A player who never chose a picture shows the default portrait, not a blank.
  if (parts.icon) parts.icon->sprite = http->UserIcon ? http->UserIcon : resources->GetDefaultUserIconImage();
  if (parts.flag) parts.flag->sprite = resources->GetFlagSprite();
  SetPartText(parts.cups, std::to_string(OwnCups()));
  // Before a valid login the name keeps whatever the layout shows; a login without a nickname
  // blanks it.
  if (http->LoginResult && http->LoginResult->IsValid())
    SetPartText(parts.name, http->LoginResult->nickName().value_or(""));
  // The pattern is known only at run time, so the compiler cannot check it. A translation with a
  // malformed placeholder, or one that asks for a second argument, throws here, while one with no
  // placeholder simply shows no time.
  SetPartText(parts.wait,
              fmt::format(fmt::runtime(Localized(Defines::LocalLizedKey::SearchFindWait)),
                          Pelorin::Tools::LurvikTools::Instance()->GetTimeStringBySeconds(estimatedSeconds)));
}

void ShowElapsed(const engine::Ref<engine::UiText>& text, std::int32_t seconds) {
  const auto elapsed = Pelorin::Tools::LurvikTools::Instance()->GetTimeStringBySeconds(seconds);
  SetPartText(text, fmt::format(fmt::runtime(Localized(Defines::LocalLizedKey::SearchElapsedTime)), elapsed));
}

engine::Ref<engine::SceneObject> InstantiateSearchScreen(const std::string& layout, const char* what,
                                                         const engine::Ref<engine::Transform>& parent) {
  // Registration comes ahead of the load, which may depend on it, and is repeated on each call.
  engine::PackedLayoutAsset::RegisterLoader();
  const auto handle = engine::Assets::Load<engine::LayoutAsset>(layout);
  // The result is taken only from a load that succeeded. Callers have to expect null after a
  // failure, which is logged but not thrown.
  if (!handle->Succeeded()) {
    Pelorin::Tools::PLDebug::LogError("No " + std::string(what) + " layout: " + handle->Error());
    return nullptr;
  }
  return handle->ResultAs<engine::LayoutAsset>()->Instantiate(parent);
}

engine::Ref<engine::Tween> EverySecond(std::function<void()> tick) {
  return Pelorin::Tools::LurvikTools::Instance()->DOLoopExec(1, std::move(tick), false);
}

void EnterBattleScene() {
  auto loader = Services::BattleResourceLoader::Instance();
  engine::Ref<engine::SceneObject> loading;
  if (loader->LoadingPrefab) loading = loader->LoadingPrefab->Instantiate(nullptr);
  // The screen must be marked to outlive the scene before the battle starts, or the change of
  // scene would take it down with the old one.
  if (loading) loading->DontDestroyOnLoad();
  Controllers::BattleScene::StartBattle();
  // The battle starts with or without a loading screen; only the timed removal depends on having
  // one.
  if (!loading) return;
  // The board fills under it; the screen goes once the battle has had time to show.
  engine::Weak<engine::SceneObject> weak(loading.Get());
  // The delayed call holds the screen weakly, so it neither keeps it alive nor touches it if
  // something else has destroyed it within the 1.5 seconds.
  Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kLoadingSeconds, [weak] {
    if (auto screen = weak.Lock()) screen->DestroyLater();
  });
}

}  // namespace Pelorin::Match3::Views
