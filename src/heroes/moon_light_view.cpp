/*
 * Plays a skill that outlasts its own card: light arrows explode random diagonals, items of one
 * colour are turned into the other, and later arrivals of that colour are marked and turned as
 * well. Control leaves the view between these phases. It puts its next handler in OnContinueSkill,
 * raises OnFinish or OnNext, and resumes when that handler is called. The swap count and the
 * signal subscriptions carry the effect from one resume to the next, and OnRoundOrTurnChange ends
 * it by dropping them. Lights and markers hang on the items themselves, where recolouring and
 * teardown find them.
 */
#include "heroes/moon_light_view.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/battle_stored_data.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_presenter.h"
#include "board_view/item_view.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/ai/behaviour_graph.h"
#include "engine/anim/clip_player.h"
#include "engine/core/sort.h"
#include "engine/platform/random.h"
#include "engine/script/patch.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_engine.h"
#include "engine/tween/tweens.h"
#include "heroes/skill_steps.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;
using Types::ColorType;
using Types::Direction;
using Types::ItemType;

namespace {
constexpr float kLightOffDelay = 0.2f;  ///< seconds between a light's "Off" and its end
constexpr float kCountDelay = 0.2f;     ///< seconds after an arrow before it counts as shown
constexpr int kLightOrder = 50;
constexpr float kDegrees = 3.14159265358979f / 180.0f;

// A type not listed here is left alone by both recolouring phases. Recolour passes the old type
// on, so a Bomb comes back as a Bomb in the new colour.
bool IsRecolourable(ItemType type) {
  switch (type) {
    case ItemType::NormalColor:
    case ItemType::Bomb:
    case ItemType::HRocket:
    case ItemType::VRocket:
    case ItemType::Lightning: return true;
    default: return false;
  }
}

// The field is cleared even when the object is already dead, because a null FXParticleLight is how
// the rest of the code knows that an item has no marker.
void DestroyMarker(const engine::Ref<ItemView>& item) {
  if (!item) return;
  if (item->FXParticleLight && item->FXParticleLight->IsAlive()) item->FXParticleLight->DestroyNow();
  item->FXParticleLight = nullptr;
}
}  // namespace

// ---- The marker

void MoonLightItemEffect::Awake() {
  // Fills only a field that is still unset, from the child of that name. A missing child leaves it
  // null, and ChangeOrder skips it.
  const auto find = [this](engine::Ref<engine::ParticleSystem>& field, std::string_view name) {
    if (field) return;
    if (auto part = Owner().GetTransform()->Find(name))
      field = part->Owner().GetComponent<engine::ParticleSystem>();
  };
  find(_circleParticle, "Circle");
  find(_smokeParticle, "Smoke");
  find(_starParticle, "Star");
}

void MoonLightItemEffect::ChangeOrder(std::string itemOrderName, std::int32_t itemOrder) {
  PATCHABLE(ChangeOrder, itemOrderName, itemOrder);
  // Puts the item between its own particles: for an item at order 10, the circle and smoke draw at
  // 9 and the star at 11.
  const std::pair<engine::Ref<engine::ParticleSystem>, int> parts[] = {
      {_circleParticle, itemOrder - 1}, {_smokeParticle, itemOrder - 1}, {_starParticle, itemOrder + 1}};
  for (const auto& [system, order] : parts) {
    if (!system) continue;
    system->SetSortingLayerName(itemOrderName);
    system->SetSortingOrder(order);
  }
  // A second pass, so that no system starts before all of them have their layer and order. Direct
  // children are started one by one; deeper ones are not visited.
  for (const auto& [system, order] : parts) {
    if (!system) continue;
    system->Play();
    const auto root = system->Owner().GetTransform();
    for (int i = 0; i < root->ChildCount(); ++i)
      if (auto child = root->GetChild(i)->Owner().GetComponent<engine::ParticleSystem>()) child->Play();
  }
}

// ---- The life cycle

void MoonLightView::FindParts() {
  PATCHABLE(FindParts);
  BaseSkillView::FindParts();
  FindPart(_fixedLightPoint, "FixedLightPoint");
  FindPart(_arrowLightLeftTemplate, "ArrowLightLeftTemplate");
  FindPart(_arrowLightRightTemplate, "ArrowLightRightTemplate");
  FindPart(_flyFXTemplate, "FlyFXTemplate");
  FindPart(_itemChangeColorEffect1, "ItemChangeColorEffect1");
  FindPart(_itemChangeColorEffect2, "ItemChangeColorEffect2");
}

