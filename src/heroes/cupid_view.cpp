/*
 * Runs the skill as one main routine, IEExecuteCard: it picks the target cells, sends a spore to
 * each, waits on a shared landing counter, then runs CompositeMushroom for the targets at
 * intervals through GrowInTurn and SporeGrowUp. Those runs can overlap, so they coordinate through
 * two things: the IsSkillSelected mark on items, which stops two targets taking the same
 * neighbour, and one list of specials that they fill together. That list explodes after GrowInTurn
 * ends, and FinishAnim then closes the use. Several serialized durations are timed against each
 * other, so changing one shifts the steps around it.
 */
#include "heroes/cupid_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/level_presenter.h"
#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/cover_views.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_presenter.h"
#include "board_view/items/hero_item_views.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/anim/clip_player.h"
#include "engine/platform/random.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "heroes/skill_steps.h"
#include "script_host/lua_binder_behaviour.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;
using Types::ColorType;
using Types::CoverType;
using Types::ItemType;

namespace {

// The mushroom's order is above the target's because both stand in the same cell until
// RetireTarget removes the old item.
constexpr int kTargetOrder = 120;
constexpr int kMushroomOrder = 125;
constexpr float kHandScale = 2.9f;
// One growth factor serves both the target before its circle opens and each drawn-in neighbour
// before it shrinks.
constexpr float kGrow = 1.25f;
constexpr float kGrowSeconds = 0.15f;
constexpr float kFinishDelay = 0.25f;
constexpr float kPi = 3.14159265358979f;

// Items of these types stay in place when a target takes them. Adding a type here moves it from
// DrawIn to the shared explosion at the end.
constexpr ItemType kSetAsideTypes[] = {ItemType::Bomb,      ItemType::HRocket,  ItemType::VRocket,
                                       ItemType::Lightning, ItemType::Treasure, ItemType::Monster,
                                       ItemType::Arrow,     ItemType::Mushroom, ItemType::Diamond};
// These covers have the same effect whatever the type of the item that carries them.
constexpr CoverType kSetAsideCovers[] = {CoverType::VineRocketH, CoverType::VineRocketV, CoverType::VineBomb,
                                         CoverType::VineLightning};

/// When each sound of a use plays, in seconds from the card.
constexpr float kFirstSound = 0.4f, kSecondSound = 3.0f, kSporeSounds = 4.9f, kSporeSoundInterval = 0.8f;

}  // namespace

// ---- The life cycle

void CupidView::FindParts() {
  // The code that uses the hand light, the spore template and the circles tests them for null, so
  // without one of them the skill still runs and only leaves out that visual.
  PATCHABLE(FindParts);
  BaseSkillView::FindParts();
  FindPart(_handLight, "Hand/HandLight");
  FindPart(_sporesTemplate, "SporesTemplate");
  FindPart(_circleLight1, "CircleLight1");
  FindPart(_circleLight2, "CircleLight2");
  FindPart(_circleLight3, "CircleLight3");
  FindPart(_circleLight4, "CircleLight4");
  FindPart(_circleLight5, "CircleLight5");
  FindPart(_circleLight6, "CircleLight6");
}

void CupidView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
  ReadBoardSize();
}

void CupidView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BeginUse();
  Raise(SignalBus::OnPlayBattleRoleMusic, std::string("Music_Mushroom"));
  auto tools = Pelorin::Tools::LurvikTools::Instance();
  PlaySoundLater(tools, kFirstSound, "Skill_Mushroom_1");
  PlaySoundLater(tools, kSecondSound, "Skill_Mushroom_2");
  // These sounds follow the configured spore count, since the targets are not drawn until later in
  // IEExecuteCard. With the constants above, the third one (i = 2) plays at 4.9 + 0.8 * 2 = 6.5
  // seconds.
  for (int i = 0; i < _sporesCount; ++i)
    PlaySoundLater(tools, kSporeSounds + kSporeSoundInterval * static_cast<float>(i), "Skill_Mushroom_3");
  BaseSkillView::ExecuteCard();
  RunSkill(IEExecuteCard());
}

void CupidView::FinishCard() {
  PATCHABLE(FinishCard);
  _animTweeners.Clear();
  BaseSkillView::FinishCard();
}

void CupidView::QuitCard() {
  PATCHABLE(QuitCard);
  QuitUse();
  // Neighbours on their way into a target stop where they are: put them back.
  SettleBoardItems();
}

