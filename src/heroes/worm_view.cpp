/*
 * Plays one hero skill as a chain of coroutines: ExecuteCard stops input and raises the pause
 * signal, the intro leads to the road search and walk, and those lead to the outro, which calls
 * FinishCard. Each link starts the next through RunSkill, so a branch that leaves early must still
 * start IEFinishAnim, or the finish signals are not raised. Lights of the walk collect in
 * lightFXs, and RemoveLights and HideHorse clear the board both after the walk and in QuitCard.
 * Cells and road tiles are converted by a pair of functions that must get the same mirroring flag.
 */
#include "heroes/worm_view.h"

#include <memory>

#include "battle/battle_records.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "config/battle_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Views {

using Tools::RandomTool;
using Tools::SignalBus;
using Types::ColorType;
using Types::Direction;

namespace {
constexpr std::int32_t kLightOrder = 50;
/// Seconds the blue lights show the colour's cells before the walk.
constexpr float kShowColourSeconds = 1.0f;
/// Seconds the marker rests on each walked cell.
constexpr float kStepSeconds = 0.1f;
/// Seconds after the last step before the marker goes and the road explodes.
constexpr float kWalkEndSeconds = 1.0f;
/// Seconds of each marker move.
constexpr float kHorseMoveSeconds = 0.2f;
/// World units the marker leaves past the last road cell.
constexpr float kHorseExit = 2.0f;
/// Seconds from the back animation's activation to "Showup", then to "Idle".
constexpr float kBackShowupDelay = 1.0f;
constexpr float kBackIdleDelay = 0.17f;
/// Seconds the outro's "Hide" plays before the portrait parts go.
constexpr float kOutroHideSeconds = 1.0f;

/// The marker's turn about the screen axis for a step; none for no side step.
bool TurnOf(Direction direction, float& degrees) {
  // `degrees` is written only when the result is true, so a caller must test the result before it
  // uses the angle.
  switch (direction) {
    case Direction::Up: degrees = 90.0f; return true;
    case Direction::Down: degrees = -90.0f; return true;
    case Direction::Left: degrees = 180.0f; return true;
    case Direction::Right: degrees = 0.0f; return true;
    default: return false;
  }
}
}  // namespace

void WormView::FindParts() {
  BaseSkillView::FindParts();
  FindPart(_horse, "Horse");
  FindPart(_pathGenerator, "Road");
}

void WormView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  NativeInit(cardId, skinId);
  // The two players have different types, so both are cast to Component to share one loop. They
  // stay hidden until a use of the skill shows them.
  for (auto* part : {static_cast<engine::Component*>(_backSAnim.Get()),
                     static_cast<engine::Component*>(_halfPortraitAnim.Get())})
    if (part) part->Owner().SetActive(false);
  HideHorse();
  SetIsCancelAvailable(false);
  // This only drops the references; destroying the effects is the work of the outro and of
  // QuitCard.
  _fxLights.Clear();
  lightFXs.clear();
  if (_pathGenerator) _pathGenerator->Init();  // the grid is built once and reused by every use
}

void WormView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  // State left by an earlier use is reset before anything new starts. The input stop, the energy
  // flag and the score flags are set before the coroutine, so they already hold during the intro.
  ForgetSkillEffects();
  IsCancelled = false;
  SetIsSkillActivating(true);
  Raise(SignalBus::OnPauseTime);
  if (auto controller = _match3Controller.Lock()) controller->StopCheckInput();
  if (_netService) _netService->IsEnergyAvailable = false;
  if (_levelPresenter) {
    _levelPresenter->SetIsExtraMoveAvailable(false);
    _levelPresenter->IsUnusualItemScoreAvailable = false;
  }
  HideHorse();
  RunSkill(IEExecuteCard());
}

void WormView::CancelCard() { PATCHABLE(CancelCard); }

// Reached from the end of IEFinishAnim. After a quit it does nothing, so no finish signal reaches
// a battle that has already ended.
void WormView::FinishCard() {
  PATCHABLE(FinishCard);
  if (IsQuit) return;
  if (_levelPresenter)
    _levelPresenter->FadeHideMaskThenResetRole(_startDarkDuration, _role ? _role->Skeleton() : nullptr);
  // The activity flag is cleared before the two signals, so their listeners already see the skill
  // as inactive.
  SetIsSkillActivating(false);
  Raise(SignalBus::OnSkillFinish);
  Raise(SignalBus::OnFinish);
}