void MoonLightView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
  ShowFixedPoint(false);
  // These two are patterns for Mark to copy, so they stay hidden and each copy is switched on by
  // itself.
  for (const auto& marker : {_itemChangeColorEffect1, _itemChangeColorEffect2})
    if (marker) marker->Owner().SetActive(false);
}

void MoonLightView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BaseSkillView::ExecuteCard();
  PlaySkillAudio("Music_Moonlight", "");
  // Drops what an earlier use may have left subscribed. Without it OnSwapCellSuccess could be
  // attached twice and count one swap as two.
  OnRoundOrTurnChange();
  _playerSwapCount = 0;
  ShowFixedPoint(false);
  SignalBus::OnSwipeSuccess.Add(this, &MoonLightView::OnSwapCellSuccess);
  RunSkill(IEExecuteCard());
}

void MoonLightView::FinishCard() {
  PATCHABLE(FinishCard);
  // The base version is not called, here or below: the card is over but its effect goes on, so the
  // subscriptions made in OnExplosionDone stay. After a quit or cancel nothing is raised and
  // nothing is armed again.
  if (IsQuit || IsCancelled) return;
  if (_levelPresenter)
    _levelPresenter->FadeHideMaskThenResetRole(_startDarkDuration, _role ? _role->Skeleton() : nullptr);
  Raise(SignalBus::OnHigherMusic);
  Raise(SignalBus::OnSkillFinish);
  // While IsExChange stays true, ContinueSkillExtra doesn't take an unmatched board for a failed
  // move to be undone.
  if (_levelPresenter) _levelPresenter->IsStraightCheckMatch = _levelPresenter->IsExChange = true;
  // Set before OnNext is raised, so the handler is in place however soon the battle asks to
  // continue.
  SignalBus::OnContinueSkill.Assign(this, &MoonLightView::ContinueSkillExtra);
  Raise(SignalBus::OnNext);
  SetIsSkillActivating(false);
  Raise(SignalBus::OnRoleSkillEnergyRenew, std::function<void()>{});
  RaiseContinueTime();
}

void MoonLightView::CancelCard() {
  PATCHABLE(CancelCard);
  BaseSkillView::CancelCard();
  Teardown();
}

void MoonLightView::QuitCard() {
  PATCHABLE(QuitCard);
  BaseSkillView::QuitCard();
  // Has to come before Teardown: a recolouring still waiting could otherwise subscribe again or
  // light new items after the clean-up.
  engine::StopAllRoutines(*this);
  Teardown();
}

void MoonLightView::Teardown() {
  // Takes the markers off as well as the subscriptions, so only the highlight lights are left for
  // the loop below.
  OnRoundOrTurnChange();
  _playerSwapCount = 0;
  ShowFixedPoint(false);
  // Lights of a recolouring cut short go with it, and the items it was growing settle.
  if (_gridPresenter)
    for (const auto& cell : _gridPresenter->ExistingCells)
      if (auto item = cell->MatchItem; item && item->FXCommonLight) {
        if (item->FXCommonLight->IsAlive()) item->FXCommonLight->DestroyNow();
        item->FXCommonLight = nullptr;
      }
  SettleBoardItems();
}

void MoonLightView::ShowFixedPoint(bool shown) {
  if (_fixedLightPoint && _fixedLightPoint->IsAlive()) _fixedLightPoint->SetActive(shown);
}

// ---- Hub handlers

void MoonLightView::OnSwapCellSuccess() {
  PATCHABLE(OnSwapCellSuccess);
  // Tested before counting. If MaxSwapCount were 3, swaps one to three would raise the count from
  // 0 to 3 and the fourth would end the effect.
  if (_playerSwapCount >= MaxSwapCount) OnRoundOrTurnChange();
  ++_playerSwapCount;
}