void CupidView::FinishAnim() {
  // Both ends of IEExecuteCard come through here: the early one when there are no targets, and the
  // normal one after the specials have exploded.
  PATCHABLE(FinishAnim);
  HidePortrait();
  FinishCard();
}

// ---- Choosing the targets

bool CupidView::CanBeSelectedToChange(CellRef cell) {
  PATCHABLE(CanBeSelectedToChange, cell);
  return IsOtherPlainItem(cell);
}

BaseSkillView::CellList CupidView::GetAllValidCells() {
  PATCHABLE(GetAllValidCells);
  return CheckerboardCells([this](const CellRef& cell) { return CanBeSelectedToChange(cell); });
}

BaseSkillView::CellList CupidView::ChooseTargets() {
  PATCHABLE(ChooseTargets);
  return DrawTargets(GetAllValidCells());
}

void CupidView::DistinctAdd(CellRef cell, CellList cells) {
  // The list comes in by value, yet callers rely on seeing the added cell: copies of a CellList
  // share their contents. A null cell, a null list and a cell already present are ignored.
  PATCHABLE(DistinctAdd, cell, cells);
  if (cell && cells && std::ranges::find(cells, cell) == cells.end()) cells.Add(cell);
}

BaseSkillView::CellList CupidView::GetAroundsCells(CellRef targetCell) {
  // Targets share one checkerboard parity, so two of them never touch directly, but they can have
  // a neighbour in common: targets at (2,2) and (3,3) both touch (2,3) and (3,2). Whichever target
  // asks first gets such a cell.
  PATCHABLE(GetAroundsCells, targetCell);
  auto taken = CellList::New();
  for (const auto& cell : {targetCell->Up(), targetCell->Down(), targetCell->Left(), targetCell->Right()}) {
    const auto& item = cell ? cell->MatchItem : nullptr;
    // Board edges, empty cells, butterflies and items claimed by an earlier target are passed
    // over.
    if (!item || item->ItemType == ItemType::Butterfly || item->IsSkillSelected) continue;
    // The claim is made at once, before the drawing-in starts, so that another target's routine
    // running meanwhile cannot take the same item.
    item->IsSkillSelected = true;
    DistinctAdd(cell, taken);
  }
  return taken;
}

bool CupidView::IsSpecialItem(CellRef cell) {
  PATCHABLE(IsSpecialItem, cell);
  if (!cell) return false;
  // The cell's own covers are tested before its item, so a cell under one of these two counts as
  // special even when it holds no item.
  if (cell->IsCovered(CoverType::Rainbow) || cell->IsCovered(CoverType::Bullseye)) return true;
  const auto& item = cell->MatchItem;
  if (!item) return false;
  if (std::ranges::find(kSetAsideTypes, item->ItemType) != std::end(kSetAsideTypes)) return true;
  return item->Cover &&
         std::ranges::find(kSetAsideCovers, item->Cover->CoverType) != std::end(kSetAsideCovers);
}

engine::Ref<engine::SceneObject> CupidView::GetCircleSimpleAnimation(ColorType colorType) {
  // For the leader, Color2 gets circle 2 and the default case circle 1; for the other side these
  // two are swapped. Without a net service the swapped pair is used. Color3 to Color6 do not
  // depend on the side.
  PATCHABLE(GetCircleSimpleAnimation, colorType);
  // Each client shows its own player's colour with the first circle.
  const bool leader = _netService && _netService->IsLeader();
  switch (colorType) {
    case ColorType::Color2: return leader ? _circleLight2 : _circleLight1;
    case ColorType::Color3: return _circleLight3;
    case ColorType::Color4: return _circleLight4;
    case ColorType::Color5: return _circleLight5;
    case ColorType::Color6: return _circleLight6;
    default: return leader ? _circleLight1 : _circleLight2;
  }
}

// ---- The skill

void CupidView::ScaleHandNeighbours(float scale, float duration, float delay) {
  // Walks the children of the hand light's parent, which include the hand light itself. A duration
  // of zero or less sets the scale at once and ignores the delay.
  if (!_handLight || !_handLight->Parent()) return;
  auto parent = _handLight->Parent();
  for (int i = 0; i < parent->ChildCount(); ++i) {
    auto child = parent->GetChild(i);
    if (duration <= 0.0f)
      child->SetLocalScale(glm::vec3(scale));
    else
      engine::tweens::Scale(child, scale, duration)->SetDelay(delay);
  }
}