void WormView::QuitCard() {
  PATCHABLE(QuitCard);
  NativeQuitCard();
  // The routines stop before the clean-up below; a walk still running could otherwise add a light
  // or show the marker again after they were removed.
  engine::StopAllRoutines(*this);  // the walk and the blast stop with the battle
  RemoveLights();
  for (const auto& light : std::exchange(_fxLights, engine::List<engine::Ref<engine::ClipPlayer>>::New()))
    if (light && light->IsAlive()) light->Owner().DestroyNow();
  // The exit move is killed before its reference is dropped, so it no longer drives the marker
  // once that is hidden.
  if (_horseTweener) _horseTweener->Kill(false);
  _horseTweener = nullptr;
  HideHorse();
  CloseAnim();
  SettleBoardItems();
}

// ---- The intro

engine::Routine WormView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  if (_levelPresenter) _levelPresenter->ShowSkillMask();
  // The base's show: the figure forward, the board dark, "Skill", then the back animation.
  co_await IEShowBackSAnim();
  if (_halfPortraitAnim) {
    // The portrait's root is activated too, because an active child under an inactive parent is
    // still not shown.
    if (_animRoot) _animRoot->Owner().SetActive(true);
    _halfPortraitAnim->Owner().SetActive(true);
  }
  if (_backSAnim) {
    // The delayed calls hold the player weakly: if it is destroyed within the delay, they do
    // nothing. "Showup" plays after 1 s and "Idle" after 1 + 0.17 = 1.17 s.
    engine::Weak<engine::ClipPlayer> back(_backSAnim);
    Later(kBackShowupDelay, [back] {
      if (auto clip = back.Lock()) clip->Play("Showup");
    });
    Later(kBackShowupDelay + kBackIdleDelay, [back] {
      if (auto clip = back.Lock()) clip->Play("Idle");
    });
  }
  // This wait runs alongside the two delayed calls above. With the default _moveDelay of 1 s, the
  // road search starts at about the moment "Showup" plays.
  co_await engine::WaitSeconds(_moveDelay);
  RunSkill(IEFindPoints());
}

// ---- The road

std::vector<ColorType> WormView::RoadColours(std::int32_t colorNum) {
  std::vector<ColorType> colours;
  // The loop runs over the enum's numbers, with the upper bound colorNum + 1 included, so one more
  // colour in the battle adds one more candidate. If the bound lies below Color3 the list stays
  // empty, and IEFindPoints then goes straight to the outro.
  for (int c = static_cast<int>(ColorType::Color3); c <= colorNum + 1; ++c)
    colours.push_back(static_cast<ColorType>(c));
  return colours;
}

// Converts a board cell to a road tile. Without isInverse the row is flipped: on a board of height
// 9, row 2 becomes 9 - 1 - 2 = 6. CellOfTile flips 6 back to 2, so the two undo each other only
// when both get the same flag.
Datas::IntV2 WormView::TileOfCell(const CellRef& cell, bool isInverse) const {
  return {cell->X, isInverse ? cell->Y : _gridPresenter->Height - 1 - cell->Y};
}

BaseSkillView::CellRef WormView::CellOfTile(const Datas::IntV2& tile, bool isInverse) const {
  return _gridPresenter->GetCell(tile.X, isInverse ? tile.Y : _gridPresenter->Height - 1 - tile.Y);
}

BaseSkillView::CellList WormView::CellsOfColour(ColorType colour) const {
  auto cells = CellList::New();
  // Cells without an item are passed over, so callers may read MatchItem of the returned cells
  // until the board changes.
  for (const auto& cell : _gridPresenter->ExistingCells)
    if (cell->MatchItem && cell->MatchItem->ColorType == colour) cells.Add(cell);
  return cells;
}

// Hands the cells to the generator as tiles, then waits frame by frame while its state is Start.
// The caller reads the outcome from CurState. _pathGenerator must be set: this coroutine does not
// check it.
engine::Routine WormView::IEBuildRoad(CellList cells, bool isInverse) {
  auto points = CreateRoad::Points::New();
  for (const auto& cell : cells) points.Add(TileOfCell(cell, isInverse));
  _pathGenerator->SelectWayPoints(points);
  _pathGenerator->CreatePath();
  while (_pathGenerator->CurState == PathState::Start) co_await engine::NextFrame();
}

