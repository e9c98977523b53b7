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

constexpr std::string_view kBody = "Window/Body/";

/// The component `T` at `path` under the view (the view's own object for an empty path).
/// The panels' optional parts may be absent from a layout: they then read as none.
template <class T>
void Take(const engine::Component& view, engine::Ref<T>& part, std::string_view path) {
  if (part) return;
  auto& owner = view.Owner();
  const auto found = path.empty() ? owner.GetTransform() : owner.GetTransform()->Find(path);
  if (!found) return;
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
  const Star stars[] = {{&_star0Empty, &_star0, &_star0Fx, &_star0Anim},
                        {&_star1Empty, &_star1, &_star1Fx, &_star1Anim},
                        {&_star2Empty, &_star2, &_star2Fx, &_star2Anim}};
  for (int i = 0; i < 3; ++i) {
    const std::string node = "Star" + std::to_string(i) + "/";
    Take(*this, *stars[i].empty, node + "Empty");
    Take(*this, *stars[i].star, node + "Star");
    Take(*this, *stars[i].fx, node + "Fx");
    Take(*this, *stars[i].anim, node + "Star");
  }
}

void UIResultStarView::Init() {
  PATCHABLE(Init);
  if (!_match3Controller) _match3Controller = Controllers::Match3Controller::Instance();
  if (!_battleConfig && _match3Controller) _battleConfig = _match3Controller->BattleConfig;
  if (auto table = ScriptTable()) table->Set("view", engine::Ref<UIResultStarView>(this));
  CallLua("Init");
}

// ---- The panels ---------------------------------------------------------------------

void UIResultPanel::Init() {
  PATCHABLE(Init);
  if (auto table = ScriptTable()) table->Set("view", engine::Ref<UIResultPanel>(this));
  CallLua("Init");
}

void UIResultPanel::Open() {
  PATCHABLE(Open);
  MonoBase::Open();
  CallLua("Open");
}

void UIResultPanel::IsPapaScore(std::int32_t score) {
  PATCHABLE(IsPapaScore, score);
  CallLua("IsPapaScore", score);
}

void UIResultPanel::SetCompleteAction(std::function<void()> onComplete) {
  PATCHABLE(SetCompleteAction, onComplete);
  CallLua("SetCompleteAction", onComplete);
}

void UIResultWinView::Awake() {
  UIResultPanel::Awake();
  Take(*this, _backAnim, "Window/Shine");
  TakeInBody(*this, _resultImg, "Headline/Picture");
  TakeInBody(*this, _resultAnim, "Headline");
  TakeInBody(*this, _resultStarView, "Stars");
  TakeInBody(*this, _descAnim, "Subtitle");
  TakeInBody(*this, _userPortraitImg, "User/Avatar");
  TakeInBody(*this, _userFlagImg, "User/Flag");
  TakeInBody(*this, _userScoreText, "User/Score");
  TakeInBody(*this, _vsAnim, "Versus");
  TakeInBody(*this, _otherPortraitImg, "Other/Avatar");
  TakeInBody(*this, _otherFlagImg, "Other/Flag");
  TakeInBody(*this, _otherNameText, "Other/Name");
  TakeInBody(*this, _otherScoreText, "Other/Score");
  TakeInBody(*this, _earnAnim, "Earn");
  TakeInBody(*this, _crownText, "Earn/Cups/Value");
  TakeInBody(*this, _crownAnim, "Earn/Cups");
  TakeInBody(*this, _coinText, "Earn/Coins/Value");
  TakeInBody(*this, _coinAnim, "Earn/Coins");
  TakeInBody(*this, _tipText, "OnFire/Tip");
  TakeInBody(*this, _onfireAnim, "OnFire");
  TakeInBody(*this, _doubleCupAnim, "OnFire");
  TakeInBody(*this, _papaImg, "Ladder/Icon");
  TakeInBody(*this, _papaText, "Ladder/Points");
  TakeInBody(*this, _papaAnim, "Ladder");
  TakeInBody(*this, _btnPanel, "Buttons");
  TakeInBody(*this, _okBtn, "Buttons/Ok");
  TakeInBody(*this, _okAnim, "Buttons/Ok");
  TakeInBody(*this, _okText, "Buttons/Ok/Face/Caption");
}

void UIResultLoseView::Awake() {
  UIResultPanel::Awake();
  Take(*this, _backAnim, "Window/Shine");
  TakeInBody(*this, _resultImg, "Headline/Picture");
  TakeInBody(*this, _resultAnim, "Headline");
  TakeInBody(*this, _resultStarView, "Stars");
  TakeInBody(*this, _userPortraitImg, "User/Avatar");
  TakeInBody(*this, _userFlagImg, "User/Flag");
  TakeInBody(*this, _userScoreText, "User/Score");
  TakeInBody(*this, _vsAnim, "Versus");
  TakeInBody(*this, _otherPortraitImg, "Other/Avatar");
  TakeInBody(*this, _otherFlagImg, "Other/Flag");
  TakeInBody(*this, _otherNameText, "Other/Name");
  TakeInBody(*this, _otherScoreText, "Other/Score");
  TakeInBody(*this, _crownText, "Earn/Cups/Value");
  TakeInBody(*this, _crownAnim, "Earn/Cups");
  TakeInBody(*this, _papaImg, "Ladder/Icon");
  TakeInBody(*this, _papaScoreText, "Ladder/Points");
  TakeInBody(*this, _papaAnim, "Ladder");
  TakeInBody(*this, _okBtn, "Buttons/Ok");
  TakeInBody(*this, _okAnim, "Buttons/Ok");
}

}  // namespace Pelorin::Match3::Views
