/*
 * Places a weapon on the board in the stead of an ordinary item, lets it swallow all items of
 * drawn colours, and keeps it there after the card has finished. From then on the hub's signals
 * drive it: each continuation either pulls in another colour, shoots out special items, or, when
 * the moves or the time are used up, sends the weapon away and restores the item it replaced. The
 * weapon reference, two flags for the next step and the hub slots are the state shared between
 * these stages. Choices that affect the board use synchronised draws, while the shaking uses the
 * plain generator.
 */
#include "heroes/bomberman_view.h"

#include <algorithm>
#include <vector>

#include "battle/battle_records.h"
#include "battle/battle_stored_data.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/cover_views.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_presenter.h"
#include "board_view/items/element_item_views.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/ai/behaviour_graph.h"
#include "engine/platform/random.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "heroes/skill_steps.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Views {

using Pelorin::Tools::PLDebug;
using Tools::SignalBus;
using Types::ColorType;
using Types::ItemType;

namespace {

constexpr int kWeaponOrder = 161;     // above the dark cover
constexpr int kAttractedOrder = 162;  // above the weapon while they fly into it
constexpr float kCoverAlpha = 0.5f;
constexpr float kChosenShake = 0.08f;  // units round its place, for the chosen items
constexpr float kOtherShake = 0.01f;
constexpr int kPathResolution = 10;
const glm::vec3 kWeaponStart{5.0f, 7.0f, 0.0f};  // from the hero view
const glm::vec3 kWeaponHover{-2.5f, 7.0f, 0.0f};
const glm::vec3 kWeaponSettle{0.0f, -0.2f, 0.0f};
const glm::ivec2 kWeaponPathCells[] = {{1, 2}, {2, 5}};
// The spawned specials by their drawn number, RangeInclusive(2, 5).
constexpr ItemType kSpawnTypes[] = {ItemType::Bomb, ItemType::HRocket, ItemType::VRocket,
                                    ItemType::Lightning};
// Taken off the drawn number to index the table above: 2 gives the bomb, 5 the lightning.
constexpr int kFirstSpawnNumber = 2;
// Used while the later one-colour pull has not happened yet; every spawn after it uses the smaller
// count.
constexpr int kFirstSpawnCount = 3;
constexpr int kLaterSpawnCount = 2;
constexpr float kCellSpan = 1.52f;  // units between two cell centres

// Copies the list, with null becoming empty, so a routine can hold it across its waits and loop
// over it without a null test.
template <class T>
std::vector<T> ToVector(const engine::List<T>& list) {
  return list ? std::vector<T>(list.begin(), list.end()) : std::vector<T>{};
}

}  // namespace

// ---- The life cycle

void BombermanView::ResetFlags() {
  // These values set the order of the continuations. The card itself pulls two colours; the first
  // continuation then spawns three specials and clears this flag; the second, finding both flags
  // false, pulls one colour and sets both; each later one spawns two.
  _isSkillDoneAttractOnce = true;
  _isFirstAttractDone = false;
}

void BombermanView::FindParts() {
  PATCHABLE(FindParts);
  BaseSkillView::FindParts();
  FindPart(_blackCoverRender, "BlackCover");
  FindPart(_lightFXTemplate, "LightFXTemplate");
}

void BombermanView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
  HideBlackCover();
  ResetFlags();
  // The hub slot is static and outlives any one view, so a binding from before is dropped here.
  SignalBus::OnEndSkillBomberman.Clear();
}

void BombermanView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  Raise(SignalBus::OnPlayBattleRoleMusic, std::string("Music_Mechanical"));
  // IEExecuteCard takes the last entry of this list for the weapon's entry move, so none may
  // remain from an earlier use.
  _animTweeners.Clear();
  BaseSkillView::ExecuteCard();
  if (_blackCoverRender) {
    auto color = _blackCoverRender->GetColor();
    // Fades start from the current alpha, so the cover has to begin fully transparent.
    color.a = 0.0f;
    _blackCoverRender->SetColor(color);
  }
  // Must come before the assignment below, because it clears that very slot.
  RemoveAllListener();
  SignalBus::OnEndSkillBomberman.Assign(this, &BombermanView::OnEndSkill);
  ResetFlags();
  RunSkill(IEExecuteCard());
}

// Ends the card but not the weapon: neither _targetItem nor the hub slots are touched here, which
// lets the continuations go on.
void BombermanView::FinishCard() {
  PATCHABLE(FinishCard);
  _animTweeners.Clear();
  BaseSkillView::FinishCard();
}

void BombermanView::KillAnimTweeners() {
  ResetFlags();
  // The tweens are killed first, since clearing the list alone would leave them running.
  StopAllTweeners(_animTweeners);
  _animTweeners.Clear();
  RemoveAllListener();
}

