/*
 * Copies the items of up to three columns and slides the copies over the items of their target
 * columns, which they replace. GetRow draws a direction and the columns, CreatMoveIteam lays a
 * copy on each usable source cell, and IEExecuteCard lights the columns and then calls Slide for
 * one after another. The board itself changes only when a copy lands. _moveColumns and _fxLights
 * record what is still on show, so that ClearSlides can take it away when the card is cancelled or
 * quit.
 */
#include "heroes/cobra_view.h"

#include "battle/level_presenter.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/cover_views.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_presenter.h"
#include "board_view/item_view.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_engine.h"

namespace Pelorin::Match3::Views {

using Tools::RandomTool;
using Tools::SignalBus;

namespace {

constexpr int kMinWidth = 7;  // the column patterns need every picked and target column on the board
// The three orders belong together: a target item about to be covered drops to 40, the lights lie
// at 50 and the copies pass over both at 150.
constexpr int kCopyOrder = 150;
constexpr int kCoveredTargetOrder = 40;
constexpr int kLightOrder = 50;
constexpr float kWindUp = 0.7f;  // units a copy backs away from its target
constexpr float kSlideShare = 0.9f;
constexpr float kLightsOffSeconds = 0.5f;

}  // namespace

void CobraView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
  maxX = _gridPresenter ? _gridPresenter->Width : 0;
}

void CobraView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BaseSkillView::ExecuteCard();
  PlaySkillAudio("Music_Unicorn", "Skill_Unicorn_1");
  // The hero is set up before its board is built: the width is read again at each use.
  if (_gridPresenter) maxX = _gridPresenter->Width;
  _copyColumns.Clear();
  _fxLights.Clear();
  _moveColumns.Clear();
  RunSkill(IEExecuteCard());
}

void CobraView::FinishCard() {
  PATCHABLE(FinishCard);
  BaseSkillView::FinishCard();
}

void CobraView::CancelCard() {
  PATCHABLE(CancelCard);
  BaseSkillView::CancelCard();
  ClearSlides();
  SettleBoardItems();  // the items the copies were to cover come to the front again
}

void CobraView::QuitCard() {
  PATCHABLE(QuitCard);
  BaseSkillView::QuitCard();
  ClearSlides();
}

void CobraView::ClearSlides() {
  // Copies still on their way and every light leave the board; copies that landed stay.
  for (const auto& moves : _moveColumns)
    for (const auto& copy : moves->Items) {
      // Until it lands, a copy's Cell is its source, whose MatchItem is the original item. Landing
      // sets both Cell and MatchItem, so a match here means the copy now belongs to the board.
      auto cell = copy->Cell.Lock();
      if (cell && cell->MatchItem == copy) continue;
      // The slide is stopped before the copy goes, so that its landing step cannot put a removed
      // item into the target cell.
      if (copy->transform) engine::TweenEngine::Main().KillTarget(*copy->transform);
      copy->RemoveItem();
    }
  _moveColumns.Clear();
  for (const auto& light : _fxLights)
    if (light && light->GetSceneObject()) light->GetSceneObject()->DestroyNow();
  _fxLights.Clear();
}

// ---- Choosing the columns

std::vector<std::int32_t> CobraView::DrawColumns(std::int32_t dir, std::int32_t W) {
  // Counts inwards from the right edge, with at least one column between picks. At width 7, a is 5
  // or 6: 5 gives 5, 3, 1; 6 with b = 4 leaves c as 1 or 2, and 6 with b = 3 gives c = 1. From
  // width 7 up column 0 is never picked; at width 6, W - 6 would already reach it.
  if (dir == kLeftward) {
    const int a = RandomTool::Range(W - 2, W);
    if (a == W - 2) return {a, W - 4, W - 6};
    const int b = RandomTool::Range(W - 4, W - 2);
    const int c = b == W - 3 ? RandomTool::Range(1, W - 4) : W - 6;
    return {a, b, c};
  }
  // Counts from the left edge and does not depend on W. The results are 1, 3, 5 or 0, 2, 4 or 0,
  // 2, 5 or 0, 3, 5, so column 5 is the highest pick.
  const int a = RandomTool::Range(0, 2);
  if (a == 1) return {1, 3, 5};
  const int b = RandomTool::Range(2, 4);
  const int c = b == 2 ? RandomTool::Range(4, 6) : 5;
  return {a, b, c};
}

