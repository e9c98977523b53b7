#include "heroes/witch_view.h"

#include "heroes/skill_steps.h"

#include <algorithm>
#include <deque>
#include <set>

#include "battle/level_presenter.h"
#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "core/defines.h"
#include "core/input_manager.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/platform/random.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/script/patch.h"
#include "engine/tween/tween_engine.h"
#include "engine/tween/tweens.h"
#include "ui/battle_hud/ui_battle_presenter.h"
#include "ui/battle_hud/ui_player_view.h"

namespace Pelorin::Match3::Views {

using Presenters::LevelPresenter;
using Tools::RandomTool;
using Tools::SignalBus;
using Types::Direction;

namespace {
/// Seconds between the back animation and the tip.
constexpr float kTipDelay = 0.5f;
/// Seconds the tip routine lingers after its fade starts.
constexpr float kTipSettle = 0.1f;
/// Seconds between the strike and the end of the skill.
constexpr float kFinishAfterStrike = 0.3f;
/// Seconds the cancelled back animation plays "Hide".
constexpr float kBackHide = 0.42f;

/// A later puddle's turn about the screen axis, by the step's direction.
float PuddleTurn(Direction direction) {
  switch (direction) {
    case Direction::Up: return 180.0f;
    case Direction::Left: return 90.0f;
    case Direction::Right: return 270.0f;
    default: return 0.0f;  // Down
  }
}
}  // namespace

void WitchView::FindParts() {
  BaseSkillView::FindParts();
  FindPart(_water1Template, "Water1Template");
  FindPart(_water2Template, "Water2Template");
  FindPart(_dirtyMark1Template, "DirtyMark1Template");
  FindPart(_dirtyMark2Template, "DirtyMark2Template");
  FindPart(_dirtyDot1Template, "DirtyDot1Template");
  FindPart(_dirtyDot2Template, "DirtyDot2Template");
}

void WitchView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
  if (_tipText) _tipText->Owner().SetActive(false);
  _dirtyTemplates.Clear();
  for (const auto& part : {_dirtyMark1Template, _dirtyMark2Template, _dirtyDot1Template, _dirtyDot2Template})
    _dirtyTemplates.Add(part);
  _createdGos.Clear();
}

void WitchView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BaseSkillView::ExecuteCard();
  // The music and the clock run while the player picks.
  Raise(SignalBus::OnHigherMusic);
  RaiseContinueTime();
  SetIsCancelAvailable(true);
  StartCheckingClick();
  RunSkill(IEExecuteCard());
}

engine::Routine WitchView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  _ctExecuteCard = RunSkill(IEShowBottle());
  co_await _ctExecuteCard;
}

engine::Routine WitchView::IEShowBottle() {
  PATCHABLE_ROUTINE(IEShowBottle);
  co_await engine::WaitSeconds(_bottleShowDelay);
  // The figure steps forward as the board darkens, then the back animation shows.
  co_await IEShowBackSAnim();
  co_await engine::WaitSeconds(kTipDelay);
  if (_tipText) _tipText->Owner().SetActive(true);
  co_await IEShowTip();
}

engine::Routine WitchView::IEShowTip() {
  PATCHABLE_ROUTINE(IEShowTip);
  if (!GetIsSkillActivating() || !_tipText) co_return;
  _tipText->color = Datas::Defines::ColorVal::WhiteAlpha0;
  _tipText->Owner().SetActive(true);
  engine::Weak<engine::UiText> tip(_tipText);
  TrackTween(
      engine::tweens::Value(0.0f, 1.0f, _tipFadeDuration, std::function<void(float)>([tip](float alpha) {
                              if (auto text = tip.Lock()) text->color.a = alpha;
                            })));
  co_await engine::WaitSeconds(kTipSettle);
}

void WitchView::OnClickCell(engine::Ref<engine::Transform> tsfm) {
  PATCHABLE(OnClickCell, tsfm);
  // The base's click: refuses cells of no colour, sends the click, hands the press back,
  // and runs the spill under this view, so that a quit at the battle's end stops it.
  NativeOnClickCell(tsfm);
}

