/*
 * Swaps randomly chosen plain items for rockets, bombs and lightning that fly in one at a time.
 * ExecuteCard starts IEExecuteCard, which times the back animation and hands over to
 * StartShootingBall; that picks all the cells first, then calls Shoot for each with the kind
 * ExchangeType gives for its index. Shoot creates the new item before its flight begins, while
 * FadeOut keeps the old one in _replaced until timers remove it. CancelCard and QuitCard empty
 * that list themselves, so an item cut off mid-fade still leaves the board.
 */
#include "heroes/hat_view.h"

#include <algorithm>

#include "board_view/cell_view.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_presenter.h"
#include "board_view/item_view.h"
#include "core/random_tool.h"
#include "engine/core/sort.h"
#include "engine/script/patch.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "heroes/skill_steps.h"

namespace Pelorin::Match3::Views {

using Types::ItemType;

namespace {
/// The first four specials, by the order of the shots.
constexpr ItemType kFixedOrder[] = {ItemType::HRocket, ItemType::Bomb, ItemType::Lightning,
                                    ItemType::VRocket};
/// Seconds between a shot's landing and its item's return to the normal drawing order.
constexpr float kLandedSettle = 1.0f;
/// Seconds the old item's "LionHide" plays before it leaves the board.
constexpr float kHideLength = 1.0f;
/// Seconds between hiding the back animation and finishing.
constexpr float kHideToFinish = 0.4f;

}  // namespace

void HatView::FindParts() {
  PATCHABLE(FindParts);
  BaseSkillView::FindParts();
  FindPart(_shootPoint, "BackSAnim/ShootPoint");
  FindPart(_ballFXTemplate, "BallFXTemplate");
  FindPart(_lightFXTemplate, "LightFXTemplate");
}

void HatView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
  // Drops the references only; taking the items off the board is the work of RemoveReplacedItems.
  _replaced.clear();
}

void HatView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BaseSkillView::ExecuteCard();
  PlaySkillAudio("Music_Lion", "Skill_Lion");
  ForgetSkillEffects();
  RunSkill(IEExecuteCard());
}

void HatView::FinishCard() {
  PATCHABLE(FinishCard);
  BaseSkillView::FinishCard();
}

void HatView::CancelCard() {
  PATCHABLE(CancelCard);
  BaseSkillView::CancelCard();
  // Shots cut short: the specials already made land on their cells at full size, and
  // the items they replaced leave the board instead of fading there for ever.
  RemoveReplacedItems();
  SettleBoardItems();
}

void HatView::QuitCard() {
  PATCHABLE(QuitCard);
  BaseSkillView::QuitCard();
  engine::StopAllRoutines(*this);  // no shot after the battle's end, with or without a figure
  RemoveReplacedItems();
  SettleBoardItems();
}

// StartShootingBall returns right after launching the last shot, so _backSAnimHideDelay has to
// cover that shot's flight: by default both last 1.0 second. If _flyDuration grows alone, the hat
// goes while a special is still in the air.
engine::Routine HatView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  co_await IEShowBackSAnim();
  co_await engine::WaitSeconds(_backAnimDelay);
  if (_backSAnim) _backSAnim->Play("Idle");
  co_await engine::WaitSeconds(_shootStartDelay);
  co_await StartShootingBall();
  co_await engine::WaitSeconds(_backSAnimHideDelay);
  HideBackSAnim();
  co_await engine::WaitSeconds(kHideToFinish);
  FinishCard();
}

BaseSkillView::CellList HatView::ExchangeCandidates() {
  PATCHABLE(ExchangeCandidates);
  return BoardCellsWhere([](const CellRef& cell) {
    const auto& item = cell->MatchItem;
    return item && item->ItemType == ItemType::NormalColor && !item->Cover;
  });
}

BaseSkillView::CellList HatView::ChooseCells() {
  PATCHABLE(ChooseCells);
  auto candidates = ExchangeCandidates();
  auto chosen = CellList::New();
  // The count is a float compared with i, so a fraction rounds up: 2.5 gives picks for i = 0, 1
  // and 2. With no candidates the list stays empty and StartShootingBall shoots nothing.
  for (int i = 0; static_cast<float>(i) < _exchangeCount && !candidates.IsEmpty(); ++i) {
    const int k = Tools::RandomTool::Range(0, candidates.Count());
    chosen.Add(candidates[k]);
    // Removing the pick keeps a cell from being chosen twice.
    candidates.RemoveAt(k);
  }
  return chosen;
}