void MoonLightView::OnDropNoneMatched() {
  PATCHABLE(OnDropNoneMatched);
  // Works once per arming; ContinueSkillExtra subscribes it again each time it runs.
  SignalBus::OnDropNoneStateDone.Remove(this, &MoonLightView::OnDropNoneMatched);
  // With swaps left the effect waits for the next continuation and the markers stay. Once they are
  // used up, nothing is armed and the markers go.
  if (_playerSwapCount < MaxSwapCount) {
    SignalBus::OnContinueSkill.Assign(this, &MoonLightView::ContinueSkillExtra);
    return;
  }
  RemoveMarkers();
}

void MoonLightView::OnPreItemInited(engine::Ref<ItemView> item) {
  PATCHABLE(OnPreItemInited, item);
  // Stricter than FindAllNormalColorItem, which also accepts bombs, rockets and lightning; those
  // get their marker later, in the extra recolouring. The last test keeps an item from carrying
  // two markers.
  if (!HasSceneObject(item) || item->ColorType != GetSelectColor() || item->Cover ||
      item->ItemType != ItemType::NormalColor || item->FXParticleLight)
    return;
  // Hung under the item itself, so the marker follows it as it drops.
  Mark(item, item->transform, item->Position());
}

// Serves as the general end of the effect, not just as a signal handler: a new use, a cancel, a
// quit and a swap beyond the limit come here too. It can run before anything was subscribed, so it
// relies on Remove accepting a handler that isn't there. The swap count is left for the caller to
// reset.
void MoonLightView::OnRoundOrTurnChange() {
  PATCHABLE(OnRoundOrTurnChange);
  SignalBus::OnSwipeSuccess.Remove(this, &MoonLightView::OnSwapCellSuccess);
  SignalBus::OnContinueSkill.Clear();
  SignalBus::OnRoundChange.Remove(this, &MoonLightView::OnRoundOrTurnChange);
  SignalBus::OnTurnChange.Remove(this, &MoonLightView::OnRoundOrTurnChange);
  SignalBus::OnDropNoneStateDone.Remove(this, &MoonLightView::OnDropNoneMatched);
  SignalBus::OnPreItemInited.Remove(this, &MoonLightView::OnPreItemInited);
  RemoveMarkers();
}

void MoonLightView::RemoveMarkers() {
  if (!_gridPresenter) return;
  for (const auto& cell : _gridPresenter->ExistingCells) DestroyMarker(cell->MatchItem);
}

// ---- Colours and cells

ColorType MoonLightView::GetSelectColor() {
  PATCHABLE(GetSelectColor);
  // True on both clients at once: the leader in its own turn compares true with true, and the
  // other client at that moment compares false with false. Both therefore pick the same colour.
  // Without a net service the answer is Color1.
  const bool leadersTurn = _netService && _netService->IsLeader() == _netService->IsSelfTurn();
  return leadersTurn ? ColorType::Color2 : ColorType::Color1;
}

ColorType MoonLightView::GetTargetColor() {
  PATCHABLE(GetTargetColor);
  // Derived from GetSelectColor so that the two can never be equal.
  return GetSelectColor() == ColorType::Color2 ? ColorType::Color1 : ColorType::Color2;
}

engine::Ref<MoonLightItemEffect> MoonLightView::GetSelectColorItemEffect() {
  PATCHABLE(GetSelectColorItemEffect);
  // Depends on whose turn it is locally, not on the leader, so the two clients show different
  // markers for the same items.
  return _netService && _netService->IsSelfTurn() ? _itemChangeColorEffect2 : _itemChangeColorEffect1;
}

BaseSkillView::CellList MoonLightView::FindAllNormalColorItem(ColorType color) {
  PATCHABLE(FindAllNormalColorItem, color);
  return BoardCellsWhere([color](const CellRef& cell) {
    const auto& item = cell->MatchItem;
    return item && item->ColorType == color && !item->Cover && IsRecolourable(item->ItemType);
  });
}

// Goes one row on and one column sideways per step: LeftDown from (6,0) gives (6,0), (5,1), (4,2)
// and so on, and a direction other than LeftDown goes right. The line ends at the first null cell,
// so a gap in the board cuts it short. A null start gives an empty list.
BaseSkillView::CellList MoonLightView::GetSlantCellViews(CellRef startCell, Direction slantDir) {
  PATCHABLE(GetSlantCellViews, startCell, slantDir);
  auto line = CellList::New();
  const int dx = slantDir == Direction::LeftDown ? -1 : 1;
  for (auto cell = startCell; cell && _gridPresenter;
       cell = _gridPresenter->GetCell(cell->X + dx, cell->Y + 1))
    line.Add(cell);
  return line;
}

