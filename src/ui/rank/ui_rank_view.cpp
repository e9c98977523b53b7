/*
 * Finds the ranking screen's pages, tabs and back button at fixed places in the scene and passes
 * each screen event on to the script, which decides what happens.
 */
#include "ui/rank/ui_rank_view.h"

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"

namespace Pelorin::Match3::Views {

void UIRankView::Awake() {
  // The paths must match the node names in the scene, so renaming a node there means changing its
  // path here.
  _globalRankPage = HomeParts::Find<UIRankGlobalPage>(*this, "Window/Body/Pages/GlobalPage");
  _countryRankPage = HomeParts::Find<UIRankCountryPage>(*this, "Window/Body/Pages/CountryPage");
  _teamRankPage = HomeParts::Find<UIRankTeamPage>(*this, "Window/Body/Pages/TeamPage");
  _globalToggleGroup = HomeParts::Find<engine::Toggle>(*this, "Window/Body/Tabs/GlobalTab");
  _countryToggleGroup = HomeParts::Find<engine::Toggle>(*this, "Window/Body/Tabs/CountryTab");
  _teamToggleGroup = HomeParts::Find<engine::Toggle>(*this, "Window/Body/Tabs/TeamTab");
  _backBtn = HomeParts::Find<engine::Button>(*this, "Window/Body/BackButton");
}

void UIRankView::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UIRankView::Open() {
  PATCHABLE(Open);
  MonoBase::Open();
  CallLua("Open");
}

bool UIRankView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  // The answer comes from the script, so without a script view it is false.
  if (!LuaView()) return false;
  return CallLua<bool>("MobileBackDismiss");
}

void UIRankView::Close() {
  PATCHABLE(Close);
  CallLua("Close");
}

}  // namespace Pelorin::Match3::Views