void BombermanView::CancelCard() {
  PATCHABLE(CancelCard);
  KillAnimTweeners();
  BaseSkillView::CancelCard();
  // The weapon stays for the turn's end to restore, but nothing else of the use stays up:
  // the dark cover would darken the board for good, the shaken items would shake on.
  HideBlackCover();
  SettleBoardItems();
}

void BombermanView::QuitCard() {
  PATCHABLE(QuitCard);
  KillAnimTweeners();
  BaseSkillView::QuitCard();
  // The battle is over: nothing of the weapon may stay on the board or over it.
  HideBlackCover();
  SettleBoardItems();
  if (auto weapon = _targetItem) {
    // Emptied before the restore, so no later step can find the weapon and restore its item a
    // second time.
    _targetItem = nullptr;
    // Restoring reads the replaced item's data from the weapon, so it comes before the removal.
    // Unlike the normal way out, there is no flight and no wait.
    if (auto cell = weapon->Cell.Lock()) RestoreReplacedItem(weapon, cell);
    weapon->RemoveItem();
  }
}

void BombermanView::FinishAnim() {
  PATCHABLE(FinishAnim);
  HidePortrait();
  FinishCard();
}

// ---- Hub slots

void BombermanView::RemoveAllListener() {
  PATCHABLE(RemoveAllListener);
  // The first two slots are emptied whoever holds them; from the third, only this view's handler
  // is taken out.
  SignalBus::OnEndSkillBomberman.Clear();
  SignalBus::OnContinueSkill.Clear();
  SignalBus::OnDropNoneStateDone.Remove(this, &BombermanView::OnDropNoneMatched);
}

// Fires once for each subscription: it removes itself and opens the slot through which the next
// continuation is started.
void BombermanView::OnDropNoneMatched() {
  PATCHABLE(OnDropNoneMatched);
  SignalBus::OnDropNoneStateDone.Remove(this, &BombermanView::OnDropNoneMatched);
  SignalBus::OnContinueSkill.Assign(this, &BombermanView::ContinueSkill);
}

void BombermanView::AddDropNoneStateListener() {
  PATCHABLE(AddDropNoneStateListener);
  // Removing first keeps the subscription single; added twice, the handler would run twice for one
  // signal.
  SignalBus::OnDropNoneStateDone.Remove(this, &BombermanView::OnDropNoneMatched);
  SignalBus::OnDropNoneStateDone.Add(this, &BombermanView::OnDropNoneMatched);
}

void BombermanView::OnEndSkill(std::function<void()> callback) {
  // A strong reference keeps the view alive until the weapon's exit has called back.
  auto self = engine::Ref<BombermanView>(this);
  EndContinueSkill([self, callback](bool hadWeapon) {
    self->RemoveAllListener();
    PLDebug::Log(std::string("Bomberman -> Weapon:") + (hadWeapon ? "True" : "False"));
    // The caller's callback is used only when there was no weapon to take away. Otherwise the
    // restored item may form a match, so the board is sent on through OnNext instead.
    if (!hadWeapon) {
      if (callback) callback();
      return;
    }
    // The restored item goes straight to the match check.
    self->_levelPresenter->IsStraightCheckMatch = true;
    Raise(SignalBus::OnNext);
  });
}

// ---- Queries

bool BombermanView::CanBeBomberWeaponTarget(CellRef cell) {
  PATCHABLE(CanBeBomberWeaponTarget, cell);
  // Special and covered items qualify too, since RestoreReplacedItem can recreate type, colour,
  // cover and direction.
  return cell && cell->MatchItem && cell->MatchItem->ItemType != ItemType::Diamond;
}

// Searches the middle column from the bottom row upwards and takes the first cell that fits. A
// width of 9 gives column 4; an even width of 8 gives column 3, the left one of the middle pair.
// Null means the column holds no usable item.
BaseSkillView::CellRef BombermanView::GetWeaponTargetCell() {
  PATCHABLE(GetWeaponTargetCell);
  if (!_gridPresenter) return nullptr;
  const int x = (_gridPresenter->Width - 1) / 2;
  for (int y = _gridPresenter->Height - 1; y >= 0; --y)
    if (auto cell = _gridPresenter->GetCell(x, y); CanBeBomberWeaponTarget(cell)) return cell;
  return nullptr;
}

// Used both for what the weapon swallows and for where specials may appear, so covered items,
// specials and the two excluded colours are left alone by both.
bool BombermanView::IsAttractable(const CellRef& cell) {
  const auto& item = cell ? cell->MatchItem : nullptr;
  return item && !item->Cover && item->ItemType == ItemType::NormalColor &&
         item->ColorType != ColorType::Color1 && item->ColorType != ColorType::Color2;
}

