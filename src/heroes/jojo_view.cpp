/*
 * Turns chosen items into skulls by flying circling bones onto them, then sets the skulls off in
 * turn and explodes the cells they caught. IEExecuteCard runs the stages in order: IEShowBones
 * opens the ring, IEFly2Items launches a bone per target through FlyBone, and each landing calls
 * MakeSkull. The skulls list is shared by the routine and the landing callbacks, so it is complete
 * only once the last bone is down, and IEExplodeSkulls must wait for that. The skill ends through
 * FinishCard after the blasts, or through CancelCard when there is nothing to blow up.
 */
#include "heroes/jojo_view.h"

#include <algorithm>
#include <memory>

#include "battle/level_presenter.h"
#include "battle/net_service.h"
#include "board/board_comparers.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_presenter.h"
#include "board_view/item_view.h"
#include "board_view/items/hero_item_views.h"
#include "core/match3_util.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/core/sort.h"
#include "engine/script/patch.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_engine.h"
#include "engine/tween/tweens.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;
using Types::ItemType;

namespace {
constexpr float kRingDelay = 1.1f;      ///< seconds after the portrait before the ring shows
constexpr float kCloseDelay = 1.0f;     ///< seconds before the ring goes
constexpr float kSkullInterval = 1.0f;  ///< seconds between two skulls' blasts
// Extra seconds after the last skull's own interval, before the wait on the cell presenter begins.
constexpr float kAfterSkulls = 0.5f;

// Compares cell references one by one, which is enough for the few cells of a blast.
bool Contains(const BaseSkillView::CellList& cells, const BaseSkillView::CellRef& cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}
}  // namespace

void JojoView::FindParts() {
  PATCHABLE(FindParts);
  BaseSkillView::FindParts();
  FindPart(_circleManager, "Circles");
  FindPart(_boneCenterFXTsfm, "BoneCenter");
}

void JojoView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
  HideRing();
}

void JojoView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BaseSkillView::ExecuteCard();
  HideRing();
  PlaySkillAudio("Music_Skeleton", "Skill_Skeleton_1");
  RunSkill(IEExecuteCard());
}

void JojoView::FinishCard() {
  PATCHABLE(FinishCard);
  BaseSkillView::FinishCard();
}

void JojoView::CancelCard() {
  PATCHABLE(CancelCard);
  HidePortrait();
  HideRing();
  BaseSkillView::CancelCard();
  // Raised last, once the ring is hidden and the base class has cancelled; without a net service
  // the flag is false.
  Raise(SignalBus::OnCardWilllingCancel, _netService && _netService->IsSelfTurn());
}

void JojoView::QuitCard() {
  PATCHABLE(QuitCard);
  BaseSkillView::QuitCard();
  engine::StopAllRoutines(*this);
  HideRing();
}

glm::vec3 JojoView::RingCentre() const {
  if (_boneCenterFXTsfm) return _boneCenterFXTsfm->Position();
  // Without a centre of its own the ring circles over the middle of the board.
  auto hud = _levelPresenter ? _levelPresenter->_uiBattlePresenter : nullptr;
  // With no HUD either, the view's own position serves, so a centre is always returned.
  return hud ? hud->GetGrid3dPos() : GetTransform()->Position();
}

void JojoView::HideRing() {
  if (!_circleManager) return;
  for (const auto& circle : _circleManager->Circles) {
    circle->StopRotating();
    // The flights name the circle's transform as their target, so this also ends a bone still in
    // the air.
    engine::TweenEngine::Main().KillTarget(*circle->GetTransform());
  }
  _circleManager->Owner().SetActive(false);
}

engine::Routine JojoView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  if (_levelPresenter) _levelPresenter->ShowSkillMask();
  co_await IEShowPortraitAnim();
  co_await IEShowBones();
  co_await engine::WaitSeconds(_waitToAttachDelay);
  co_await IEFly2Items();
}