engine::Routine CupidView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  _levelPresenter->ShowSkillMask();
  ScaleHandNeighbours(kHandScale, 0.0f, 0.0f);
  co_await IEShowPortraitAnim();
  co_await engine::WaitSeconds(_waitFlySporeDuration);
  ScaleHandNeighbours(0.0f, 0.25f, 0.75f);
  auto specials = CellList::New();
  // The targets are drawn only now, so the choice reflects the board after the portrait and the
  // first wait.
  auto targets = ChooseTargets();
  if (targets.IsEmpty()) {
    // The delayed call holds a strong reference, which keeps the view alive until FinishAnim has
    // run.
    auto self = engine::Ref<CupidView>(this);
    _lurvikTools->DOLateExec(kFinishDelay, [self] { self->FinishAnim(); });
    co_return;
  }
  const int count = targets.Count();
  // Counts the spores still in flight. It lives in shared storage because the tween callbacks
  // write to it and may outlast this routine's frame.
  auto landing = std::make_shared<int>(count);
  std::vector<engine::Ref<engine::SceneObject>> spores;
  for (int i = 0; i < count; ++i) {
    auto target = targets[i];
    if (target->MatchItem) target->MatchItem->SetOrder(kTargetOrder);
    engine::Ref<engine::SceneObject> spore;
    if (_sporesTemplate) {
      spore = engine::SceneObject::Instantiate(_sporesTemplate, GetTransform());
      spore->SetActive(true);
      spore->GetTransform()->SetPosition(_handLight ? _handLight->Position() : GetTransform()->Position());
      TrackObject(spore);
      Keep(FlySpore(spore, target, i, count, landing));
    } else {
      // Without a template nothing flies, so this target counts as landed at once; otherwise the
      // wait below would never end.
      --*landing;
    }
    // A null entry is stored too, which keeps spores[i] and targets[i] talking about the same
    // target.
    spores.push_back(spore);
  }
  co_await engine::WaitUntil([landing] { return *landing <= 0; });
  co_await engine::WaitSeconds(_flyOnItemWaitToScaleDuration);
  // The grow step runs only while the view lives, so the lock holds.
  engine::Weak<CupidView> self(this);
  // Each step receives the same specials list, so the routines of all targets add to one
  // collection, and each must call its done action when it ends.
  co_await GrowInTurn(count, _mushroomClearAroundsItemsInterval,
                      [self, spores, targets, specials](int i, Action done) {
                        return self.Lock()->SporeGrowUp(spores[static_cast<std::size_t>(i)], targets[i],
                                                        specials, std::move(done));
                      });
  co_await engine::WaitSeconds(0.25);
  // The specials have stood untouched until now. Exploding them earlier could disturb cells whose
  // targets are still being worked on.
  co_await IEExplodeCells(specials);
  FinishAnim();
}

engine::Ref<engine::Tween> CupidView::FlySpore(const engine::Ref<engine::SceneObject>& spore,
                                               const CellRef& target, int index, int count,
                                               std::shared_ptr<int> landing) {
  // The flight has three legs: out from the hand to a burst point, a short drift further from the
  // cell, then in to the cell. With the default durations the spore at index i needs 0.5 + 0.1 * i
  // + 0.3 + 0.6 seconds, so index 0 lands after 1.4 and index 5 after 1.9.
  auto t = spore->GetTransform();
  const glm::vec3 hand = t->Position();
  const glm::vec3 cell = target->Position();
  // The spores fan out evenly with up to 30 degrees of jitter: with six spores, index 2 starts
  // from 360 / 6 * 2 = 120 degrees and ends up between 90 and 150.
  const float angle = (360.0f / static_cast<float>(count) * static_cast<float>(index) +
                       static_cast<float>(engine::Random::Range(-30, 30))) *
                      kPi / 180.0f;
  // The radius comes out between 1 and 2 units.
  const float radius = engine::Random::Range(10.0f, 20.0f) * 0.1f;
  // The burst point already has the cell's depth, so the later legs move in the board's plane.
  const glm::vec3 burst{hand.x + std::cos(angle) * radius, hand.y + std::sin(angle) * radius, cell.z};
  glm::vec3 away = burst - cell;
  // Normalizing a zero vector would give NaN coordinates, so a burst point exactly on the cell
  // simply gets no drift.
  if (glm::length(away) > 0.0f) away = glm::normalize(away);
  const glm::vec3 drift = burst + away * engine::Random::Range(0.4f, 0.6f);
  auto sequence = engine::tweens::MakeSequence();
  auto out = engine::tweens::Move(t, burst, _flyBoomDuration);
  out->SetEase(_flyBoomEase);
  sequence->Append(out);
  // The wait grows with the index, which makes the spores turn back one after another instead of
  // together.
  sequence->AppendInterval(_flyBackWaitToCellDuration * static_cast<float>(index));
  auto back = engine::tweens::Move(t, drift, _flyBoomBackDuration);
  back->SetEase(_flyBoomBackEase);
  sequence->Append(back);
  auto last = engine::tweens::Move(t, cell, _flyBackToCellDuration);
  last->SetEase(_flyBackToCellEase);
  sequence->Append(last);
  sequence->OnComplete([landing] { --*landing; });
  return sequence;
}