// The count is a number of colours, not of cells. If 2 is asked for and the board shows three
// suitable colours, two of them are drawn and every attractable cell in either is returned. The
// colours are listed in the order the board scan meets them, so the draw matches only where the
// boards match.
BaseSkillView::CellList BombermanView::GetValidAttractCells(std::int32_t attractCount) {
  PATCHABLE(GetValidAttractCells, attractCount);
  std::vector<CellRef> candidates;
  std::vector<ColorType> colours;
  for (const auto& cell : _gridPresenter->ExistingCells) {
    if (!IsAttractable(cell)) continue;
    candidates.push_back(cell);
    // Each colour enters once, so a colour with many cells is no likelier to be drawn than a rare
    // one.
    if (std::ranges::find(colours, cell->MatchItem->ColorType) == colours.end())
      colours.push_back(cell->MatchItem->ColorType);
  }
  auto chosen = CellList::New();
  const auto drawn = _lurvikTools->GetSyncRandomItems(colours, attractCount);
  if (drawn.empty()) return chosen;
  for (const auto& cell : candidates)
    if (std::ranges::find(drawn, cell->MatchItem->ColorType) != drawn.end()) chosen.Add(cell);
  return chosen;
}

glm::vec3 BombermanView::GetBlackCoverSize() {
  PATCHABLE(GetBlackCoverSize);
  auto controller = _match3Controller.Lock();
  // Without a HUD the scale is 1. A board 9 by 9 then gives a width of 9 * 1.52 + 2 = 15.68 and a
  // height of 13.68.
  auto hud = controller ? controller->UIBattlePresenter : nullptr;
  // The HUD gives the board panel's scale; the board itself spans its cells.
  const glm::vec3 scale = hud ? hud->GetGridPanelSize() : glm::vec3(1.0f);
  const float width = _gridPresenter ? static_cast<float>(_gridPresenter->Width) * kCellSpan : 0.0f;
  const float height = _gridPresenter ? static_cast<float>(_gridPresenter->Height) * kCellSpan : 0.0f;
  return {width * scale.x + 2.0f, height * scale.y, 0.0f};
}

// ---- The dark cover

void BombermanView::HideBlackCover() {
  if (_blackCoverRender && _blackCoverRender->GetSceneObject())
    _blackCoverRender->GetSceneObject()->SetActive(false);
}

// Switches the cover on and fits it to the board but leaves its alpha alone; the callers decide
// whether it fades in or is already dark.
void BombermanView::PlaceBlackCover() {
  if (!_blackCoverRender || !_blackCoverRender->GetSceneObject()) return;
  auto object = _blackCoverRender->GetSceneObject();
  object->SetActive(true);
  if (_cellPresenter) object->GetTransform()->SetPosition(_cellPresenter->GetTransform()->Position());
  const auto size = GetBlackCoverSize();
  _blackCoverRender->SetSize({size.x, size.y});
}

float BombermanView::BlackCoverAlpha() const {
  // No renderer reads as fully transparent, so IESpawn treats the cover as down.
  return _blackCoverRender ? _blackCoverRender->GetColor().a : 0.0f;
}

// Starts from whatever alpha the cover has when the fade begins. A fade to zero also switches the
// object off at its end.
void BombermanView::FadeBlackCover(float alpha, float delay) {
  if (!_blackCoverRender) return;
  auto cover = _blackCoverRender;
  auto fade = engine::tweens::To([cover] { return cover->GetColor().a; },
                                 [cover](float a) {
                                   auto color = cover->GetColor();
                                   color.a = a;
                                   cover->SetColor(color);
                                 },
                                 alpha, _blackCoverFadeDuration);
  fade->SetTarget(*cover);
  fade->SetDelay(delay).SetEase(engine::Ease::OutQuad);
  if (alpha <= 0.0f) {
    auto self = engine::Weak<BombermanView>(this);
    fade->OnComplete([self] {
      if (auto view = self.Lock()) view->HideBlackCover();
    });
  }
}

engine::Routine BombermanView::ShowBlackCover() {
  PATCHABLE_ROUTINE(ShowBlackCover);
  PlaceBlackCover();
  FadeBlackCover(kCoverAlpha, 0.0f);
  // Waits for the fade's length by the clock, not for the tween, so the routine goes on even
  // without a cover renderer.
  co_await engine::WaitSeconds(_blackCoverFadeDuration);
}

// ---- Motion