// ---- The spill

std::int32_t WitchView::ConnectedCount(const CellRef& cell) {
  if (!cell) return 0;
  std::set<std::pair<int, int>> seen{{cell->X, cell->Y}};
  std::deque<CellRef> open{cell};
  while (!open.empty()) {
    auto at = open.front();
    open.pop_front();
    if (!at->GetNeighbours()) continue;
    for (const auto& next : at->GetNeighbours())
      if (next && seen.insert({next->X, next->Y}).second) open.push_back(next);
  }
  return static_cast<std::int32_t>(seen.size());
}

WitchView::WaterCells WitchView::Add2Cells(WaterCells waterCells, CellRef cell) {
  PATCHABLE(Add2Cells, waterCells, cell);
  _availableDirCells.Clear();
  if (!cell || !cell->GetNeighbours()) return waterCells;
  auto spilled = [&](const CellRef& candidate) {
    return std::any_of(waterCells.begin(), waterCells.end(), [&](const engine::Ref<WaterCell>& step) {
      return step->OriginalCell == candidate || step->TargetCell == candidate;
    });
  };
  for (const auto& next : cell->GetNeighbours())
    if (next && !spilled(next)) _availableDirCells.Add(next);
  if (_availableDirCells.IsEmpty()) return waterCells;  // no draw: the growth draws again
  auto step = engine::MakeRef<WaterCell>();
  step->OriginalCell = cell;
  step->TargetCell = _availableDirCells[RandomTool::Range(0, _availableDirCells.Count())];
  waterCells.Add(step);
  return waterCells;
}

WitchView::WaterCells WitchView::GrowSpill(CellRef cell) {
  PATCHABLE(GrowSpill, cell);
  auto steps = WaterCells::New();
  // The size is drawn as stated, then capped at what the neighbour links can reach from
  // the pick: a spill could never grow past that and the growth would not end.
  const int drawn = RandomTool::Range(_waterCountMin, _waterCountMax);
  const int size = std::min(drawn, ConnectedCount(cell));
  auto first = engine::MakeRef<WaterCell>();
  first->OriginalCell = first->TargetCell = cell;
  steps.Add(first);
  while (steps.Count() < size) {
    const int k = RandomTool::Range(0, steps.Count());
    Add2Cells(steps, steps[k]->TargetCell);
  }
  return steps;
}

engine::Routine WitchView::IEContinueCard(CellRef cell) {
  PATCHABLE_ROUTINE(IEContinueCard, cell);
  Raise(SignalBus::OnLowerMusic);
  PlaySkillAudio("Music_Witch", "Skill_Witch_1");
  Raise(SignalBus::OnPauseTime);
  SetIsCancelAvailable(false);
  SkillSteps::FadeOutTip(_tipText, _tipFadeDuration);
  HideBackSAnim();
  co_await engine::WaitSeconds(_waterShowDelay);

  if (_tipText) _tipText->Owner().SetActive(false);
  Raise(SignalBus::OnPlayAudio, std::string("Skill_Witch_2"));
  auto steps = GrowSpill(cell);
  auto cells = CellList::New();
  for (const auto& step : steps) cells.Add(step->TargetCell);
  for (int i = 0; i < steps.Count(); ++i) {
    ShowPuddle(steps[i], i == 0);
    co_await engine::WaitSeconds(_waterShowInterval);
  }
  co_await engine::WaitSeconds(_waterDisappearDelay);
  for (const auto& object : std::exchange(_createdGos, engine::List<engine::Ref<engine::SceneObject>>::New()))
    if (object && object->IsAlive()) object->DestroyNow();
  co_await engine::WaitSeconds(_explodeDelay);

  Raise(SignalBus::OnPlayAudio, std::string("Skill_Witch_3"));
  StrikeCells(cells);
  // The skill ends once, here; the explosion's own completion signals nothing.
  co_await engine::WaitSeconds(kFinishAfterStrike);
  FinishCard();
}

