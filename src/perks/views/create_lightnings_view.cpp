/*
 * Charges a few randomly drawn items into lightnings, each with its own mark, timers and glow. The
 * routine collects the candidates, cancels if there are none, draws the items and launches one
 * flight per item. Each arrival replaces its item and schedules the mark's hiding, the burst and
 * the glow. The item launched last also carries the flag that ends the perk, so every path through
 * the loop has to reach OnMarkArrived. Both clients must build the same candidate list in the same
 * order, since the draws are indices into it.
 */
#include "perks/views/create_lightnings_view.h"

#include <cmath>

#include "battle/level_presenter.h"
#include "board_view/cell_view.h"
#include "board_view/item_presenter.h"
#include "board_view/item_view.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/random_tool.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"

namespace Pelorin::Match3::Views {

using Types::ItemType;

namespace {
// Seconds until the replaced item goes, until a hiding mark is destroyed, and until a burst is
// destroyed.
constexpr float kRemoveSeconds = 0.85f;
constexpr float kMarkHideSeconds = 0.28f;
constexpr float kBurstSeconds = 1.5f;

// A null object schedules nothing, so a failed spawn can be passed straight in. The tools are used
// unchecked: the callers run only after OnMarkArrived has tested them.
void DestroyAfter(const engine::Ref<Pelorin::Tools::LurvikTools>& tools,
                  const engine::Ref<engine::SceneObject>& object, float seconds) {
  if (!object) return;
  tools->DOLateExec(seconds, [object] {
    if (object) object->Destroy();
  });
}
}  // namespace

void CreateLightningsView::TakeTemplates() {
  TakeTemplate(_markFXTemplate, "Mark");
  TakeTemplate(_explodeFXTemplate, "Burst");
  TakeTemplate(_backFXTemplate, "Glow");
}

void CreateLightningsView::ExecutePerks() {
  PATCHABLE(ExecutePerks);
  if (IsScripted()) return BasePerksView::ExecutePerks();
  BasePerksView::ExecutePerks();
  Pelorin::Tools::PLDebug::Log("CreateLightnings");
  BeginPerks("VS_perks_createSpecial");
  engine::StartRoutine(*this, IEContinueCreateLightnings());
}

engine::List<engine::Ref<ItemView>> CreateLightningsView::Candidates() {
  auto candidates = engine::List<engine::Ref<ItemView>>::New();
  if (!_itemPresenter) return candidates;
  for (const auto& item : _itemPresenter->Items) {
    // The link must hold both ways: an item whose cell is gone, or whose cell now holds another
    // item, is left out.
    auto cell = item ? item->Cell.Lock() : nullptr;
    if (cell && cell->MatchItem == item && item->ItemType == ItemType::NormalColor && !item->IsExplodeCover())
      candidates.Add(item);
  }
  return candidates;
}

engine::Routine CreateLightningsView::IEContinueCreateLightnings() {
  _clickType = Types::PerksBtnClickType::NonClicked;
  auto candidates = Candidates();
  _selectedItems.Clear();
  if (candidates.Count() == 0) {
    CancelPerks();
    co_return;
  }
  // The cap lets the draw loop end: with 2.0 wanted and one candidate it becomes 1.0, and the loop
  // stops after one draw instead of drawing from an empty list.
  _lightningCount = std::min(_lightningCount, static_cast<float>(candidates.Count()));
  ConfirmEffect();
  // Seeded draws: both clients charge the same items.
  while (static_cast<float>(_selectedItems.Count()) < _lightningCount) {
    const int at = Tools::RandomTool::Range(0, candidates.Count());
    _selectedItems.Add(candidates[at]);
    // Removal keeps an item from being drawn twice and shifts the later ones down: from five
    // candidates, a draw of 1 takes the second, and another 1 then takes what was the third.
    candidates.RemoveAt(at);
  }
  engine::Weak<CreateLightningsView> weak(this);
  for (int i = 0; i < _selectedItems.Count(); ++i) {
    const auto item = _selectedItems[i];
    // Marks the last item launched, whichever lands last; the flights share one duration.
    const bool isLast = i + 1 == _selectedItems.Count();
    auto cell = item->Cell.Lock();
    auto mark = SpawnEffect(_markFXTemplate, GetPos());
    auto arrive = [weak, item, mark, isLast] {
      if (auto view = weak.Lock()) view->OnMarkArrived(item, mark, isLast);
    };
    // An item without a mark or cell skips the flight but still arrives, so a last item in this
    // state still brings the perk to its end.
    if (!mark || !cell) {
      arrive();
      continue;
    }
    auto flight = engine::tweens::Move(mark->GetTransform(), cell->Pos(), _markFlyDuration);
    flight->SetEase(_markFlyEase);
    flight->SetLink(*mark);
    flight->OnComplete(arrive);
  }
  co_await engine::NextFrame();
}

void CreateLightningsView::OnMarkArrived(const engine::Ref<ItemView>& item,
                                         const engine::Ref<engine::SceneObject>& mark, bool isLast) {
  auto cell = item->Cell.Lock();
  auto lightning = cell ? ReplaceItem(cell, ItemType::Lightning, kRemoveSeconds) : nullptr;
  if (lightning) {
    // The new lightning is given the item it replaced, which the callback has kept referenced
    // during the flight.
    lightning->SetOneTurn(item);
    if (mark) lightning->CreateExternal(engine::List<engine::Ref<engine::Transform>>{mark->GetTransform()});
  }
  if (!_lurvikTools) return EndEffect();
  engine::Weak<CreateLightningsView> weak(this);
  _lurvikTools->DOLateExec(_markHideDelay, [weak, cell, mark] {
    auto view = weak.Lock();
    if (!view) return;
    if (mark)
      if (auto clip = mark->GetComponent<engine::ClipPlayer>()) clip->Play("Hide");
    DestroyAfter(view->_lurvikTools, mark, kMarkHideSeconds);
    if (cell)
      DestroyAfter(view->_lurvikTools, view->SpawnEffect(view->_explodeFXTemplate, cell->Pos()),
                   kBurstSeconds);
  });
  _lurvikTools->DOLateExec(_backShowupDelay, [weak, cell, lightning, isLast] {
    auto view = weak.Lock();
    if (!view) return;
    auto glow = cell ? view->SpawnEffect(view->_backFXTemplate, cell->Pos()) : nullptr;
    // The glow gets no destroy timer, unlike the mark and the burst, because it is handed to the
    // lightning. The lightning is tested again here since the delay has passed in between.
    if (glow && lightning && lightning->transform)
      lightning->CreateExternal(engine::List<engine::Ref<engine::Transform>>{glow->GetTransform()});
    // Only one arrival may finish the perk. With the header's defaults that is 1.5 s after launch:
    // 0.5 s of flight, no wait for the glow, then 1.0 s of idling.
    if (!isLast) return;
    view->_lurvikTools->DOLateExec(view->_backIdleDelay, [weak] {
      if (auto v = weak.Lock()) v->EndEffect();
    });
  });
}

}  // namespace Pelorin::Match3::Views