void BombermanView::ShakeTsfm(engine::Ref<ItemView> item, float offsetX, float offsetY) {
  PATCHABLE(ShakeTsfm, item, offsetX, offsetY);
  if (!HasSceneObject(item)) return;
  // The item's present position is the centre of the shake, and the last point of the list.
  const glm::vec3 p = item->transform->Position();
  std::vector<glm::vec3> points = {p - glm::vec3(0, offsetY, 0), p + glm::vec3(offsetX, 0, 0),
                                   p + glm::vec3(0, offsetY, 0), p - glm::vec3(offsetX, 0, 0), p};
  // A random start and lap time keep the items from shaking in step. This is for show only, so the
  // draws need not match between clients.
  const int start = engine::Random::Range(0, static_cast<int>(points.size()));
  const float lap = engine::Random::Range(0.1f, 0.2f);
  const glm::vec3 first = points[static_cast<std::size_t>(start)];
  // One lap runs from the start point round the other four and back to it.
  std::rotate(points.begin(), points.begin() + (start + 1) % static_cast<int>(points.size()), points.end());
  auto t = item->transform;
  // Moves to the start point first so the loop begins without a jump. With start 2 the points are
  // reordered to 3, 4, 0, 1, 2, and the lap ends where it began.
  engine::tweens::Move(t, first, 0.1f)->OnComplete([t, points, lap] {
    if (!t || !t->GetSceneObject()) return;
    auto loop = engine::tweens::Path(t, points, lap, engine::PathType::CatmullRom, kPathResolution);
    // The loop has no end of its own; FlyTsfm kills it for the chosen items, and the end of the
    // attraction does so for the rest.
    loop->SetEase(engine::Ease::Linear).SetLoops(-1);
  });
}

void BombermanView::FlyTsfm(engine::Ref<ItemView> item, glm::vec3 destination, float duration,
                            Action onComplete) {
  PATCHABLE(FlyTsfm, item, destination, duration, onComplete);
  // The callback is never called for such an item, so a caller that counts landings must leave it
  // out of the count.
  if (!HasSceneObject(item)) return;
  auto t = item->transform;
  // Stops the shaking, which would otherwise fight with the flight over the same position.
  engine::TweenEngine::Main().KillTarget(*t);
  engine::tweens::Move(t, destination, duration)->SetEase(engine::Ease::InQuad);
  // Shrinks only after the flight is over, so the callback comes 0.1 seconds later than the given
  // duration.
  engine::tweens::Scale(t, 0.0f, 0.1f)
      ->SetDelay(duration)
      .SetEase(engine::Ease::InQuad)
      .OnComplete(onComplete);
}

// ---- The use

engine::Routine BombermanView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  PLDebug::Log("Bomberman Start");
  ResetFlags();
  _levelPresenter->ShowSkillMask();
  co_await IEShowPortraitAnim();
  co_await engine::WaitSeconds(1.5);
  Raise(SignalBus::OnPlayAudio, std::string("Skill_Mechanical1"));
  const float D = _weaponMoveToDuration;
  // A weapon left from an earlier use is used again: no entry and no flight, just a new pull after
  // half the move time.
  if (_targetItem) {
    RunSkill(IEAttractCells(0.5f * D, 2));
    co_return;
  }
  auto cell = GetWeaponTargetCell();
  if (!cell) {
    // No item to stand in for in the middle column: nothing to pull, the skill just ends.
    PLDebug::LogWarning("Bomberman No Weapon");
    FinishAnim();
    co_return;
  }
  // Kept now, because the cell's item is the weapon once PlaceWeapon has run.
  auto replaced = cell->MatchItem;
  PlaceWeapon(cell);
  auto entry = _animTweeners.Count() ? _animTweeners[_animTweeners.Count() - 1] : nullptr;
  // An entry that was killed is no longer active, which also ends the wait; testing completion
  // alone could hang here.
  co_await engine::WaitUntil([entry] { return !entry || entry->IsComplete() || !entry->IsActive(); });
  co_await engine::WaitSeconds(0.15);

  // Read again after the waits, during which the weapon may have been taken away.
  auto weapon = _targetItem;
  if (!HasSceneObject(weapon)) {
    FinishAnim();
    co_return;
  }
  auto t = weapon->transform;
  engine::tweens::Scale(t, glm::vec3(0.75f, 0.75f, 1.0f), 0.9f * D)
      ->SetDelay(0.1f * D)
      .SetEase(engine::Ease::OutQuad);
  // The tilt takes the first fifth of the flight and the turn back the remaining four, so
  // rotation, scale and flight all end together at D.
  engine::tweens::Rotate(t, glm::vec3(0, 0, -30.0f), 0.2f * D)->SetEase(engine::Ease::OutQuad);
  engine::tweens::Rotate(t, glm::vec3(0.0f), 0.8f * D)->SetDelay(0.2f * D).SetEase(engine::Ease::OutQuad);
  std::vector<glm::vec3> path;
  for (auto p : kWeaponPathCells)  // a board without these cells flies straight to the weapon cell
    if (auto c = _gridPresenter->GetCell(p.x, p.y)) path.push_back(c->Position());
  path.push_back(cell->Position());
  const glm::vec3 landing = cell->Position() + kWeaponSettle;
  auto flight = engine::tweens::Path(t, path, D, engine::PathType::CatmullRom, kPathResolution);
  flight->SetEase(_weaponMoveToEase).OnComplete([t, landing] {
    if (t && t->GetSceneObject()) engine::tweens::Move(t, landing, 0.2f)->SetEase(engine::Ease::OutQuad);
  });
  // Registered so that a cancel or quit can stop the flight.
  _animTweeners.Add(flight);
  // The replaced item stays visible until the weapon has almost arrived. Its data was handed to
  // the weapon in PlaceWeapon, so removing it does not prevent the later restore.
  _lurvikTools->DOLateExec(0.95f * D, [replaced] {
    if (replaced) replaced->RemoveItem();
  });
  // Started without waiting for the flight; its own delay lines the pull up with the landing.
  RunSkill(IEAttractCells(0.95f * D, 2));
}

