/*
 * Puts prizes into the cells of the spin wheel and switches their glows. Both cell types
 * instantiate a reward cell under _prizeParent and fill it through RewardItemView::SetData,
 * without a tip or click action. An inner cell keeps its first prize, while an outer cell replaces
 * its prize through two tweens run one after the other, with _swap holding the current one. The
 * rotating panels only forward their frame hooks to the script.
 */
#include "ui/rewards/spin_cells.h"

#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"

namespace Pelorin::Match3::Views {

namespace {

void Show(const engine::Ref<engine::SceneObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

/// The good of a wheel slot, as the reward cell shows it.
engine::Ref<Datas::BaseCommodity> Good(const Datas::SpinReward& reward) {
  return Datas::BaseCommodity::Make(reward.id, reward.count);
}

constexpr float kCellScale = 0.35f;
constexpr float kRingScale = 0.45f;

}  // namespace

void SpinRotaryCell::Init() {
  PATCHABLE(Init);
  MonoBase::Init();
}

void SpinRotaryCell::SetPrize(engine::Ref<Datas::SpinReward> spinReward) {
  PATCHABLE(SetPrize, spinReward);
  // An existing _prizeItem ends the call, so repeated calls do not stack a second reward cell
  // under the same parent.
  if (_prizeItem || !_rewardItemItem || !_prizeParent || !spinReward) return;
  auto cell = engine::SceneObject::Instantiate(_rewardItemItem, _prizeParent, false);
  cell->SetActive(true);
  _prizeItem = cell->GetComponent<RewardItemView>();
  if (_prizeItem)
    _prizeItem->SetData(Good(*spinReward), _prizeParent, kCellScale, false, true, false, nullptr);
}

// Selecting includes the turning glow, so select and all switch the same two parts; only turn
// leaves the selected glow alone.
void SpinRotaryCell::ShowEff(EffType efftype, bool isShow) {
  PATCHABLE(ShowEff, efftype, isShow);
  switch (efftype) {
    case EffType::turn: Show(_turnEff, isShow); break;
    case EffType::select:
    case EffType::all:
      Show(_turnEff, isShow);
      Show(_seletEff, isShow);
      break;
  }
}

void SpinRotaryCell::HideAllEff() {
  PATCHABLE(HideAllEff);
  Show(_turnEff, false);
  Show(_seletEff, false);
}

engine::Routine SpinRotaryCell::HideEffAni() {
  PATCHABLE_ROUTINE(HideEffAni);
  co_await engine::WaitSeconds(0.1);
  Show(_turnEff, false);
}

// Makes the reward cell at scale zero and starts its growth to full size. kRingScale sizes the
// contents through SetData, whereas the tween scales the cell's root, so the two do not overwrite
// each other.
engine::Ref<RewardItemView> SpinOutRotaryCell::MakeCell(const engine::Ref<Datas::SpinReward>& spinReward) {
  if (!_rewardItemItem || !_prizeParent) return nullptr;
  auto object = engine::SceneObject::Instantiate(_rewardItemItem, _prizeParent, false);
  object->SetActive(true);
  object->GetTransform()->SetLocalScale(glm::vec3(0.0f));
  auto cell = object->GetComponent<RewardItemView>();
  if (cell && spinReward)
    cell->SetData(Good(*spinReward), _prizeParent, kRingScale, false, true, false, nullptr);
  _swap = engine::tweens::Scale(object->GetTransform(), 1.0f, kSwapSeconds);
  return cell;
}

void SpinOutRotaryCell::SetPrize(engine::Ref<Datas::SpinReward> spinReward) {
  PATCHABLE(SetPrize, spinReward);
  if (_swap) _swap->Kill(false);
  // _prizeItem is empty from here until the shrink completes and MakeCell supplies the new cell. A
  // full exchange takes 0.2 seconds to shrink and 0.2 to grow.
  auto old = std::exchange(_prizeItem, nullptr);
  if (!old) {
    _prizeItem = MakeCell(spinReward);
    return;
  }
  // The tween is held by this cell, so its callback refers back weakly to avoid a cycle. The old
  // object is held strongly, which keeps it valid until the callback destroys it.
  engine::Weak<SpinOutRotaryCell> weak(this);
  engine::Ref<engine::SceneObject> oldObject(&old->Owner());
  _swap = engine::tweens::Scale(oldObject->GetTransform(), 0.0f, kSwapSeconds);
  _swap->OnComplete([weak, oldObject, spinReward] {
    oldObject->DestroyNow();
    if (auto self = weak.Lock()) self->_prizeItem = self->MakeCell(spinReward);
  });
}

void SpinOutRotaryCell::OnDestroy() {
  // The running tween is ended before the base class tears down, so no completion builds a new
  // prize in a cell being destroyed.
  if (auto swap = std::exchange(_swap, nullptr)) swap->Kill(false);
  MonoBase::OnDestroy();
}

void UISpinInsideRotate::Update() { CallLua("Update"); }

void UISpinPrizeRotate::FixedUpdate() { CallLua("FixedUpdate"); }

}  // namespace Pelorin::Match3::Views