std::vector<BaseSkillView::CellList> MoonLightView::GetRightTopToLeftBottomCellViews(std::int32_t startIdx,
                                                                                     Direction direction) {
  (void)direction;  // the lines always run down to the left from the top and right edges
  std::vector<CellList> lines;
  if (!_gridPresenter) return lines;
  const int w = _gridPresenter->Width, h = _gridPresenter->Height;
  const auto take = [&](int x, int y) {
    auto line = GetSlantCellViews(_gridPresenter->GetCell(x, y), Direction::LeftDown);
    if (!line.IsEmpty()) lines.push_back(line);
  };
  // On a 7 by 7 board with startIdx 2 this gives five lines from the top edge, x 2 to 6, and the
  // next loop gives four from the right edge, y 1 to 4. The shortest is (2,0), (1,1), (0,2), so
  // startIdx keeps out lines of startIdx cells or fewer on a square board without gaps.
  for (int x = startIdx; x < w; ++x) take(x, 0);
  // Starts at 1 because the corner cell has already been used by the loop above.
  for (int y = 1; y <= h - 1 - startIdx; ++y) take(w - 1, y);
  return lines;
}

std::vector<BaseSkillView::CellList> MoonLightView::GetLeftTopToRightBottomCellViews(std::int32_t startIdx,
                                                                                     Direction direction) {
  (void)direction;  // the lines always run down to the right from the top and left edges
  std::vector<CellList> lines;
  if (!_gridPresenter) return lines;
  const int w = _gridPresenter->Width, h = _gridPresenter->Height;
  const auto take = [&](int x, int y) {
    auto line = GetSlantCellViews(_gridPresenter->GetCell(x, y), Direction::RightDown);
    if (!line.IsEmpty()) lines.push_back(line);
  };
  // The mirror image, from x 4 down to 0 on a 7 by 7 board. The sequence matters as much as the
  // content: the synchronised draw picks from this list, so both clients must build it in the same
  // order.
  for (int x = w - 1 - startIdx; x >= 0; --x) take(x, 0);
  for (int y = 1; y <= h - 1 - startIdx; ++y) take(0, y);
  return lines;
}

std::vector<BaseSkillView::CellList> MoonLightView::DrawLines() {
  auto& tools = *Pelorin::Tools::LurvikTools::Instance();
  // The generator is drawn in this order on both clients: one way, the other, the order of all.
  auto lines =
      tools.GetSyncRandomItems(GetRightTopToLeftBottomCellViews(2, Direction::RightDown), _slantLineCount);
  for (auto& line :
       tools.GetSyncRandomItems(GetLeftTopToRightBottomCellViews(2, Direction::LeftDown), _slantLineCount))
    lines.push_back(line);
  return tools.GetSyncRandomItems(lines, static_cast<int>(lines.size()));
}

void MoonLightView::DestroyLight(engine::Ref<engine::SceneObject> fx) {
  PATCHABLE(DestroyLight, fx);
  if (!fx || !fx->IsAlive()) return;
  if (auto clip = fx->GetComponent<engine::ClipPlayer>()) clip->Play("Off");
  if (!_lurvikTools) {
    fx->DestroyNow();
    return;
  }
  // Teardown may destroy the light during the delay, so the callback looks again before doing so.
  _lurvikTools->DOLateExec(kLightOffDelay, [fx] {
    if (fx->IsAlive()) fx->DestroyNow();
  });
}

// ---- Phase 1: the arrows and the explosion