void BombermanView::PlaceWeapon(const CellRef& cell) {
  auto replaced = cell->MatchItem;
  auto made = _itemPresenter->CreateItem(cell, ItemType::Bomberman, ColorType::None, Types::CoverType::None,
                                         Types::Direction::None);
  _targetItem = engine::RefCast<BombermanItemView>(made);
  if (!_targetItem) return;
  // Records the replaced item on the weapon, which is where RestoreReplacedItem later reads it
  // from.
  _targetItem->SetOneTurn(replaced);
  _targetItem->SetOrder(kWeaponOrder);
  if (!HasSceneObject(_targetItem)) return;
  const glm::vec3 here = GetTransform()->Position();
  _targetItem->transform->SetPosition(here + kWeaponStart);
  Raise(SignalBus::OnPlayAudio, std::string("Skill_Mechanical2"));
  auto entry = engine::tweens::Move(_targetItem->transform, here + kWeaponHover, _weaponInDuration);
  entry->SetEase(_weaponInEase);
  // Has to be the last entry added, since IEExecuteCard waits on the end of the list.
  _animTweeners.Add(entry);
}

engine::Routine BombermanView::IEAttractCells(float delay, std::int32_t selectCount) {
  PATCHABLE_ROUTINE(IEAttractCells, delay, selectCount);
  co_await IERealAttractCells(delay, selectCount);
  co_await engine::WaitSeconds(0.25);
  // Bound before the card finishes, so a continuation raised as a result of finishing already
  // finds its handler.
  SignalBus::OnContinueSkill.Assign(this, &BombermanView::ContinueSkill);
  FinishAnim();
}

engine::Routine BombermanView::IERealAttractCells(float delay, std::int32_t selectCount) {
  PATCHABLE_ROUTINE(IERealAttractCells, delay, selectCount);
  // Drawn before the first wait, so the synchronised draw is made at the start of the pull and not
  // at some point during its animation.
  auto chosen = ToVector(GetValidAttractCells(selectCount));
  auto weapon = _targetItem;
  // With nothing to pull, the cover and the weapon's animation still play, but no cell changes and
  // the given delay is not used.
  if (chosen.empty()) {
    co_await engine::WaitSeconds(0.2);
    co_await ShowBlackCover();
    if (weapon) weapon->SetTrigger("Attract");
    co_await engine::WaitSeconds(0.7);
    co_return;
  }
  co_await engine::WaitSeconds(delay);
  for (const auto& cell : chosen)
    if (cell->MatchItem) cell->MatchItem->SetOrder(kAttractedOrder);
  co_await ShowBlackCover();
  if (weapon) weapon->SetTrigger("Attract");
  co_await engine::WaitSeconds(0.7);

  const auto isChosen = [&chosen](const CellRef& c) { return std::ranges::find(chosen, c) != chosen.end(); };
  // The weapon sits in a cell of the board as well, so it has to be left out of the shaking.
  for (const auto& cell : _gridPresenter->ExistingCells)
    if (cell->MatchItem && cell->MatchItem != weapon)
      ShakeTsfm(cell->MatchItem, isChosen(cell) ? kChosenShake : kOtherShake,
                isChosen(cell) ? kChosenShake : kOtherShake);
  co_await engine::WaitSeconds(_attractCellShakeDuration);

  Raise(SignalBus::OnPlayAudio, std::string("Skill_Mechanical3"));
  // Shared with the landing callbacks, which each add one; the wait below compares it with the
  // number of flights started.
  auto landed = std::make_shared<int>(0);
  // Every item flies to this one point, read before the first departure.
  const glm::vec3 mouth = weapon ? weapon->Position() : glm::vec3(0.0f);
  int flying = 0;
  for (std::size_t i = chosen.size(); i-- > 0;) {
    auto item = chosen[i]->MatchItem;
    // Only items that can fly are counted. Counting one without a scene object would keep the wait
    // below from ever ending.
    if (HasSceneObject(item)) {
      ++flying;
      FlyTsfm(item, mouth, _attractDuration, [item, landed] {
        item->PlayAnim("PreExplode");
        item->PlayAnim("Explode");
        ++*landed;
      });
    }
    co_await engine::WaitSeconds(_attractInterval);
  }
  co_await engine::WaitUntil([landed, flying] { return *landed >= flying; });
  co_await engine::WaitSeconds(0.1);

  // The multipliers are applied before the signal goes out, while the item is still in its cell,
  // so a listener finds the final value there.
  for (const auto& cell : chosen) {
    if (auto item = cell->MatchItem) {
      item->Multiple *= Utilities::Match3Util::GetModeCellMultiple(cell);
      item->Multiple *= Utilities::Match3Util::GetModeItemMultiple(item);
    }
    Raise(SignalBus::OnExplodeCell, cell);
  }
  co_await engine::WaitSeconds(0.2);
  for (const auto& cell : chosen) {
    if (auto item = cell->MatchItem) item->RemoveItem();
    // The cell must be left empty, or it would go on pointing at a removed item.
    cell->MatchItem = nullptr;
  }
  // Ends the endless shaking of the items that stayed. The weapon never shook and is skipped.
  for (const auto& cell : _gridPresenter->ExistingCells)
    if (HasSceneObject(cell->MatchItem) && cell->MatchItem != weapon)
      engine::TweenEngine::Main().KillTarget(*cell->MatchItem->transform, true);
}

