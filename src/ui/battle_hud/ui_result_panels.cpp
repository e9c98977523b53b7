/*
 * Finds the parts of the result panels and the star row by their paths in the layout, and passes
 * the views' calls on to their scripts. Each `Awake` lets its base wake first and then fills the
 * references that are still empty. `Init` publishes the view in the script's table under "view"
 * before it calls the script, which then works with the parts through it.
 */
#include "ui/battle_hud/ui_result_panels.h"

#include <string_view>
#include <type_traits>

#include "battle/match3_controller.h"
#include "config/datas/battle_datas.h"
#include "engine/script/patch.h"
#include "home/cards/ui_card_view.h"
#include "home/shop/ui_month_card_views.h"

namespace Pelorin::Match3::Views {

namespace {

// Prefix that `TakeInBody` puts before a path: "Headline" becomes "Window/Body/Headline".
constexpr std::string_view kBody = "Window/Body/";

/// The component `T` at `path` under the view (the view's own object for an empty path).
/// The panels' optional parts may be absent from a layout: they then read as none.
template <class T>
void Take(const engine::Component& view, engine::Ref<T>& part, std::string_view path) {
  // A part that is already linked wins over the lookup by name.
  if (part) return;
  auto& owner = view.Owner();
  const auto found = path.empty() ? owner.GetTransform() : owner.GetTransform()->Find(path);
  if (!found) return;
  // A scene object is the node's owner itself, not a component on it, so `GetComponent` cannot
  // fetch it.
  if constexpr (std::is_same_v<T, engine::SceneObject>)
    part = engine::Ref<engine::SceneObject>(&found->Owner());
  else
    part = found->Owner().template GetComponent<T>();
}

template <class T>
void TakeInBody(const engine::Component& view, engine::Ref<T>& part, std::string_view path) {
  Take(view, part, std::string(kBody) + std::string(path));
}

}  // namespace

// ---- The star row -------------------------------------------------------------------

void UIResultStarView::Awake() {
  MonoBase::Awake();
  struct Star {
    engine::Ref<engine::SceneObject>* empty;
    engine::Ref<engine::SceneObject>* star;
    engine::Ref<engine::SceneObject>* fx;
    engine::Ref<engine::ClipPlayer>* anim;
  };
  // Holds the addresses of the members, so that one loop can fill all twelve fields.
  const Star stars[] = {{&_star0Empty, &_star0, &_star0Fx, &_star0Anim},
                        {&_star1Empty, &_star1, &_star1Fx, &_star1Anim},
                        {&_star2Empty, &_star2, &_star2Fx, &_star2Anim}};
  for (int i = 0; i < 3; ++i) {
    // For `i` = 1 the paths become "Star1/Empty", "Star1/Star" and "Star1/Fx".
    const std::string node = "Star" + std::to_string(i) + "/";
    Take(*this, *stars[i].empty, node + "Empty");
    Take(*this, *stars[i].star, node + "Star");
    Take(*this, *stars[i].fx, node + "Fx");
    // The clip player sits on the star's own node, hence the same path as the filled star.
    Take(*this, *stars[i].anim, node + "Star");
  }
}

void UIResultStarView::Init() {
  PATCHABLE(Init);
  if (!_match3Controller) _match3Controller = Controllers::Match3Controller::Instance();
  // Depends on the controller taken just above; without one the config stays empty.
  if (!_battleConfig && _match3Controller) _battleConfig = _match3Controller->BattleConfig;
  // Set before the call below, so the script's `Init` can already reach the view.
  if (auto table = ScriptTable()) table->Set("view", engine::Ref<UIResultStarView>(this));
  CallLua("Init");
}

// ---- The panels ---------------------------------------------------------------------

void UIResultPanel::Init() {
  PATCHABLE(Init);
  // The script receives the panel as the base type, whichever of the two panels it is.
  if (auto table = ScriptTable()) table->Set("view", engine::Ref<UIResultPanel>(this));
  CallLua("Init");
}

void UIResultPanel::Open() {
  PATCHABLE(Open);
  // The base opens the panel before the script's `Open` runs.
  MonoBase::Open();
  CallLua("Open");
}

void UIResultPanel::IsPapaScore(std::int32_t score) {
  PATCHABLE(IsPapaScore, score);
  CallLua("IsPapaScore", score);
}

// The action is handed straight to the script and not kept here, so it is up to the script to call
// it.
void UIResultPanel::SetCompleteAction(std::function<void()> onComplete) {
  PATCHABLE(SetCompleteAction, onComplete);
  CallLua("SetCompleteAction", onComplete);
}

namespace {

/// The parts a win and a loss show alike, under the same names in both layouts.
template <class View>
void TakeSharedParts(View& view) {
  // Both panels declare these fields separately, so a part added to this template needs a field of
  // the same name in each class or it will not compile. The shine lies outside the body and
  // therefore takes its full path.
  Take(view, view._backAnim, "Window/Shine");
  TakeInBody(view, view._resultImg, "Headline/Picture");
  TakeInBody(view, view._resultAnim, "Headline");
  TakeInBody(view, view._resultStarView, "Stars");
  TakeInBody(view, view._userPortraitImg, "User/Frame/Avatar");
  TakeInBody(view, view._userFlagImg, "User/Flag");
  TakeInBody(view, view._userScoreText, "User/Score");
  TakeInBody(view, view._vsAnim, "Versus");
  TakeInBody(view, view._otherPortraitImg, "Other/Frame/Avatar");
  TakeInBody(view, view._otherFlagImg, "Other/Flag");
  TakeInBody(view, view._otherNameText, "Other/Name");
  TakeInBody(view, view._otherScoreText, "Other/Score");
  TakeInBody(view, view._crownText, "Earn/Cups/Value");
  TakeInBody(view, view._crownAnim, "Earn/Cups");
  TakeInBody(view, view._papaImg, "Ladder/Icon");
  TakeInBody(view, view._papaAnim, "Ladder");
  TakeInBody(view, view._okBtn, "Buttons/Ok");
  TakeInBody(view, view._okAnim, "Buttons/Ok");
}

}  // namespace

void UIResultWinView::Awake() {
  UIResultPanel::Awake();
  TakeSharedParts(*this);
  TakeInBody(*this, _descAnim, "Subtitle");
  TakeInBody(*this, _earnAnim, "Earn");
  TakeInBody(*this, _coinText, "Earn/Coins/Value");
  TakeInBody(*this, _coinAnim, "Earn/Coins");
  TakeInBody(*this, _tipText, "OnFire/Tip");
  TakeInBody(*this, _onfireAnim, "OnFire");
  // Same node as `_onfireAnim`: unless one was linked beforehand, both refer to the same clip
  // player.
  TakeInBody(*this, _doubleCupAnim, "OnFire");
  TakeInBody(*this, _papaText, "Ladder/Points");
  TakeInBody(*this, _btnPanel, "Buttons");
  TakeInBody(*this, _okText, "Buttons/Ok/Face/Caption");
}

void UIResultLoseView::Awake() {
  UIResultPanel::Awake();
  TakeSharedParts(*this);
  // Same path as the win panel's `_papaText`, but the field has another name here, which keeps it
  // out of `TakeSharedParts`.
  TakeInBody(*this, _papaScoreText, "Ladder/Points");
  // The month-card offer sits beside the window, at the screen's foot.
  Take(*this, _uIBattleMonthCardView, "MonthCard");
}

}  // namespace Pelorin::Match3::Views