void CobraView::GetRow(engine::List<engine::Ref<Datas::CellColumn>> columns) {
  PATCHABLE(GetRow, columns);
  // Drawn before the width is checked, so a board that is too narrow still uses up one draw.
  direction = RandomTool::Range(0, 2);
  _copyColumns.Clear();
  if (maxX < kMinWidth) {
    // Too narrow for the patterns: the skill runs its course and changes nothing.
    Pelorin::Tools::PLDebug::LogWarning("Cobra: the board is too narrow to copy columns");
    return;
  }
  // The outer loop follows the drawn indices, not the board, so _copyColumns keeps the order in
  // which the columns later light up and slide.
  for (int index : DrawColumns(direction, maxX))
    if (columns)
      for (const auto& column : columns)
        if (column->ColumnIndex == index) _copyColumns.Add(column);
}

// ---- The copies

bool CobraView::CanCopy(const CellRef& cell) {
  const auto& item = cell ? cell->MatchItem : nullptr;
  return item && !item->Cover && Utilities::Match3Util::IsItemNormalSpecial(item);
}

BaseSkillView::CellRef CobraView::TargetOf(const CellRef& cell) const {
  return _gridPresenter ? _gridPresenter->GetCell(TargetX(cell->X), cell->Y) : nullptr;
}

void CobraView::CreatMoveIteam() {
  PATCHABLE(CreatMoveIteam);
  _moveColumns.Clear();
  for (const auto& column : _copyColumns) {
    auto moves = engine::MakeRef<MoveColumn>();
    moves->ColumnIndex = column->ColumnIndex;
    if (column->Cells)
      for (const auto& cell : column->Cells) {
        // Source and target must both hold an uncovered plain or special item. A missing target
        // cell fails the same test, so no copy is made that would have nowhere to land.
        if (!CanCopy(cell) || !CanCopy(TargetOf(cell))) continue;
        // Kept before CreateItem is called, so that the cell can be given its own item back
        // straight afterwards, even when no copy was made.
        const auto own = cell->MatchItem;
        auto copy = _itemPresenter->CreateItem(cell, own->ItemType, own->ColorType, Types::CoverType::None,
                                               Types::Direction::None);
        // The copy lies on the cell without belonging to it: the cell keeps its own item.
        cell->MatchItem = own;
        if (!copy) continue;
        copy->PlayAnim("Create");
        if (copy->transform) copy->transform->SetPosition(cell->Position());
        copy->SetOrder(kCopyOrder);
        moves->Items.Add(copy);
      }
    // Added even when it holds no copies, so an empty column still takes its share of the pauses
    // in IEExecuteCard.
    _moveColumns.Add(moves);
  }
}

// Each light is recorded in _fxLights before anything else happens to it, since LightsOff and
// ClearSlides find the lights only there.
void CobraView::KeepLight(const engine::Ref<engine::ClipPlayer>& light, const engine::Ref<ItemView>& item) {
  if (!light || !light->GetSceneObject()) return;
  _fxLights.Add(light);
  auto parts = engine::List<engine::Ref<engine::Transform>>::New();
  parts.Add(light->GetSceneObject()->GetTransform());
  if (item) item->CreateExternal(parts);
}

void CobraView::CreateFadeFX(CellRef cell, glm::vec3 position, engine::Ref<ItemView> item,
                             std::int32_t order) {
  PATCHABLE(CreateFadeFX, cell, position, item, order);
  auto fx = _levelPresenter ? _levelPresenter->FXPresenter : nullptr;
  if (!fx) return;
  KeepLight(fx->ShowCobraLight(fx->GetFXCommonLightType(cell), position, 0.0f, order, nullptr), item);
}

void CobraView::CreateFX(CellRef cell, glm::vec3 position, engine::Ref<ItemView> item, std::int32_t order) {
  PATCHABLE(CreateFX, cell, position, item, order);
  auto fx = _levelPresenter ? _levelPresenter->FXPresenter : nullptr;
  if (!fx) return;
  KeepLight(fx->ShowLight(fx->GetFXCommonLightType(cell), position, 0.0f, order), item);
}

// ---- The skill