// ---- Continuations

void BombermanView::ContinueSkill() {
  PATCHABLE(ContinueSkill);
  Raise(SignalBus::OnPauseTime);
  // One binding allows one continuation; the slot stays empty until a later step binds it again.
  SignalBus::OnContinueSkill.Clear();
  SignalBus::OnDropNoneStateDone.Remove(this, &BombermanView::OnDropNoneMatched);
  RunSkill(IEContinueSkill());
}

// Decides what follows a finished move: leaving, undoing an unmatched swap, a pull or a spawn. The
// way out is tested first, so a player without steps or time gets no further effect. Apart from
// that case, each way through ends by raising OnFinish.
engine::Routine BombermanView::IEContinueSkill() {
  PATCHABLE_ROUTINE(IEContinueSkill);
  auto mover =
      _netService && _netService->IsSelfTurn() ? Datas::BattleInfo::UserInfo : Datas::BattleInfo::OpInfo;
  if ((mover && mover->Step < 1) || _levelPresenter->IsTimeup) {
    EndContinueSkill([](bool) { Raise(SignalBus::OnFinish); });
    co_return;
  }
  auto controller = _match3Controller.Lock();
  const bool afterUnmatched = controller && controller->FsmOwner &&
                              controller->FsmOwner->PreviousStateName(true) == "NoneMatchedState";
  // A swap without a match counts as a miss and is put back. The flags stay as they are, so the
  // pull or spawn that was due is not lost but waits for the next continuation.
  if (afterUnmatched && !_levelPresenter->IsExChange) {
    if (_levelPresenter->BattleStoredData) ++_levelPresenter->BattleStoredData->MissCount;
    auto self = engine::Ref<BombermanView>(this);
    _cellPresenter->OnlyRecoverSwapCells([self] {
      self->AddDropNoneStateListener();
      Raise(SignalBus::OnFinish);
    });
    co_return;
  }
  // After an unmatched swap that was an exchange, neither effect runs; only the listener is
  // renewed.
  if (!afterUnmatched) {
    if (_isSkillDoneAttractOnce || _isFirstAttractDone) {
      co_await IESpawn();
    } else {
      // Both set before the pull, which makes this branch run once per use.
      _isSkillDoneAttractOnce = _isFirstAttractDone = true;
      co_await IERealAttractCells(0.25f, 1);
      co_await engine::WaitSeconds(0.25);
      // After a pull the next continuation is bound directly, without waiting for the drop signal.
      SignalBus::OnContinueSkill.Assign(this, &BombermanView::ContinueSkill);
    }
  }
  AddDropNoneStateListener();
  Raise(SignalBus::OnFinish);
}