engine::Routine CupidView::SporeGrowUp(engine::Ref<engine::SceneObject> spore, CellRef targetCell,
                                       CellList specialCells, Action onComplete) {
  // Wraps CompositeMushroom so that the report to GrowInTurn is made on its early return as well.
  // The spore is handed over as a removal action, since CompositeMushroom decides when it goes.
  PATCHABLE_ROUTINE(SporeGrowUp, spore, targetCell, specialCells, onComplete);
  co_await CompositeMushroom(targetCell, specialCells, [spore] {
    if (spore) spore->DestroyNow();
  });
  co_await engine::NextFrame();
  if (onComplete) onComplete();
}

void CupidView::ShowCircle(const engine::Ref<engine::SceneObject>& circle, const CellRef& target,
                           const CellList& taken) {
  const std::pair<const char*, CellRef> sides[] = {
      {"U", target->Up()}, {"R", target->Right()}, {"L", target->Left()}, {"D", target->Down()}};
  // Each arm is switched on or off explicitly, so it shows only towards a neighbour this target
  // really claimed. A side beyond the board edge is null and its arm stays dark.
  for (const auto& [name, side] : sides)
    if (auto child = circle->GetTransform()->Find(name))
      child->GetSceneObject()->SetActive(side && std::ranges::find(taken, side) != taken.end());
  if (auto clip = circle->GetComponent<engine::ClipPlayer>()) clip->Play("Default");
}

void CupidView::DrawIn(const CellRef& neighbour, glm::vec3 into) {
  auto item = neighbour->MatchItem;
  if (!HasSceneObject(item)) return;
  auto t = item->transform;
  engine::tweens::Move(t, into, _itemMoveToMushroomDuraiton)
      ->SetDelay(_itemInCircleDelayToScaleIn)
      .SetEase(_itemMoveToMushroomEase);
  // Growing, pausing and shrinking run as one sequence beside the move. With the defaults it takes
  // 0.15 + 0.15 + 0.35 = 0.65 seconds, and the burst is tied to its end, not to the end of the
  // move.
  auto shrink = engine::tweens::MakeSequence();
  auto grow = engine::tweens::Scale(t, kGrow, kGrowSeconds);
  grow->SetEase(engine::Ease::OutQuad);
  shrink->Append(grow);
  shrink->AppendInterval(_itemInCircleDelayToScaleIn);
  auto last = engine::tweens::Scale(t, glm::vec3(0.5f, 0.5f, 1.0f), _itemScaleMushroomDuraiton);
  last->SetEase(_itemScaleMushroomEase);
  shrink->Append(last);
  shrink->OnComplete([item, neighbour] {
    item->IsExplodeFX = true;
    item->PreExplode(false);
    // The unlocking goes along as a callback, so it is left to Explode when the cell is released.
    item->Explode([neighbour] { neighbour->LockCount = 0; }, true);
  });
  Keep(shrink);
}

engine::Ref<engine::SceneObject> CupidView::OpenCircle(const CellRef& target, const CellList& taken,
                                                       ColorType color, glm::vec3 at) {
  // A target that claimed nothing gets no circle, and the caller then also skips the pause that
  // follows one.
  auto prefab = taken.IsEmpty() ? nullptr : GetCircleSimpleAnimation(color);
  if (!prefab) return nullptr;
  auto circle = engine::SceneObject::Instantiate(prefab, GetTransform());
  circle->SetActive(true);
  circle->GetTransform()->SetPosition(at);
  TrackObject(circle);
  ShowCircle(circle, target, taken);
  return circle;
}

void CupidView::TakeNeighbours(const CellList& taken, CellList specialCells, glm::vec3 into) {
  for (const auto& neighbour : taken) {
    const auto& item = neighbour->MatchItem;
    // The item is tested again because time has passed since GetAroundsCells claimed it, and it
    // may be gone by now.
    if (!item || item->ItemType == ItemType::Butterfly) continue;
    if (IsSpecialItem(neighbour))
      DistinctAdd(neighbour, specialCells);
    else
      DrawIn(neighbour, into);
  }
}