engine::Routine CobraView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  _levelPresenter->ShowSkillMask();
  // The columns are drawn before the first wait, but the copies are made only after the portrait,
  // from the items the cells hold by then.
  GetRow(_cellPresenter->CellColumns);
  co_await IEShowPortraitAnim();
  co_await engine::WaitSeconds(1.4);
  CreatMoveIteam();
  // The next column starts when the one before has a tenth of its slide left: durations of 0.2 and
  // 0.3 s would give a pause of 0.45 s.
  const float slidePause = (_itemsBackDuration + _itemsMoveToTargetDuration) * kSlideShare;
  // The loops below wait between columns, and ClearSlides may empty _moveColumns meanwhile;
  // walking a separate list keeps the iteration valid.
  const auto moveColumns = std::vector<engine::Ref<MoveColumn>>(_moveColumns.begin(), _moveColumns.end());
  for (const auto& moves : moveColumns) {
    co_await engine::WaitSeconds(_itemsGroupLightShowInterval);
    for (const auto& copy : moves->Items) {
      auto source = copy->Cell.Lock();
      if (!source) continue;
      if (auto target = TargetOf(source); target && target->MatchItem)
        target->MatchItem->SetOrder(kCoveredTargetOrder);
      CreateFadeFX(source, source->Position(), source->MatchItem, kLightOrder);
    }
  }
  for (const auto& moves : moveColumns) {
    co_await engine::WaitSeconds(slidePause);
    Raise(SignalBus::OnPlayAudio, std::string("Skill_Unicorn_2"));
    for (const auto& copy : moves->Items)
      if (auto source = copy->Cell.Lock()) Slide(copy, source);
  }
  // Counted from the start of the last slide, so the last copies have landed before the lights go
  // off only if the two slide durations add up to less than 1 s.
  co_await engine::WaitSeconds(1.0);
  LightsOff();
  co_await engine::WaitSeconds(kLightsOffSeconds);
  // Not tied to the view: an end already begun still hides the portrait after a quit.
  engine::RoutineScheduler::Main().Start(IEFinishAnim());
}

void CobraView::Slide(const engine::Ref<ItemView>& copy, const CellRef& source) {
  CreateFX(source, source->Position(), copy, kLightOrder);
  auto target = TargetOf(source);
  if (!target || !copy->transform) return;
  auto t = copy->transform;
  // The wind-up goes against the direction of travel. Leftward, a copy at x = 2 with its target at
  // x = 1 first backs off to 2.7 and then runs to 1.
  const float away = source->Position().x + (direction == kLeftward ? kWindUp : -kWindUp);
  const float into = target->Position().x;
  const float inDuration = _itemsMoveToTargetDuration;
  engine::tweens::Move(t, engine::tweens::Axis::X, away, _itemsBackDuration)
      ->SetEase(engine::Ease::OutQuad)
      .OnComplete([t, into, inDuration, copy, target] {
        // The copy may have been removed during the wind-up, in which case the second move must
        // not start.
        if (!t || !t->GetSceneObject()) return;
        engine::tweens::Move(t, engine::tweens::Axis::X, into, inDuration)
            ->SetEase(engine::Ease::OutSine)
            .OnComplete([copy, target] {
              // Cell and MatchItem have to change together, because ClearSlides tells a landed
              // copy from a sliding one by the pair. The old item is removed while the cell still
              // refers to it, and then the copy takes its place.
              copy->Cell = target;
              if (auto old = target->MatchItem; old && old != copy) old->RemoveItem();
              target->MatchItem = copy;
              copy->SetOrderDefault();
            });
      });
}

void CobraView::LightsOff() {
  for (const auto& light : _fxLights) {
    if (!light || !light->GetSceneObject()) continue;
    light->Play("Off");
    // The delayed call holds the object itself, because the list is emptied below and no longer
    // leads to it.
    auto object = light->GetSceneObject();
    _lurvikTools->DOLateExec(kLightsOffSeconds, [object] {
      if (object) object->DestroyNow();
    });
  }
  _fxLights.Clear();
}

engine::Routine CobraView::IEFinishAnim() {
  PATCHABLE_ROUTINE(IEFinishAnim);
  co_await engine::WaitSeconds(_endDelay);
  HidePortrait();
  FinishCard();
}

}  // namespace Pelorin::Match3::Views