engine::Routine MoonLightView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  if (_levelPresenter) _levelPresenter->ShowSkillMask();
  co_await IEShowPortraitAnim();
  // Keeps only the pointer, which is good for string literals since they last for the whole
  // program. A temporary string's text would be gone when the timer fires.
  const auto sound = [](const char* name) {
    return [name] { Raise(SignalBus::OnPlayAudio, std::string(name)); };
  };
  // Neither timer is waited for; both count from the end of the portrait animation and run beside
  // the steps below.
  Later(0.6f, sound("Skill_Moonlight_1"));
  Later(2.6f, sound("Skill_Moonlight_2"));
  co_await engine::WaitSeconds(_arrowLightShowDelay);
  Later(0.7f, sound("Skill_Moonlight_3"));

  const auto groups = DrawLines();
  // Lines of opposite slant cross, and the search adds a shared cell once: two lines of 5 that
  // meet in one cell give 9 cells to explode.
  auto explodeCells = CellList::New();
  for (const auto& line : groups)
    for (const auto& cell : line)
      if (std::find(explodeCells.begin(), explodeCells.end(), cell) == explodeCells.end())
        explodeCells.Add(cell);

  // Shared with the timers below, which may fire after the loop or after this routine has been
  // stopped.
  auto shown = std::make_shared<int>(0);
  for (const auto& line : groups) {
    ShowArrow(line);
    co_await engine::WaitSeconds(_arrowLightShowInterval);
    Later(kCountDelay, [shown] { ++*shown; });
  }
  if (_lurvikTools) {
    engine::Weak<MoonLightView> self(this);
    TrackTween(_lurvikTools->DOLateExec(_shiningBallShowWaitTime, GetSceneObject(), [self] {
      if (auto view = self.Lock()) view->ShowFixedPoint(true);
    }));
  }
  const auto count = static_cast<int>(groups.size());
  // The loop has already waited out the intervals, so this mostly covers the last kCountDelay.
  // With no lines the count is 0 and the wait ends at once.
  co_await engine::WaitUntil([shown, count] { return *shown >= count; });
  engine::Weak<MoonLightView> self(this);
  ExplodeCells(explodeCells, [self] {
    if (auto view = self.Lock()) view->OnExplosionDone();
  });
}

void MoonLightView::ShowArrow(const CellList& line) {
  if (line.IsEmpty()) return;
  const auto first = line[0], last = line[line.Count() - 1];
  // Lines start at their top end, so one that ends further left began on the right and takes the
  // right-hand template. No rotation is set here; the slant has to come from the template.
  const auto& prefab = last->X < first->X ? _arrowLightRightTemplate : _arrowLightLeftTemplate;
  if (!prefab) return;
  auto arrow = engine::SceneObject::Instantiate(prefab, GetTransform());
  arrow->SetActive(true);
  auto t = arrow->GetTransform();
  const glm::vec3 a = first->Position(), b = last->Position();
  t->SetPosition((a + b) * 0.5f);
  auto scale = t->LocalScale();
  // Stretches the arrow along x to span the line from its middle: ends 6 units apart with an
  // initial length of 4 give a scale of 1.5. The initial length must not be zero.
  scale.x = glm::distance(a, b) / _arrowLightInitialLength;
  t->SetLocalScale(scale);
  TrackObject(arrow);
  Later(_arrowLightWaitRemoveTime, [arrow] {
    if (arrow->IsAlive()) arrow->DestroyNow();
  });
}

void MoonLightView::OnExplosionDone() {
  // Handlers are set up before OnFinish is raised, since that hands control back and the next
  // signal may come straight away. The round and turn handlers start here, so from now on either
  // change ends the effect.
  SignalBus::OnContinueSkill.Assign(this, &MoonLightView::ContinueSkill);
  SignalBus::OnRoundChange.Add(this, &MoonLightView::OnRoundOrTurnChange);
  SignalBus::OnTurnChange.Add(this, &MoonLightView::OnRoundOrTurnChange);
  SignalBus::OnDropNoneStateDone.Add(this, &MoonLightView::OnDropNoneMatched);
  Raise(SignalBus::OnFinish);
}

// ---- Phase 2: the first recolouring

void MoonLightView::ContinueSkill() {
  PATCHABLE(ContinueSkill);
  Raise(SignalBus::OnPauseTime);
  // Emptied at once, so a second continuation signal can't start the recolouring again while it
  // runs.
  SignalBus::OnContinueSkill.Clear();
  RunSkill(IEHighLightItemAmdChangeColor());
}

