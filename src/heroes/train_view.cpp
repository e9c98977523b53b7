/*
 * Runs a skill in which items of one colour send beams along their rows and the swept cells
 * explode together. ExecuteCard checks for targets and starts IEExecuteCard, which launches a
 * flyer per target, fires all beams, lets them burn and then strikes. Launch records each shot in
 * a TrainMoveData; Fire, Land and RemoveFlyers work from that list. Fire also merges the swept
 * cells into `_boomCells`, so it must have run for every shot before StrikeLineCells gets the
 * list.
 */
#include "heroes/train_view.h"

#include <algorithm>
#include <cmath>

#include "battle/level_presenter.h"
#include "board_view/cell_view.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/core/sort.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

namespace {
constexpr float kNoTargetCancelDelay = 0.25f;  ///< seconds before a skill without a target cancels
constexpr float kShowToFirst = 1.4f;           ///< seconds after the portrait
constexpr float kLaunchInterval = 0.2f;        ///< seconds before each flyer
constexpr float kIdleDelay = 0.25f;            ///< seconds before a new flyer idles
constexpr float kAllOutToFire = 0.6f;
constexpr float kBeamTime = 3.0f;  ///< seconds the beams burn before the blast
constexpr float kFlyerHideDelay = 0.5f;
constexpr float kCleanUpDelay = 2.0f;  ///< seconds after the blast before flyers and beams go
constexpr float kBeyondEdge = 3.0f;    ///< world units a beam reaches past the last cell
}  // namespace

void TrainView::FindParts() {
  PATCHABLE(FindParts);
  BaseSkillView::FindParts();
  FindPart(_flyerSAnimTemplate, "FlyerTemplate");
  FindPart(_lazerSAnimTemplate, "LazerTemplate");
  FindPart(_boomFX, "BoomFX");
}

void TrainView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
  _xindex = _gridPresenter ? _gridPresenter->Width - 1 : 0;
}

void TrainView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  if (Targets().IsEmpty()) {
    // Nothing fires: the skill never starts and gives the turn back.
    engine::Weak<TrainView> self(this);
    // The cancel comes a moment later through a weak reference, so a view destroyed in the
    // meantime is left alone.
    if (_lurvikTools)
      _lurvikTools->DOLateExec(kNoTargetCancelDelay, [self] {
        if (auto view = self.Lock()) view->CancelCard();
      });
    return;
  }
  BaseSkillView::ExecuteCard();
  // A hero set up before its board was built learns the last column now.
  if (_gridPresenter && _xindex < _gridPresenter->Width - 1) _xindex = _gridPresenter->Width - 1;
  PlaySkillAudio("Music_Wonderdroid", "Skill_Wonderdroid_1");
  _trainMoveDatas.Clear();
  _boomCells.Clear();
  if (_boomFX) _boomFX->SetActive(false);
  RunSkill(IEExecuteCard());
}

void TrainView::FinishCard() {
  PATCHABLE(FinishCard);
  BaseSkillView::FinishCard();
}

void TrainView::CancelCard() {
  PATCHABLE(CancelCard);
  BaseSkillView::CancelCard();
  RemoveFlyers();
}

void TrainView::QuitCard() {
  PATCHABLE(QuitCard);
  BaseSkillView::QuitCard();
  // The routines stop before the flyers go; otherwise IEExecuteCard could resume and launch or
  // fire more after the clean-up.
  engine::StopAllRoutines(*this);
  RemoveFlyers();
}

BaseSkillView::CellList TrainView::Targets() {
  PATCHABLE(Targets);
  const auto colour = _colorType;
  return BoardCellsWhere(
      [colour](const CellRef& cell) { return cell->MatchItem && cell->MatchItem->ColorType == colour; });
}

BaseSkillView::CellRef TrainView::FindIndexCell(std::int32_t x, std::int32_t y) {
  PATCHABLE(FindIndexCell, x, y);
  return _gridPresenter ? _gridPresenter->GetCell(x, y) : nullptr;
}

void TrainView::AddExplodeCells(CellRef cell) {
  PATCHABLE(AddExplodeCells, cell);
  if (!cell) return;
  const auto& item = cell->MatchItem;
  // Beams in one row can overlap. With a last column of 7, items at columns 2 and 5 that both fire
  // right sweep 2 to 7 and 5 to 7; the second beam then adds nothing, and no item is struck twice.
  for (const auto& listed : _boomCells)
    if (listed->MatchItem == item) return;
  _boomCells.Add(cell);
}

void TrainView::StrikeLineCells(CellList bombCells) {
  PATCHABLE(StrikeLineCells, bombCells);
  ExplodeCells(bombCells, [] {
    if (SignalBus::OnFinish) SignalBus::OnFinish();
  });
}

engine::Routine TrainView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  if (_levelPresenter) _levelPresenter->ShowSkillMask();
  co_await IEShowPortraitAnim();
  co_await engine::WaitSeconds(kShowToFirst);
  // The targets are gathered afresh after the portrait. Each Launch makes one draw from the battle
  // generator, so the order of this list decides which item gets which toss.
  for (const auto& target : Targets()) {
    co_await engine::WaitSeconds(kLaunchInterval);
    Raise(SignalBus::OnPlayAudio, std::string("Skill_Wonderdroid_2"));
    _trainMoveDatas.Add(Launch(target));
  }
  // With three targets the flyers appear about 1.6, 1.8 and 2.0 seconds after the portrait, the
  // beams fire at 2.6 and the blast comes at 5.6.
  co_await engine::WaitSeconds(kAllOutToFire);
  Raise(SignalBus::OnPlayAudio, std::string("Skill_Wonderdroid_3"));
  for (const auto& data : _trainMoveDatas) Fire(data);
  co_await engine::WaitSeconds(kBeamTime);
  for (const auto& data : _trainMoveDatas) Land(data);
  if (_boomFX) _boomFX->SetActive(true);
  StrikeLineCells(_boomCells);
  engine::Weak<TrainView> self(this);
  // The clean-up is scheduled, not awaited: with the default `_endDelay` of one second the skill
  // finishes before these two seconds are over.
  Later(kCleanUpDelay, [self] {
    if (auto view = self.Lock()) view->RemoveFlyers();
  });
  co_await IEFinishAnim();
}