engine::Routine BombermanView::IESpawn() {
  // Cleared even if no cell turns out to be free, so the planned order moves on regardless.
  _isSkillDoneAttractOnce = false;
  std::vector<CellRef> candidates;
  for (const auto& cell : _gridPresenter->ExistingCells)
    if (IsAttractable(cell)) candidates.push_back(cell);
  auto weapon = _targetItem;
  if (candidates.empty()) {
    if (weapon) weapon->SetTrigger("Idle");
    co_await engine::WaitSeconds(0.1);
    // Nothing will be shot out, so the cover from the pull is switched off without a fade.
    HideBlackCover();
    co_return;
  }
  // A pull leaves the cover dark, so a spawn right after it skips the fade-in; after a spawn the
  // cover is down and has to come up again.
  const bool coverUp = BlackCoverAlpha() >= kCoverAlpha;
  PlaceBlackCover();
  if (coverUp) {
    if (weapon) weapon->SetTrigger("Rotate");
    co_await engine::WaitSeconds(0.8);
  } else {
    if (_blackCoverRender) {
      auto color = _blackCoverRender->GetColor();
      color.a = 0.0f;
      _blackCoverRender->SetColor(color);
    }
    FadeBlackCover(kCoverAlpha, 0.0f);
    _lurvikTools->DOLateExec(_blackCoverFadeDuration, [weapon] {
      if (weapon) weapon->SetTrigger("Rotate");
    });
    // Both branches give the weapon's turn 0.8 seconds; this one adds the fade that precedes it.
    co_await engine::WaitSeconds(_blackCoverFadeDuration + 0.8f);
  }
  Raise(SignalBus::OnPlayAudio, std::string("Skill_Mechanical4"));
  const float F = _flyDuration;
  // Only the start is delayed, by one flight time; the cover then fades while the specials are
  // still on their way or settling.
  FadeBlackCover(0.0f, F);

  // Every cell is drawn before the first kind, so both clients make the same draws in the same order.
  const int count = _isFirstAttractDone ? kLaterSpawnCount : kFirstSpawnCount;
  // The loops below go by the number of cells actually returned, not by the number asked for.
  const auto cells = _lurvikTools->GetSyncRandomItems(candidates, count);
  std::vector<ItemType> kinds;
  for (std::size_t i = 0; i < cells.size(); ++i)
    kinds.push_back(kSpawnTypes[Tools::RandomTool::RangeInclusive(2, 5) - kFirstSpawnNumber]);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SpawnSpecial(cells[i], kinds[i]);
    co_await engine::WaitSeconds(_flyInterval);
  }
  // Gives the last special its full flight before the routine ends and the move is finished.
  co_await engine::WaitSeconds(F);
  co_await engine::WaitSeconds(0.1);
  HideBlackCover();
}

void BombermanView::SpawnSpecial(const CellRef& cell, ItemType type) {
  auto replaced = cell->MatchItem;
  if (!replaced) return;
  // Flights start at the weapon; without one, the special begins at its own cell.
  const glm::vec3 mouth = _targetItem ? _targetItem->Position() : cell->Position();
  // The special takes over the colour of the item it replaces.
  auto made = _itemPresenter->CreateItem(cell, type, replaced->ColorType, Types::CoverType::None,
                                         Types::Direction::None);
  made->SetOrderFront();
  made->SetOneTurn(replaced);
  made->PlayAnim("Idle");
  if (!HasSceneObject(made)) return;
  auto t = made->transform;
  t->SetPosition(mouth);
  engine::Ref<engine::SceneObject> light;
  if (_lightFXTemplate) {
    light = engine::SceneObject::Instantiate(_lightFXTemplate, t);
    light->GetTransform()->SetPosition(mouth);
    // Stays dark during the flight and is switched on at the landing.
    light->SetActive(false);
    auto parts = engine::List<engine::Ref<engine::Transform>>::New();
    parts.Add(light->GetTransform());
    made->CreateExternal(parts);
  }
  const float F = _flyDuration;
  t->SetLocalScale({_flyItemStartScale, _flyItemStartScale, 1.0f});
  auto grow = engine::tweens::Scale(t, 1.5f, 0.7f * F);
  grow->SetEase(engine::Ease::OutQuart);
  // The flight aims slightly above the cell; the landing callback then sets the item exactly on
  // its place.
  const glm::vec3 destination = cell->Position() + glm::vec3(0.0f, 0.1f, 0.0f);
  const glm::vec3 home = cell->Position();
  auto flight = engine::tweens::Path(t, {(mouth + destination) * 0.5f, destination}, F,
                                     engine::PathType::CatmullRom, kPathResolution);
  flight->SetEase(engine::Ease::InQuad);
  flight->OnWaypoint([t, grow, F](int index) {
    if (index != 1 || !t || !t->GetSceneObject()) return;
    // The growth is killed first, because both tweens drive the same scale.
    grow->Kill();
    engine::tweens::Scale(t, 1.0f, 0.5f * F)->SetEase(engine::Ease::Linear);
  });
  auto tools = _lurvikTools;
  flight->OnComplete([made, light, home, tools] {
    if (light) light->SetActive(true);
    if (!HasSceneObject(made)) return;
    made->transform->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    made->transform->SetPosition(home);
    // The special is kept in front for one more second after landing, then drawn in the normal
    // order.
    tools->DOLateExec(1.0f, [made] {
      if (HasSceneObject(made)) made->SetOrderDefault();
    });
  });
  // The old item starts hiding halfway through the flight and is removed a second later, so the
  // cell does not look empty before the special arrives.
  _lurvikTools->DOLateExec(0.5f * F, [replaced, tools] {
    replaced->PlayAnim("LionHide");
    tools->DOLateExec(1.0f, [replaced] { replaced->RemoveItem(); });
  });
}