void MoonLightView::Highlight(const std::vector<CellRef>& cells, bool withMarkers) {
  auto fx = _levelPresenter ? _levelPresenter->FXPresenter : nullptr;
  if (cells.empty()) return;
  // One type serves the whole list, because both callers pass cells of a single colour.
  const auto lightType = fx ? fx->GetFXCommonLightType(cells[0]) : Types::FXType{};
  const glm::vec3 to(_selectItemScale.x, _selectItemScale.y, 1.0f);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    auto item = cells[i]->MatchItem;
    if (!HasSceneObject(item)) continue;
    // Kept on the item, so that Recolour can switch the light off and Teardown can find it if the
    // skill is cut short.
    if (fx)
      if (auto light = fx->ShowLight(lightType, cells[i]->Position(), 0.0f, kLightOrder))
        item->FXCommonLight = light->GetSceneObject();
    // Makes the growth run as a wave: with an interval of 0.1 s the fifth item starts 0.4 s after
    // the first. The callers work out their waits from the same interval and duration, so a change
    // here must be matched there.
    const float delay = static_cast<float>(i) * _selectItemScaleInterval;
    // Item, light and marker get the same tween, so they grow as one.
    std::vector<engine::Ref<engine::Transform>> grown{item->transform};
    if (item->FXCommonLight) grown.push_back(item->FXCommonLight->GetTransform());
    if (withMarkers && item->FXParticleLight) grown.push_back(item->FXParticleLight->GetTransform());
    for (const auto& t : grown) {
      auto tween = engine::tweens::Scale(t, to, _selectItemScaleDuration);
      tween->SetDelay(delay).SetEase(_selectItemScaleEase);
      TrackTween(tween);
    }
  }
}

void MoonLightView::Recolour(const CellRef& cell, ColorType color) {
  auto old = cell->MatchItem;
  if (!old || !_itemPresenter) return;
  // The light is taken off the item first, so that it can play "Off" on its own after the item has
  // been removed.
  if (auto light = std::exchange(old->FXCommonLight, nullptr)) DestroyLight(light);
  if (auto marker = std::exchange(old->FXParticleLight, nullptr)) {
    engine::Ref<engine::SceneObject> gone = marker;
    if (_lurvikTools)
      _lurvikTools->DOLateExec(kLightOffDelay, [gone] {
        // A marker from OnPreItemInited is a child of the old item and may vanish with it before
        // the delay is over.
        if (gone->IsAlive()) gone->DestroyNow();
      });
  }
  // The new item keeps the type but has no cover or direction. It is made before the old one is
  // removed, as the old one still supplies the type.
  auto made = _itemPresenter->CreateItem(cell, old->ItemType, color, Types::CoverType::None, Direction::None);
  if (made) made->PlayAnim("Showup");
  old->RemoveItem();
}

void MoonLightView::FlyLight(int index, int count, const CellRef& cell, ColorType color,
                             std::shared_ptr<int> arrived) {
  // Without the effect the cell is recoloured on the spot. It must still be counted, or the
  // routine waiting for count arrivals would never go on.
  if (!_flyFXTemplate || !_fixedLightPoint) {
    Recolour(cell, color);
    ++*arrived;
    return;
  }
  auto light = engine::SceneObject::Instantiate(_flyFXTemplate, GetTransform());
  light->SetActive(true);
  TrackObject(light);
  auto t = light->GetTransform();
  const glm::vec3 start = _fixedLightPoint->GetTransform()->Position();
  t->SetPosition(start);
  // The spread round the point is for the eye only: the free generator.
  const float r = engine::Random::Range(10.0f, 20.0f);
  const int offset = engine::Random::Range(-30, 30);
  // Shares the circle out evenly and then shifts each light by up to 30 degrees: the third of 6
  // lights, index 2, heads for 120 give or take 30.
  const float theta =
      (360.0f / static_cast<float>(count) * static_cast<float>(index) + static_cast<float>(offset)) *
      kDegrees;
  // The factor 0.1 turns the drawn 10 to 20 into a distance of 1 to 2 units from the start.
  const glm::vec3 p(start.x + 0.1f * r * std::cos(theta), start.y + 0.1f * r * std::sin(theta), 0.0f);
  const glm::vec3 target = cell->Position();
  // Normalising a zero vector would give NaN positions, so a light already on its target gets no
  // pull.
  const glm::vec3 away = glm::length(p - target) > 0.0f ? glm::normalize(p - target) : glm::vec3(0.0f);
  // The light first draws back 0.4 to 0.6 units, directly away from its cell, and then dives at
  // it.
  const glm::vec3 back = p + away * engine::Random::Range(0.4f, 0.6f);

  auto flight = engine::tweens::MakeSequence();
  auto out = engine::tweens::Move(t, p, _flyBoomDuration);
  out->SetEase(_flyBoomEase);
  auto pull = engine::tweens::Move(t, back, _flyBoomBackDuration);
  pull->SetEase(_flyBoomBackEase);
  auto in = engine::tweens::Move(t, target, _flyBackToCellDuration);
  in->SetEase(_flyBackToCellEase);
  // The pause grows with the index, so the lights burst out together but leave one after another:
  // at 0.1 s per step, index 3 hangs for 0.3 s.
  flight->Append(out)
      .AppendInterval(_flyBackWaitToCellDuration * static_cast<float>(index))
      .Append(pull)
      .Append(in);
  engine::Weak<MoonLightView> self(this);
  // A flight that ends after the skill was quit or cancelled, or after the view has gone, neither
  // recolours nor counts.
  flight->OnComplete([self, cell, color, arrived, light] {
    auto view = self.Lock();
    if (!view || view->IsQuit || view->IsCancelled) return;
    view->Recolour(cell, color);
    view->Later(kLightOffDelay, [light] {
      if (light->IsAlive()) light->DestroyNow();
    });
    ++*arrived;
  });
  TrackTween(flight);
}