void CupidView::ShrinkTarget(const engine::Ref<ItemView>& old, Action removeSpore) {
  // With the defaults this is 0.35 + 0.2 + 0.15 = 0.7 seconds. It delays the item's shrinking and
  // the spore's removal alike, so the two go together.
  const float vanish = _itemDelayToScaleDuration + 0.2f + _itemInCircleDelayToScaleIn;
  if (HasSceneObject(old))
    engine::tweens::Scale(old->transform, glm::vec3(0.0f, 0.0f, 1.0f), _itemScaleMushroomDuraiton)
        ->SetDelay(vanish)
        .SetEase(engine::Ease::OutQuad);
  Keep(_lurvikTools->DOLateExec(vanish, std::move(removeSpore)));
}

engine::Ref<ItemView> CupidView::PlaceMushroom(const CellRef& target, const engine::Ref<ItemView>& old,
                                               ColorType color) {
  auto mushroom =
      _itemPresenter->CreateItem(target, ItemType::Mushroom, color, CoverType::None, Types::Direction::None);
  if (!mushroom) return nullptr;
  // The mark tells this mushroom apart from others; the cast yields null for any other item class,
  // and the mark is then left out.
  if (auto made = dynamic_cast<MushroomItemView*>(mushroom.Get())) made->IsCreatedBySkill = true;
  mushroom->SetOrder(kMushroomOrder);
  mushroom->SetOneTurn(old);
  mushroom->PlayAnim("Showup");
  return mushroom;
}

void CupidView::RetireTarget(const CellRef& target, const engine::Ref<ItemView>& old) {
  old->IsExplodeFX = true;
  old->PreExplode(false);
  auto fx = _levelPresenter ? _levelPresenter->FXPresenter : nullptr;
  // The score is shown before RemoveItem, while the item is still there to be read.
  if (auto script = fx ? fx->LuaPresenter() : nullptr) script->CallAction("ShowScoreWithItem", old);
  old->RemoveItem();
  target->LockCount = 0;
}

engine::Routine CupidView::CompositeMushroom(CellRef targetCell, CellList specialCells, Action removeSpore) {
  PATCHABLE_ROUTINE(CompositeMushroom, targetCell, specialCells, removeSpore);
  // The item and its colour are kept for the whole routine, because PlaceMushroom creates a new
  // item for this cell before the old one is retired.
  auto old = targetCell->MatchItem;
  if (!old) {
    // Its item went meanwhile: there is nothing to turn into a mushroom.
    if (removeSpore) removeSpore();
    co_return;
  }
  const auto color = old->ColorType;
  if (HasSceneObject(old))
    engine::tweens::Scale(old->transform, kGrow, _targetCellScaleDuration)->SetEase(engine::Ease::OutQuad);
  co_await engine::WaitSeconds(_waitCircleCreateDuration);

  auto taken = GetAroundsCells(targetCell);
  auto circle = OpenCircle(targetCell, taken, color, old->Position());
  if (circle) co_await engine::WaitSeconds(_circleToDelayComposite);
  TakeNeighbours(taken, specialCells, old->Position());
  ShrinkTarget(old, removeSpore);
  // With the defaults this waits max(0.7, 0.7 + 0.35 + 0.15) * 0.7 = 0.84 seconds. The mushroom
  // thus appears after the neighbours' bursts at 0.65 and while the old item, shrinking from 0.7
  // to 1.05, is still going.
  co_await engine::WaitSeconds(
      std::max(_itemMoveToMushroomDuraiton,
               _itemInMushroomScaleDuration + _itemDelayToScaleDuration + _itemInCircleDelayToScaleIn) *
      0.7f);
  if (circle) circle->DestroyNow();
  auto mushroom = PlaceMushroom(targetCell, old, color);
  co_await engine::WaitSeconds(0.25);
  if (mushroom) mushroom->SetOrderDefault();
  // At the default timings this comes 0.84 + 0.25 = 1.09 seconds after the shrinking was set up,
  // so the old item has reached zero size at 1.05 and vanishes unseen. It is retired even if no
  // mushroom could be created.
  RetireTarget(targetCell, old);
  co_await engine::WaitSeconds(0.1);
}

}  // namespace Pelorin::Match3::Views