void WitchView::StrikeCells(CellList cells) {
  PATCHABLE(StrikeCells, cells);
  if (cells && !cells.IsEmpty()) ExplodeCells(cells, nullptr);
}

engine::Ref<engine::SceneObject> WitchView::Spawn(const engine::Ref<engine::SceneObject>& prefab,
                                                  glm::vec3 position, float degrees) {
  if (!prefab) return nullptr;
  auto object = engine::SceneObject::Instantiate(prefab, Owner().GetTransform());
  object->GetTransform()->SetPosition(position);
  object->GetTransform()->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, degrees));
  object->SetActive(true);
  _createdGos.Add(object);
  TrackObject(object);  // a quit takes it off the board too
  return object;
}

void WitchView::ShowPuddle(const engine::Ref<WaterCell>& step, bool first) {
  const auto& target = step->TargetCell;
  if (first) {
    Spawn(_water1Template, target->Position(), 0.0f);
    return;
  }
  Spawn(_water2Template, target->Position(),
        PuddleTurn(Utilities::Match3Util::GetDirectionBetweenCells(step->OriginalCell, target)));
  // Decoration only: the unsynchronised generator places the dirt.
  auto stray = [this] {
    return glm::vec3(engine::Random::Range(-_dirtyOffsetMax, _dirtyOffsetMax),
                     engine::Random::Range(-_dirtyOffsetMax, _dirtyOffsetMax), 0.0f);
  };
  const auto& marks = _dirtyTemplates;
  if (marks.Count() < 4) return;
  Spawn(marks[engine::Random::Range(0, 2)], target->Position() + stray(),
        engine::Random::Range(0.0f, 360.0f));
  auto dot = Spawn(marks[2 + engine::Random::Range(0, 2)], target->Position() + stray(),
                   engine::Random::Range(0.0f, 360.0f));
  if (!dot) return;
  const float scale = engine::Random::Range(1.0f, _dirtyDotOffsetScaleMax);
  dot->GetTransform()->SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

// ---- Endings

void WitchView::CancelCard() {
  PATCHABLE(CancelCard);
  BaseSkillView::CancelCard();  // stops the intro and every routine of the use
  Pelorin::Tools::PLDebug::Log("Witch取消");
  _ctExecuteCard = nullptr;
  SkillSteps::FadeOutTip(_tipText, _tipFadeDuration);
  if (_backSAnim) {
    _backSAnim->Play("Hide");
    engine::Weak<engine::ClipPlayer> back(_backSAnim);
    if (_lurvikTools)
      _lurvikTools->DOLateExec(kBackHide, [back] {
        if (auto clip = back.Lock()) clip->Owner().SetActive(false);
      });
  }
  if (!_levelPresenter) return;
  if (_inputManager) _inputManager->OnDown.Assign(_levelPresenter.Get(), &LevelPresenter::HandleClick);
  if (_netService) _netService->OnCellClick.Assign(_levelPresenter.Get(), &LevelPresenter::HandleNetClick);
}

void WitchView::QuitCard() {
  PATCHABLE(QuitCard);
  BaseSkillView::QuitCard();
  // The spill stops with the battle: no puddle, no blast and no "Finish" after a quit.
  engine::StopAllRoutines(*this);
  for (const auto& object : std::exchange(_createdGos, engine::List<engine::Ref<engine::SceneObject>>::New()))
    if (object && object->IsAlive()) object->DestroyNow();
}

void WitchView::FinishCard() {
  PATCHABLE(FinishCard);
  const bool quit = IsQuit;
  BaseSkillView::FinishCard();
  if (_tipText) _tipText->Owner().SetActive(false);
  if (quit || !_levelPresenter || !_levelPresenter->_uiBattlePresenter) return;
  if (auto own = _levelPresenter->_uiBattlePresenter->UserView()) own->IneractiveCancelBtn(true);
}

}  // namespace Pelorin::Match3::Views