engine::Routine TrainView::IEFinishAnim() {
  PATCHABLE_ROUTINE(IEFinishAnim);
  co_await engine::WaitSeconds(_endDelay);
  HidePortrait();
  FinishCard();
}

// Builds one shot: hidden copies of flyer and beam on the target's cell, the cells to sweep and
// the beam's end. Either copy may be null when its template is missing; the sweep is worked out
// all the same, so the cells still explode.
engine::Ref<TrainView::TrainMoveData> TrainView::Launch(const CellRef& target) {
  auto data = engine::MakeRef<TrainMoveData>();
  const auto spawn = [&](const engine::Ref<engine::ClipPlayer>& prefab,
                         bool shown) -> engine::Ref<engine::ClipPlayer> {
    if (!prefab) return nullptr;
    auto copy = engine::SceneObject::Instantiate(prefab->GetSceneObject(), GetTransform());
    copy->GetTransform()->SetPosition(target->Position());
    copy->SetActive(shown);
    TrackObject(copy);
    return copy->GetComponent<engine::ClipPlayer>();
  };
  data->FlyerSAnim = spawn(_flyerSAnimTemplate, false);
  data->LazerSAnim = spawn(_lazerSAnimTemplate, false);
  if (auto flyer = data->FlyerSAnim) Later(kIdleDelay, [flyer] { flyer->Play("Idle"); });

  const bool leftwards = Tools::RandomTool::Range(0, 2) == 1;
  // The sweep runs from the firing cell to the edge it faces, always at least its own cell.
  const int last = leftwards ? 0 : std::max(_xindex, target->X);
  const int step = leftwards ? -1 : 1;
  for (int x = target->X; x != last + step; x += step)
    if (auto cell = FindIndexCell(x, target->Y)) data->Cells.Add(cell);
  auto edge = FindIndexCell(last, target->Y);
  // If the edge has no cell, the beam is measured from the target's own position. A right edge at
  // x 3.5 gives an end of 6.5, a left edge at -3.5 gives -6.5.
  const float edgeX = edge ? edge->Position().x : target->Position().x;
  data->EndX = leftwards ? edgeX - kBeyondEdge : edgeX + kBeyondEdge;
  if (data->FlyerSAnim) {
    // Only a shot to the right is turned, so the template has to face left. The turn comes before
    // the flyer is shown; the beam stays hidden until Fire.
    if (!leftwards) data->FlyerSAnim->GetTransform()->SetRotation(_rightQuaternion);
    data->FlyerSAnim->GetSceneObject()->SetActive(true);
  }
  return data;
}

void TrainView::Fire(const engine::Ref<TrainMoveData>& data) {
  if (data->FlyerSAnim) data->FlyerSAnim->Play("Fire");
  if (auto beam = data->LazerSAnim) {
    auto t = beam->GetTransform();
    // The x scale grows to the distance between flyer and end: from -0.5 to 6.5 that is 7, which
    // takes about 1.4 seconds at the default speed of 5 and so fits into `kBeamTime`. A much
    // longer beam or lower speed may not be fully grown at the blast.
    const float from = data->FlyerSAnim ? data->FlyerSAnim->GetTransform()->Position().x : t->Position().x;
    t->SetLocalScale({0.0f, 0.0f, 1.0f});
    beam->GetSceneObject()->SetActive(true);
    // A negative length grows the beam to the left.
    auto grow = engine::tweens::Scale(t, glm::vec3(data->EndX - from, 1.0f, 1.0f), _lazerSpeed);
    grow->SetSpeedBased().SetEase(engine::Ease::Linear);
    TrackTween(grow);
  }
  for (const auto& cell : data->Cells) AddExplodeCells(cell);
}

void TrainView::Land(const engine::Ref<TrainMoveData>& data) {
  if (auto flyer = data->FlyerSAnim) {
    flyer->Play("Explode");
    if (auto part = flyer->GetTransform()->Find(kFlyerPartName))
      if (auto animator = part->Owner().GetComponent<engine::Animator>()) animator->SetTrigger("Hide");
    // This hide falls well before RemoveFlyers, which IEExecuteCard schedules two seconds after
    // the blast.
    Later(kFlyerHideDelay, [flyer] { flyer->Play("Hide"); });
  }
  if (data->LazerSAnim) data->LazerSAnim->Play("Hide");
}

void TrainView::RemoveFlyers() {
  for (const auto& data : _trainMoveDatas) {
    // Cancel, quit and the delayed clean-up all come here, and the copies are also tracked by the
    // base, so a part may already be gone. Clearing the list makes a second call find nothing to
    // destroy.
    for (const auto& part : {data->FlyerSAnim, data->LazerSAnim})
      if (part && part->IsAlive() && part->GetSceneObject()->IsAlive()) part->GetSceneObject()->DestroyNow();
  }
  _trainMoveDatas.Clear();
  if (_boomFX) _boomFX->SetActive(false);
}

}  // namespace Pelorin::Match3::Views