engine::Routine JojoView::IEShowBones() {
  PATCHABLE_ROUTINE(IEShowBones);
  co_await engine::WaitSeconds(kRingDelay);
  // Without a ring the skill goes on: FlyBone then makes each skull on the spot.
  if (!_circleManager) co_return;
  // The portrait stands over the board's edge where the ring circles: it gives way.
  HidePortrait();
  auto ring = _circleManager->GetTransform();
  // Shrunk to nothing before it is activated, so the ring does not flash up at full size before
  // the Scale tween grows it.
  ring->SetLocalScale({0.0f, 0.0f, 1.0f});
  _circleManager->Owner().SetActive(true);
  _circleManager->SetPos(RingCentre());
  _circleManager->StartRotating(_circleDuration);
  TrackTween(engine::tweens::Scale(ring, 1.0f, _scaleShowupDuration));
  // One lap divided by the points is the time per segment. With 6 points, for example, 3.0 / 6 *
  // 3.5 gives 1.75 seconds. PointCount divides here and must not be zero.
  co_await engine::WaitSeconds(_circleDuration / static_cast<float>(_circleManager->PointCount) *
                               (_pathCount + 0.5f));
  co_await engine::WaitSeconds(_circleManager->StopRotating(nullptr));
}

engine::Routine JojoView::IEFly2Items() {
  PATCHABLE_ROUTINE(IEFly2Items);
  auto found = Utilities::Match3Util::FindProperPreSkulls(_boneCount);
  auto targets = std::vector<CellRef>(found.begin(), found.end());
  if (targets.empty()) {
    co_await IELateCloseCircle();
    auto skulls = DrawBoardSkulls();
    if (skulls.IsEmpty()) {
      CancelCard();
      co_return;
    }
    co_await IEExplodeSkulls(skulls);
    co_return;
  }
  Tools::CellXYComparer order;
  // Sorting fixes which circle serves which cell and the order of the landings, which is also the
  // order of the later blasts.
  engine::Sort(targets, [&order](const CellRef& a, const CellRef& b) { return order.Compare(a, b) < 0; });
  auto skulls = CellList::New();
  for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
    FlyBone(i, targets[static_cast<std::size_t>(i)], skulls);
    // Half a flight between launches puts two bones in the air at once. The last one has 0.25 +
    // 1.0 seconds before IELateCloseCircle hides the ring, more than its 0.5 of flight; a _flyTime
    // above 2 seconds would break this and cost the last skull.
    co_await engine::WaitSeconds(_flyTime * 0.5f);
  }
  co_await IELateCloseCircle();
  co_await IEExplodeSkulls(skulls);
}

void JojoView::FlyBone(int index, const CellRef& cell, CellList skulls) {
  // The item and its colour are noted at launch, so MakeSkull can tell on landing whether the cell
  // still holds the same item.
  auto old = cell->MatchItem;
  const auto colour = old ? old->ColorType : Types::ColorType::None;
  const int circles = _circleManager ? _circleManager->Circles.Count() : 0;
  if (circles == 0) {
    MakeSkull(cell, old, colour, skulls);
    return;
  }
  // Targets beyond the number of circles share the last one: with 3 circles, indexes 0, 1 and 2
  // get their own and index 3 takes circle 2 again.
  auto circle = _circleManager->Circles[std::min(index, circles - 1)];
  auto t = circle->GetTransform();
  // A circle that serves a second target finishes its first flight: that skull is made too.
  engine::TweenEngine::Main().KillTarget(*t, index >= circles);
  auto flight = engine::tweens::MakeSequence();
  auto move = engine::tweens::Move(t, cell->Position(), _flyTime);
  move->SetEase(_flyToItemEase);
  auto grow = engine::tweens::Scale(t, 1.0f, _flyTime);
  grow->SetEase(engine::Ease::Linear);
  flight->Append(move).Join(grow);
  // Lets KillTarget find the whole sequence through the circle's transform, both in HideRing and
  // when the circle is used again.
  flight->SetTarget(*t);
  engine::Weak<JojoView> self(this);
  engine::Weak<Tools::CircleView> bone(circle);
  flight->OnComplete([self, bone, cell, old, colour, skulls] {
    auto view = self.Lock();
    // A bone that lands after the skill was quit or cancelled must not change the board.
    if (!view || view->IsQuit || view->IsCancelled) return;
    if (auto landed = bone.Lock()) landed->Owner().SetActive(false);
    view->MakeSkull(cell, old, colour, skulls);
  });
  TrackTween(flight);
}