engine::Routine MoonLightView::IEHighLightItemAmdChangeColor() {
  PATCHABLE_ROUTINE(IEHighLightItemAmdChangeColor);
  auto found = FindAllNormalColorItem(GetSelectColor());
  // A fixed copy of the cells, taken once. Recolouring changes their items, but the indices and
  // the count stay as they were.
  const std::vector<CellRef> cells(found.begin(), found.end());
  if (!cells.empty()) {
    if (_halfPortraitAnim) _halfPortraitAnim->SetTrigger("Hit");
    if (_lurvikTools) {
      engine::Weak<MoonLightView> self(this);
      // Hiding the point early does no harm to the flights: FlyLight only reads its position,
      // which a hidden object still has.
      TrackTween(_lurvikTools->DOLateExec(_shiningBallHideWaitTime, GetSceneObject(), [self] {
        if (auto view = self.Lock()) view->ShowFixedPoint(false);
      }));
    }
    Highlight(cells, false);
    const auto n = static_cast<float>(cells.size());
    // Waits for the whole wave or the set stage time, whichever is longer: 8 items at 0.1 s with a
    // growth of 0.3 s need 0.8 + 0.3 + 0.1 = 1.2 s.
    co_await engine::WaitSeconds(
        std::max(_selectItemScaleInterval * n + _selectItemScaleDuration + 0.1f, _skill2StageWaitTime));
  }
  const auto color = GetTargetColor();
  if (cells.empty()) {
    co_await engine::WaitSeconds(0.5);
    ShowFixedPoint(false);
  } else {
    auto arrived = std::make_shared<int>(0);
    const auto count = static_cast<int>(cells.size());
    for (int i = 0; i < count; ++i) FlyLight(i, count, cells[static_cast<std::size_t>(i)], color, arrived);
    co_await engine::WaitUntil([arrived, count] { return *arrived >= count; });
    co_await engine::WaitSeconds(0.2);
  }
  // Removing first keeps the handler from being attached twice. From here on, items of the
  // selected colour are marked as they are created.
  SignalBus::OnPreItemInited.Remove(this, &MoonLightView::OnPreItemInited);
  SignalBus::OnPreItemInited.Add(this, &MoonLightView::OnPreItemInited);
  co_await IEFinishAnim();
}

engine::Routine MoonLightView::IEFinishAnim() {
  PATCHABLE_ROUTINE(IEFinishAnim);
  co_await engine::WaitSeconds(0.0);
  HidePortrait();
  FinishCard();
}

// ---- Phase 3: what drops in while the effect lasts

