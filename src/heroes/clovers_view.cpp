/*
 * Runs the skill as one routine that recolours neighbours of the hero's items. IEChangeColor fixes
 * the list of sources, then for each one gathers candidates in _availableCells, draws from them
 * and calls ChangeCell. That marks the item with the new colour at once and delays FlyClover,
 * whose landing step restores the old colour, plays the item out and creates its successor.
 * Flights of successive sources overlap, and the early mark keeps them from choosing the same item
 * twice.
 */
#include "heroes/clovers_view.h"

#include "battle/level_presenter.h"
#include "board_view/cell_view.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_presenter.h"
#include "board_view/item_view.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/anim/clip_player.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Pelorin::Match3::Views {

using Tools::RandomTool;
using Tools::SignalBus;
using Types::ColorType;

namespace {

constexpr float kFlightDelay = 0.417f;  // seconds from the choice to the clover's take-off
constexpr float kSourceInterval = 0.5f;
constexpr float kFlightDuration = 0.6f;
constexpr float kSpinDuration = 0.5f;
constexpr float kSpinBackDuration = 0.1f;
// -750 degrees taken the short way round: never more than one turn.
constexpr float kSpinDegrees = -750.0f + 720.0f;
constexpr float kOldItemLeaves = 0.85f;
constexpr float kCloverHideSeconds = 0.5f;  // the clover's "Hide" clip, then it is destroyed

bool IsRealColour(ColorType color) { return color != ColorType::None && color != ColorType::Any; }

}  // namespace

void CloversView::FindParts() {
  PATCHABLE(FindParts);
  BaseSkillView::FindParts();
  FindPart(_cloverTemplate, "CloverTemplate");
}

void CloversView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
}

void CloversView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  _animTweeners.Clear();
  BaseSkillView::ExecuteCard();
  PlaySkillAudio("Music_Rapper", "Skill_Rapper_1");
  RunSkill(IEExecuteCard());
}

void CloversView::FinishCard() {
  PATCHABLE(FinishCard);
  BaseSkillView::FinishCard();
}

void CloversView::CancelCard() {
  PATCHABLE(CancelCard);
  BaseSkillView::CancelCard();
}

void CloversView::QuitCard() {
  PATCHABLE(QuitCard);
  StopAllTweeners(_animTweeners);
  _animTweeners.Clear();
  BaseSkillView::QuitCard();
}

// The four calls append to the shared _availableCells, so it has to start as a new list here.
// Their order affects the outcome, since GetRandomCells picks by index.
BaseSkillView::CellList CloversView::GetAvailableCells(CellRef cell) {
  PATCHABLE(GetAvailableCells, cell);
  _availableCells = CellList::New();
  if (!cell) return _availableCells;
  const int x = cell->X, y = cell->Y;
  GetAvailableCells(x - 1, y);
  GetAvailableCells(x + 1, y);
  GetAvailableCells(x, y - 1);
  return GetAvailableCells(x, y + 1);
}

BaseSkillView::CellList CloversView::GetAvailableCells(std::int32_t x, std::int32_t y) {
  PATCHABLE(GetAvailableCells, x, y);
  // Neighbours are asked for without a range check: a cell in column 0 asks for column -1 and
  // relies on getting null back.
  auto cell = _gridPresenter ? _gridPresenter->GetCell(x, y) : nullptr;
  const auto& item = cell ? cell->MatchItem : nullptr;
  if (item && IsRealColour(item->ColorType) && item->ColorType != _targetColorType && !item->Cover &&
      Utilities::Match3Util::IsItemNormalSpecial(item))
    _availableCells.Add(cell);
  return _availableCells;
}

BaseSkillView::CellList CloversView::GetRandomCells(CellList availableCells) {
  PATCHABLE(GetRandomCells, availableCells);
  if (availableCells.Count() < 2) return availableCells;
  auto chosen = CellList::New();
  // How many is drawn first, then which. With candidates A, B, C and draws 1, 1, 1 two are wanted,
  // B is taken, and index 1 of the remaining A, C gives C.
  const bool two = RandomTool::Range(0, 2) == 1;
  const int i = RandomTool::Range(0, availableCells.Count());
  chosen.Add(availableCells[i]);
  if (!two) return chosen;
  availableCells.RemoveAt(i);
  chosen.Add(availableCells[RandomTool::Range(0, availableCells.Count())]);
  return chosen;
}