void JojoView::MakeSkull(const CellRef& cell, const engine::Ref<ItemView>& old, Types::ColorType colour,
                         CellList skulls) {
  // Gives up if the cell's item changed during the flight. Only cells that really got a skull
  // reach the list, so it can be shorter than the list of targets.
  if (!old || !_itemPresenter || cell->MatchItem != old) return;
  auto made = _itemPresenter->CreateItem(cell, ItemType::Skull, colour, Types::CoverType::None,
                                         Types::Direction::None);
  if (!made) return;
  if (auto skull = engine::RefCast<SkullItemView>(made)) skull->IsCreatedBySkill = true;
  // Handed the old item before RemoveItem takes that off the board.
  made->SetOneTurn(old);
  Raise(SignalBus::OnPlayAudio, std::string("Skill_Skeleton_3"));
  made->PlayAnim("Showup");
  old->RemoveItem();
  skulls.Add(cell);
}

BaseSkillView::CellList JojoView::DrawBoardSkulls() {
  auto candidates = CellList::New();
  if (_gridPresenter)
    for (const auto& cell : _gridPresenter->ExistingCells)
      if (cell->MatchItem && cell->MatchItem->ItemType == ItemType::Skull) candidates.Add(cell);
  auto drawn = CellList::New();
  // Draws without repeats, at most _boneCount: six skulls and four bones give four draws, from 6,
  // 5, 4 and 3 candidates. The skulls later go off in the order drawn.
  for (int i = 0; i < _boneCount && !candidates.IsEmpty(); ++i) {
    const int k = Tools::RandomTool::Range(0, candidates.Count());
    drawn.Add(candidates[k]);
    candidates.RemoveAt(k);
  }
  return drawn;
}

engine::Routine JojoView::IELateCloseCircle() {
  PATCHABLE_ROUTINE(IELateCloseCircle);
  co_await engine::WaitSeconds(kCloseDelay);
  HideRing();
  HidePortrait();
}

engine::Routine JojoView::IEExplodeSkulls(CellList skullCells) {
  PATCHABLE_ROUTINE(IEExplodeSkulls, skullCells);
  auto caught = CellList::New();
  for (const auto& cell : skullCells) {
    const auto& item = cell->MatchItem;
    if (!item || item->ItemState > States::ItemState::Normal) continue;  // an earlier blast took it
    // A skull already caught by an earlier blast is not set off here again, yet it still takes its
    // interval. If the first blast catches cells A, X and B, the skull on B starts no blast of its
    // own from this loop.
    if (!Contains(caught, cell) && _cellPresenter) {
      auto one = CellList::New();
      one.Add(cell);
      _cellPresenter->PreExplodeCells(
          [caught](CellList cells) mutable {
            for (const auto& c : cells)
              if (!Contains(caught, c)) caught.Add(c);
          },
          one);
    }
    co_await engine::WaitSeconds(kSkullInterval);
  }
  co_await engine::WaitSeconds(kAfterSkulls);
  auto cells = _cellPresenter;
  // A missing presenter ends the wait at once, so the routine cannot hang on it.
  co_await engine::WaitUntil([cells] { return !cells || cells->GetIsCheckingSpecial(); });
  co_await engine::WaitSeconds(_explodeSkullParticleDestroyDelay);
  // With nothing caught there is no explosion whose callback could finish the card, so it finishes
  // here; otherwise FinishCard is left to the callback below.
  if (!_cellPresenter || caught.IsEmpty()) {
    FinishCard();
    co_return;
  }
  engine::Weak<JojoView> self(this);
  _cellPresenter->OnlyExplodeCells(
      caught,
      [self] {
        if (auto view = self.Lock()) view->FinishCard();
      },
      true);
}

}  // namespace Pelorin::Match3::Views