ItemType HatView::ExchangeType(int index) {
  PATCHABLE_STATIC(HatView, ExchangeType, index);
  // Indexes 0 to 3 read the table and use no random number, which covers the default count of
  // four; each index from 4 up costs one draw. The index must not be negative.
  if (index < static_cast<int>(std::size(kFixedOrder))) return kFixedOrder[index];
  // Range(2, 6) is Bomb, HRocket, VRocket or Lightning by the item kinds' numbers.
  return static_cast<ItemType>(Tools::RandomTool::Range(2, 6));
}

engine::Routine HatView::StartShootingBall() {
  PATCHABLE_ROUTINE(StartShootingBall);
  auto chosen = ChooseCells();
  for (int i = 0; i < chosen.Count(); ++i) {
    // Waiting before every shot but the first sends four shots off at 0, 0.3, 0.6 and 0.9 seconds,
    // with no pause after the last.
    if (i > 0) co_await engine::WaitSeconds(_flyInterval);
    Shoot(chosen[i], ExchangeType(i));
  }
}

void HatView::Shoot(const CellRef& cell, ItemType type) {
  // Taken before CreateItem, since the old item is still needed for its colour, for SetOneTurn and
  // for the fade.
  auto replaced = cell->MatchItem;
  if (!replaced || !_itemPresenter) return;
  auto made = _itemPresenter->CreateItem(cell, type, replaced->ColorType, Types::CoverType::None,
                                         Types::Direction::None);
  if (!made) return;
  made->SetOrderFront();
  made->SetOneTurn(replaced);
  made->PlayAnim("Idle");
  FadeOut(replaced);
  // Without a scene object there is nothing to fly, but the swap stands: the new item is made and
  // the old one is already fading.
  if (!HasSceneObject(made)) return;
  auto t = made->transform;
  const glm::vec3 from = _shootPoint ? _shootPoint->Position() : GetTransform()->Position();
  t->SetPosition(from);

  engine::Ref<engine::SceneObject> trail, glow;
  auto parts = engine::List<engine::Ref<engine::Transform>>::New();
  if (_ballFXTemplate) {
    trail = engine::SceneObject::Instantiate(_ballFXTemplate, t);
    trail->GetTransform()->SetPosition(from);
    trail->SetActive(true);
    parts.Add(trail->GetTransform());
    TrackObject(trail);
  }
  if (_lightFXTemplate) {
    glow = engine::SceneObject::Instantiate(_lightFXTemplate, t);
    glow->GetTransform()->SetPosition(from);
    glow->SetActive(false);
    parts.Add(glow->GetTransform());
  }
  if (!parts.IsEmpty()) made->CreateExternal(parts);
  t->SetLocalScale({_flyItemStartScale, _flyItemStartScale, 1.0f});

  auto flight = engine::tweens::MakeSequence();
  auto move = engine::tweens::Move(t, cell->Position(), _flyDuration);
  move->SetEase(_flyEase);
  flight->Append(move)
      .Join(engine::tweens::Rotate(t, glm::vec3(0.0f, 0.0f, _flyAngle), _flyDuration))
      .Join(engine::tweens::Scale(t, 1.0f, _flyDuration));
  engine::Weak<HatView> self(this);
  flight->OnComplete([self, made, glow, trail] {
    if (glow && glow->IsAlive()) glow->SetActive(true);
    if (!HasSceneObject(made)) return;
    // The default 720 degrees is two full turns and ends upright anyway; an angle such as 700
    // would leave the item tilted without this reset to no rotation.
    made->transform->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (auto view = self.Lock())
      view->Later(kLandedSettle, [made, trail] {
        if (HasSceneObject(made)) made->SetOrderDefault();
        if (trail && trail->IsAlive()) trail->DestroyNow();
      });
  });
  TrackTween(flight);
}

void HatView::FadeOut(const engine::Ref<ItemView>& replaced) {
  // Listed from the shot until its removal, by default 0.5 + 1.0 = 1.5 seconds later, so that an
  // early end of the skill can still find it.
  _replaced.push_back(replaced);
  engine::Weak<HatView> self(this);
  Later(_oriItemDisappearDelay, [self, replaced] {
    replaced->PlayAnim("LionHide");
    if (auto view = self.Lock())
      view->Later(kHideLength, [self, replaced] {
        replaced->RemoveItem();
        if (auto v = self.Lock()) std::erase(v->_replaced, replaced);
      });
  });
}

void HatView::RemoveReplacedItems() {
  // The member is emptied before the loop, so nothing that RemoveItem sets off can change the list
  // being walked.
  for (auto& item : std::exchange(_replaced, {}))
    if (item) item->RemoveItem();
}

}  // namespace Pelorin::Match3::Views