engine::Routine WormView::IEFindPoints() {
  PATCHABLE_ROUTINE(IEFindPoints);
  auto colours = RoadColours(Datas::BattleInfo::ColorNum());
  // The mirroring is drawn once, before the colours, and holds for each attempt and for the walk.
  // Moving or adding a draw here would change which numbers the colours get.
  const bool isInverse = RandomTool::Range(0, 2) == 0;
  auto resultPoints = CreateRoad::Points::New();
  auto selectedCells = CellList::New();
  // Colours are tried in random order, and each is erased once drawn, so none is tried twice and
  // the loop ends after at most colours.size() attempts. With three candidates, the draws are over
  // 0..2, then 0..1, then 0.
  while (!colours.empty() && _gridPresenter && _pathGenerator) {
    const int k = RandomTool::Range(0, static_cast<int>(colours.size()));
    const auto colour = colours[static_cast<std::size_t>(k)];
    colours.erase(colours.begin() + k);
    selectedCells = CellsOfColour(colour);
    co_await IEBuildRoad(selectedCells, isInverse);
    if (_pathGenerator->CurState == PathState::Success) break;
  }
  if (_pathGenerator) {
    // The points are read before the state moves on to End. After a failed search they are empty,
    // which the check below relies on.
    resultPoints = _pathGenerator->GetResultPoints();
    _pathGenerator->CurState = PathState::End;
  }
  // No colour gave a road (or there was none to try): nothing to walk, but the skill
  // still ends, or the battle would wait for it for ever.
  if (resultPoints.IsEmpty()) {
    RunSkill(IEFinishAnim());
    co_return;
  }
  // The blue lights go on all cells of the colour; the yellow ones follow later, one for each
  // walked cell.
  for (const auto& cell : selectedCells) ShowLight(Types::FXType::FX_CommonLight_Blue, cell);
  co_await engine::WaitSeconds(kShowColourSeconds);

  if (_horse) _horse->SetActive(true);
  auto explodeCells = CellList::New();
  for (int i = 0; i < resultPoints.Count(); ++i) {
    auto cell = CellOfTile(resultPoints[i], isInverse);
    // A tile off the board or a cell without an item is skipped: no light, no explosion and no
    // step delay.
    if (!cell || !cell->MatchItem) continue;
    // For the last point there is no next cell, which makes MoveHorse play the exit instead of a
    // step.
    auto next = i + 1 < resultPoints.Count() ? CellOfTile(resultPoints[i + 1], isInverse) : nullptr;
    // A step lasts 0.1 s but a marker move 0.2 s, so the marker is put on the current cell before
    // its next move is made.
    if (_horse) _horse->GetTransform()->SetPosition(cell->Position());
    MoveHorse(cell, next);
    // Cells whose item is None or Treasure are walked and lit like the others, but are left out of
    // the explosion.
    const auto type = cell->MatchItem->ItemType;
    if (type != Types::ItemType::None && type != Types::ItemType::Treasure) explodeCells.Add(cell);
    ShowLight(Types::FXType::FX_CommonLight_Yellow, cell);
    co_await engine::WaitSeconds(kStepSeconds);
  }
  // The marker's exit takes 0.2 s, so it has ended well before this 1 s wait is over and the
  // marker is hidden.
  co_await engine::WaitSeconds(kWalkEndSeconds);
  HideHorse();
  RemoveLights();
  co_await IEExplodeCells(explodeCells);
  RunSkill(IEFinishAnim());
}

void WormView::ShowLight(Types::FXType type, const CellRef& cell) {
  auto fx = _levelPresenter ? _levelPresenter->FXPresenter : nullptr;
  if (!fx) return;
  // Only lights that were really made are stored, which is how RemoveLights later finds them.
  if (auto light = fx->ShowLight(type, cell->Position(), -1.0f, kLightOrder)) lightFXs.push_back(light);
}

void WormView::RemoveLights() {
  auto loader = Services::BattleResourceLoader::Instance();
  // The member is emptied before the loop runs, so a second call finds nothing and no light is
  // removed twice.
  for (auto& light : std::exchange(lightFXs, {}))
    if (light && light->IsAlive() && light->GetSceneObject()) loader->RemoveFX(light->GetSceneObject());
}

void WormView::HideHorse() {
  if (_horse) _horse->SetActive(false);
}