void MoonLightView::ContinueSkillExtra() {
  PATCHABLE(ContinueSkillExtra);
  // The slot is emptied first, and each way on arms it again when it is ready for the next call.
  SignalBus::OnContinueSkill.Clear();
  SignalBus::OnDropNoneStateDone.Remove(this, &MoonLightView::OnDropNoneMatched);
  SignalBus::OnDropNoneStateDone.Add(this, &MoonLightView::OnDropNoneMatched);
  auto controller = _match3Controller.Lock();
  // A missing controller or state machine counts as not unmatched, so recolouring is the default.
  const bool afterUnmatched = controller && controller->FsmOwner &&
                              controller->FsmOwner->PreviousStateName(true) == "NoneMatchedState";
  if (!afterUnmatched) {
    RunSkill(IEHighLightItemAmdChangeColorExtra());
    return;
  }
  if (_levelPresenter && !_levelPresenter->IsExChange) {
    UndoUnmatchedMove();
    return;
  }
  // Nothing is armed here. OnDropNoneMatched, subscribed above, does that if there are swaps left.
  Raise(SignalBus::OnFinish);
}

void MoonLightView::UndoUnmatchedMove() {
  // Relies on the caller having checked _levelPresenter.
  if (_levelPresenter->BattleStoredData) ++_levelPresenter->BattleStoredData->MissCount;
  engine::Weak<MoonLightView> self(this);
  // The handler goes back only after the swap has been reversed and OnBack raised, so the undo
  // itself can't set off another continuation. Without a cell presenter there is nothing to
  // reverse and it runs at once.
  const auto back = [self] {
    Raise(SignalBus::OnBack);
    if (auto view = self.Lock())
      SignalBus::OnContinueSkill.Assign(view.Get(), &MoonLightView::ContinueSkillExtra);
  };
  if (_cellPresenter)
    _cellPresenter->OnlyRecoverSwapCells(back);
  else
    back();
}

void MoonLightView::Mark(const engine::Ref<ItemView>& item, const engine::Ref<engine::Transform>& parent,
                         glm::vec3 at) {
  // The item must not be null, and the caller has to see that it has no marker yet, because the
  // field is overwritten below.
  auto prefab = GetSelectColorItemEffect();
  if (!prefab) return;
  auto marker = engine::SceneObject::Instantiate(prefab->GetSceneObject(), parent);
  marker->GetTransform()->SetPosition(at);
  if (auto effect = marker->GetComponent<MoonLightItemEffect>())
    effect->ChangeOrder(item->GetOrderLayerName(), item->GetOrder());
  item->FXParticleLight = marker;
  marker->SetActive(true);
}

engine::Routine MoonLightView::IEHighLightItemAmdChangeColorExtra() {
  PATCHABLE_ROUTINE(IEHighLightItemAmdChangeColorExtra);
  auto found = FindAllNormalColorItem(GetSelectColor());
  const std::vector<CellRef> cells(found.begin(), found.end());
  const auto color = GetTargetColor();
  if (cells.empty()) {
    co_await engine::WaitSeconds(0.2);
  } else {
    // Catches what OnPreItemInited left out, such as bombs and rockets. These markers hang under
    // the view, not the item, and stay at the cell.
    for (const auto& cell : cells)
      if (auto item = cell->MatchItem; item && !item->FXParticleLight)
        Mark(item, GetTransform(), cell->Position());
    co_await engine::WaitSeconds(_skill3StageWaitTime);
    Highlight(cells, true);
    const auto n = static_cast<float>(cells.size());
    // With 5 items at 0.1 s and a growth of 0.3 s the wave takes 0.8 s. The longer of that and the
    // set delay is used, plus 0.15 s to settle.
    co_await engine::WaitSeconds(
        std::max(_selectItemScaleInterval * n + _selectItemScaleDuration, _selectItemChangeColorDelay) +
        0.15f);
    // Items change one at a time in place, with a sound for each, so n items take n intervals; no
    // lights fly in this phase.
    for (const auto& cell : cells) {
      Recolour(cell, color);
      Raise(SignalBus::OnPlayAudio, std::string("Skill_Moonlight_4"));
      co_await engine::WaitSeconds(_selectItemScaleInterval);
    }
    co_await engine::WaitSeconds(0.2);
  }
  // Reached with or without cells, so the battle gets its OnNext either way. As in FinishCard, the
  // handler is armed first, which lets one drop lead on to the next.
  if (_levelPresenter) _levelPresenter->IsStraightCheckMatch = _levelPresenter->IsExChange = true;
  SignalBus::OnContinueSkill.Assign(this, &MoonLightView::ContinueSkillExtra);
  Raise(SignalBus::OnNext);
}

}  // namespace Pelorin::Match3::Views