engine::Routine CloversView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  _levelPresenter->ShowSkillMask();
  co_await IEShowPortraitAnim();
  co_await engine::WaitSeconds(1.4);
  co_await IEChangeColor();
  // The last source's clovers land 0.417 + 0.6 = 1.017 s after the choice and the old items leave
  // 0.85 s later, at 1.867 s. The 0.5 s pause that ends IEChangeColor and this one add up to 2.0
  // s, which covers both.
  co_await engine::WaitSeconds(1.5);
  co_await engine::WaitSeconds(_endDelay);
  HidePortrait();
  co_await engine::WaitSeconds(1.0);
  FinishCard();
}

engine::Routine CloversView::IEChangeColor() {
  PATCHABLE_ROUTINE(IEChangeColor);
  // Collected before anything changes colour, so an item recoloured on the way never becomes a
  // source itself.
  std::vector<CellRef> sources;
  for (const auto& cell : _gridPresenter->ExistingCells) {
    const auto& item = cell->MatchItem;
    if (item && item->ColorType == _targetColorType && !item->Cover) sources.push_back(cell);
  }
  for (const auto& source : sources) {
    auto candidates = GetAvailableCells(source);
    // A source with nothing to change costs neither a draw nor a pause.
    if (candidates.IsEmpty()) continue;
    for (const auto& cell : GetRandomCells(candidates)) ChangeCell(source, cell);
    co_await engine::WaitSeconds(kSourceInterval);
  }
}

void CloversView::ChangeCell(const CellRef& source, const CellRef& cell) {
  auto item = cell->MatchItem;
  const auto formerColor = item->ColorType;
  const auto formerType = item->ItemType;
  // Taken at once, so that a later source no longer sees this item as a candidate.
  item->ColorType = _targetColorType;
  engine::Ref<engine::SceneObject> clover;
  if (_cloverTemplate) {
    clover = engine::SceneObject::Instantiate(_cloverTemplate, GetTransform());
    clover->GetTransform()->SetPosition(source->Position());
    clover->SetActive(true);
    TrackObject(clover);
  }
  // The delayed call keeps the view alive until take-off; QuitCard can still kill it through
  // _animTweeners.
  auto self = engine::Ref<CloversView>(this);
  _animTweeners.Add(
      _lurvikTools->DOLateExec(kFlightDelay, [self, clover, cell, item, formerColor, formerType] {
        self->FlyClover(clover, cell, item, formerColor, formerType);
      }));
}

void CloversView::FlyClover(engine::Ref<engine::SceneObject> clover, CellRef cell, engine::Ref<ItemView> item,
                            ColorType formerColor, Types::ItemType formerType) {
  Raise(SignalBus::OnPlayAudio, std::string("Skill_Rapper_2"));
  auto tools = _lurvikTools;
  auto items = _itemPresenter;
  const auto color = _targetColorType;
  // Holds copies of all it needs and not the view itself, as it runs only when the flight ends.
  const auto land = [clover, cell, item, formerColor, formerType, tools, items, color] {
    if (clover) {
      if (auto clip = clover->GetComponent<engine::ClipPlayer>()) clip->Play("Hide");
      // The clover used to stay after hiding; it goes once its clip has played.
      tools->DOLateExec(kCloverHideSeconds, [clover] {
        if (clover) clover->DestroyNow();
      });
    }
    // The early mark is undone before the clips start, so the item goes out in the colour it had.
    item->ColorType = formerColor;
    item->PlayAnim("PreExplode");
    item->PlayAnim("Explode");
    tools->DOLateExec(kOldItemLeaves, [item] { item->RemoveItem(); });
    // The former type is carried over, so a special item is followed by a special one.
    auto fresh = items->CreateItem(cell, formerType, color, Types::CoverType::None, Types::Direction::None);
    if (fresh) fresh->PlayAnim("Showup");
  };
  // Without a template there is no flight, and the change happens at the moment of take-off.
  if (!clover) {
    land();
    return;
  }
  auto t = clover->GetTransform();
  auto move = engine::tweens::Move(t, cell->Position(), kFlightDuration);
  move->OnComplete(land);
  // The 0.5 s spin and the 0.1 s turn back together fill the 0.6 s flight, so the clover is
  // upright as it lands.
  auto spin = engine::tweens::Rotate(t, glm::vec3(0.0f, 0.0f, kSpinDegrees), kSpinDuration);
  spin->OnComplete([t] {
    if (t && t->GetSceneObject()) engine::tweens::Rotate(t, glm::vec3(0.0f), kSpinBackDuration);
  });
  TrackTween(move);
  TrackTween(spin);
}

}  // namespace Pelorin::Match3::Views