void WormView::MoveHorse(CellRef curCell, CellRef nextCell) {
  PATCHABLE(MoveHorse, curCell, nextCell);
  if (!_horse) return;
  auto marker = _horse->GetTransform();
  // _horseTweener holds only the exit move, so this stops an exit left from before; step moves are
  // handed to TrackTween alone.
  if (_horseTweener) _horseTweener->Kill(false);
  _horseTweener = nullptr;
  if (nextCell) {
    float degrees = 0.0f;
    // If the two cells are not side by side in one of the four directions, the marker keeps the
    // turn it had.
    if (TurnOf(Utilities::Match3Util::GetDirectionBetweenCells(curCell, nextCell), degrees))
      marker->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, degrees));
    auto move = engine::tweens::Move(marker, nextCell->Position(), kHorseMoveSeconds);
    move->SetEase(engine::Ease::Linear);
    TrackTween(move);
    return;
  }
  // On the last cell the marker faces right, at zero degrees, and leaves 2 units along x, matching
  // a road that runs from left to right.
  marker->SetLocalEulerAngles(glm::vec3(0.0f));
  auto exit =
      engine::tweens::Move(marker, marker->Position() + glm::vec3(kHorseExit, 0.0f, 0.0f), kHorseMoveSeconds);
  exit->SetEase(engine::Ease::Linear);
  _horseTweener = exit;
  TrackTween(exit);
}

// ---- Kept for layouts and scripts: the road itself needs neither.

void WormView::CreateFX(CellList rows, Types::FXType targetColorType) {
  PATCHABLE(CreateFX, rows, targetColorType);
  if (!rows) return;
  auto loader = Services::BattleResourceLoader::Instance();
  for (const auto& cell : rows) {
    const auto& item = cell->MatchItem;
    if (!item || !item->transform) continue;
    auto fx = loader->CreateFX(targetColorType, item->transform->Position(), glm::quat(1, 0, 0, 0),
                               item->transform);
    auto clip = fx ? fx->GetComponent<engine::ClipPlayer>() : nullptr;
    if (!clip) continue;
    // Recorded so that IEFinishAnim or QuitCard can destroy the effect later.
    _fxLights.Add(clip);
    clip->Play("Default");
  }
}

engine::Routine WormView::IESwapCells(CellRef nativeCell, CellRef movedCell) {
  PATCHABLE_ROUTINE(IESwapCells, nativeCell, movedCell);
  if (!nativeCell || !movedCell) co_return;
  auto a = nativeCell->MatchItem, b = movedCell->MatchItem;
  // The board data changes at once and only the pictures take time: cells and items already point
  // at each other in their new places while the tweens run. Either cell may be empty; its missing
  // item is then skipped.
  nativeCell->MatchItem = b;
  movedCell->MatchItem = a;
  if (a) a->Cell = movedCell;
  if (b) b->Cell = nativeCell;
  if (a && a->transform) TrackTween(engine::tweens::Move(a->transform, movedCell->Position(), _moveDuration));
  if (b && b->transform)
    TrackTween(engine::tweens::Move(b->transform, nativeCell->Position(), _moveDuration));
  co_await engine::WaitSeconds(_moveDuration);
}

// ---- The outro

engine::Routine WormView::IEFinishAnim() {
  PATCHABLE_ROUTINE(IEFinishAnim);
  co_await engine::WaitSeconds(_endDelay);
  for (const auto& light : std::exchange(_fxLights, engine::List<engine::Ref<engine::ClipPlayer>>::New()))
    if (light && light->IsAlive()) light->Owner().DestroyNow();
  if (_halfPortraitAnim) _halfPortraitAnim->SetTrigger("Hide");
  if (_backSAnim) _backSAnim->Play("Hide");
  if (_lurvikTools) {
    engine::Weak<WormView> self(this);
    // The portrait parts and the mask go 1 s later, once "Hide" has played. The view is held
    // weakly, because it may be destroyed in that second.
    _lurvikTools->DOLateExec(kOutroHideSeconds, [self] {
      auto view = self.Lock();
      if (!view) return;
      if (view->_halfPortraitAnim) view->_halfPortraitAnim->Owner().SetActive(false);
      if (view->_backSAnim) view->_backSAnim->Owner().SetActive(false);
      if (view->_levelPresenter) view->_levelPresenter->HideSkillMask();
    });
  }
  // Called without waiting for the delayed hiding above, so the finish signals are raised while
  // "Hide" is still playing.
  FinishCard();
}

}  // namespace Pelorin::Match3::Views