// ---- Leaving

void BombermanView::EndContinueSkill(Completion onComplete) {
  PATCHABLE(EndContinueSkill, onComplete);
  // Unbound before the exit begins, so no continuation can start while the weapon is leaving.
  RemoveAllListener();
  RunSkill(IEEndContinueSkill(std::move(onComplete)));
}

engine::Routine BombermanView::IEEndContinueSkill(Completion onComplete) {
  PATCHABLE_ROUTINE(IEEndContinueSkill, onComplete);
  RemoveAllListener();
  auto weapon = _targetItem;
  // Taken out of the member at once: a second call finds no weapon and reports false instead of
  // restoring twice.
  _targetItem = nullptr;
  HideBlackCover();
  auto cell = weapon ? weapon->Cell.Lock() : nullptr;
  // Without a weapon, or with one that no longer has a cell, there is nothing to restore and the
  // callback comes without a wait.
  if (!cell) {
    PLDebug::Log("Bomberman No Weapon");
    if (onComplete) onComplete(false);
    co_return;
  }
  PLDebug::Log("Bomberman Weapon Destroy");
  // The cell gets its item back before the weapon flies, so the board is complete during the exit.
  RestoreReplacedItem(weapon, cell);
  FlyWeaponOff(weapon, cell);
  // The game goes on after 80 percent of the flight; the weapon removes itself when the rest is
  // done.
  co_await engine::WaitSeconds(0.8f * _weaponMoveOutDuration);
  if (onComplete) onComplete(true);
}

void BombermanView::RestoreReplacedItem(const engine::Ref<BombermanItemView>& weapon, const CellRef& cell) {
  // All five values are copied out before ResetOneTurn, after which the weapon can no longer be
  // relied on to hold them.
  const auto type = weapon->PreItemType;
  const auto color = weapon->PreColorType;
  const auto cover = weapon->PreCoverType;
  const auto direction = weapon->PreDirection;
  const auto score = weapon->PreScore;
  weapon->ResetOneTurn();
  auto restored = _itemPresenter->CreateItem(cell, type, color, cover, direction);
  if (!restored) return;
  // An arrow plays its own state instead of the creation animation, and after a shorter delay.
  if (type == ItemType::Arrow) {
    _lurvikTools->DOLateExec(0.1f, [restored] {
      if (auto arrow = dynamic_cast<ArrowItemView*>(restored.Get())) arrow->Play("Default");
    });
    return;
  }
  // The creation call takes no score, so a crystal's has to be set separately or it would be lost.
  if (type == ItemType::Crystal)
    if (auto crystal = dynamic_cast<CrystalItemView*>(restored.Get())) crystal->SetScore(score);
  _lurvikTools->DOLateExec(0.25f, [restored] { restored->PlayAnim("Create"); });
}

void BombermanView::FlyWeaponOff(const engine::Ref<BombermanItemView>& weapon, const CellRef& cell) {
  if (!HasSceneObject(weapon)) return;
  auto t = weapon->transform;
  const glm::vec3 at = cell->Position();
  // Always ends past the right edge. On a board 9 wide with the weapon in column 4 this is 6 *
  // 1.52 = 9.12 units, two cells beyond the last column.
  const float beyond = static_cast<float>(_gridPresenter->Width - cell->X + 1) * kCellSpan;
  const float out = _weaponMoveOutDuration;
  auto flight =
      engine::tweens::Path(t, {at + glm::vec3(0.0f, 1.44f, 0.0f), at + glm::vec3(beyond, kCellSpan, 0.0f)},
                           out, engine::PathType::CatmullRom, kPathResolution);
  // The callback holds the weapon itself, since _targetItem has been emptied by now.
  flight->SetEase(_weaponMoveOutEase).OnComplete([weapon] { weapon->RemoveItem(); });
  engine::tweens::Rotate(t, glm::vec3(0.0f, 0.0f, -20.0f), 0.25f * out)
      ->SetDelay(0.125f * out)
      .SetEase(engine::Ease::OutQuad);
}

}  // namespace Pelorin::Match3::Views
