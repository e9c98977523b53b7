/*
 * Plays the strike as three routines that share one list of drawn columns and keep time by their
 * own delays. IEShowBalloons starts the lights and the spears alongside and awaits only the
 * explosion, so the explosion's routine decides when the skill finishes. Light timers sit in
 * _animTweeners, apart from the other tweens, and the lights already made in _fxLights, so both
 * can be cleared when the cells explode. Cells locked before that moment are noted in
 * _pendingLocks, which cancelling or quitting gives back.
 */
#include "heroes/balloon_view.h"

#include "board_view/cells/cell_presenter.h"
#include "board_view/grid_presenter.h"
#include "config/battle_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/random_tool.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"

namespace Pelorin::Match3::Views {

namespace {
/// Seconds after the explosions before the back animation goes at the end.
constexpr float kBackHideAtEnd = 0.17f;
/// Seconds the switched-off lights fade before they go.
constexpr float kLightOffSeconds = 0.3f;
/// Seconds a spear's "Hide" plays before it is put away.
constexpr float kSpearHideSeconds = 0.3f;
/// World height a spear flies to (above the board's top).
constexpr float kSpearTop = 5.0f;
}  // namespace

void BalloonView::FindParts() {
  BaseSkillView::FindParts();
  // A list already filled is kept; the children of "Spears" serve only as a fallback.
  if (!_spearParents.IsEmpty()) return;
  auto spears = Owner().GetTransform()->Find("Spears");
  if (!spears) return;
  for (int i = 0; i < spears->ChildCount(); ++i) _spearParents.Add(spears->GetChild(i)->GetSceneObject());
}

void BalloonView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
  _spearAnims.Clear();
  for (const auto& spear : _spearParents) {
    // One entry per spear, even a null one, so that an index means the same spear in both lists.
    // DrawColumns counts these entries, so Init has to come before ExecuteCard.
    _spearAnims.Add(spear->GetComponentInChildren<engine::ClipPlayer>(true));
    spear->SetActive(false);
  }
}

void BalloonView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BaseSkillView::ExecuteCard();
  _animTweeners.Clear();
  // Left set by the explosion of the last use; unless it is reset, no lights are made.
  _lightsClosed = false;
  PlaySkillAudio("Music_Chieftain", "Skill_Chieftain");
  RunSkill(IEExecuteCard());
}

void BalloonView::CancelCard() {
  PATCHABLE(CancelCard);
  BaseSkillView::CancelCard();
  ReleasePendingLocks();
  // The first call stops the lights still to come, the second destroys those already made.
  RemoveLights(false);
  RemoveLights(true);
  HideSpears();
}

void BalloonView::FinishCard() {
  PATCHABLE(FinishCard);
  _animTweeners.Clear();
  BaseSkillView::FinishCard();
}

void BalloonView::QuitCard() {
  PATCHABLE(QuitCard);
  StopAllTweeners(_animTweeners);
  _animTweeners.Clear();
  BaseSkillView::QuitCard();
  ReleasePendingLocks();
  RemoveLights(true);
  HideSpears();
}

void BalloonView::ReleasePendingLocks() {
  for (const auto& cell : _pendingLocks)
    if (cell->LockCount > 0) --cell->LockCount;
  _pendingLocks.Clear();
}

engine::Routine BalloonView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  co_await IEShowBackSAnim();
  co_await IEShowBalloons();
  LateHideBack(kBackHideAtEnd);
  FinishCard();
}

engine::Routine BalloonView::IEShowBalloons() {
  PATCHABLE_ROUTINE(IEShowBalloons);
  LateHideBack(_fightStartDuration);
  _fxLights.Clear();
  auto columns = DrawColumns();
  RunSkill(IELateShowBackColor(columns));
  RunSkill(IELateShowSpear(columns));
  co_await IELateExplodeCells(columns);
}

engine::List<std::int32_t> BalloonView::DrawColumns() {
  PATCHABLE(DrawColumns);
  auto left = engine::List<std::int32_t>::New();
  for (int x = 0; _gridPresenter && x < _gridPresenter->Width; ++x) left.Add(x);
  auto drawn = engine::List<std::int32_t>::New();
  // One draw per spear; a spear beyond the board's columns strikes nothing and draws nothing.
  for (int i = 0; i < _spearAnims.Count() && !left.IsEmpty(); ++i) {
    // k is an index into the columns still left, not a column: from 0 1 2 3 4, k = 1 takes column
    // 1, and k = 1 again takes column 2.
    const int k = Tools::RandomTool::Range(0, left.Count());
    drawn.Add(left[k]);
    left.RemoveAt(k);
  }
  return drawn;
}

engine::Routine BalloonView::IELateShowBackColor(engine::List<std::int32_t> columns) {
  PATCHABLE_ROUTINE(IELateShowBackColor, columns);
  co_await engine::WaitSeconds(_backColorDelay);
  const int height = _gridPresenter ? _gridPresenter->Height : 0;
  engine::Weak<BalloonView> self(this);
  for (const int x : columns) {
    // Once the explosion has come, the remaining columns stay dark.
    if (_lightsClosed) co_return;
    for (int r = 0; r < height && _lurvikTools; ++r) {
      // The bottom row has the highest y, so r = 0 starts there. With height 9 and 0.1 s, row 8
      // lights first and row 0 follows 0.8 s later.
      auto cell = _gridPresenter->GetCell(x, height - 1 - r);
      _animTweeners.Add(
          _lurvikTools->DOLateExec(_backColorEachInterval * static_cast<float>(r), [self, cell] {
            if (auto view = self.Lock()) view->ShowLight(cell);
          }));
    }
    co_await engine::WaitSeconds(_backColorColumnInterval);
  }
}

void BalloonView::ShowLight(const CellRef& cell) {
  if (!cell || IsQuit || _lightsClosed) return;
  auto light = Services::BattleResourceLoader::Instance()->CreateFX(
      Types::FXType::FX_BigLight_Purple, cell->Position(), glm::quat(1, 0, 0, 0), Owner().GetTransform());
  if (!light) return;
  auto clip = light->GetComponentInChildren<engine::ClipPlayer>(true);
  // _fxLights holds clips, so a light without one could not be found again for removal and goes at
  // once.
  if (!clip) return light->DestroyNow();
  clip->Play("Default");
  _fxLights.Add(clip);
}

engine::Routine BalloonView::IELateShowSpear(engine::List<std::int32_t> columns) {
  PATCHABLE_ROUTINE(IELateShowSpear, columns);
  co_await engine::WaitSeconds(_spearDelay);
  const int bottom = _gridPresenter ? _gridPresenter->Height - 1 : -1;
  for (int i = 0; i < columns.Count(); ++i) {
    // The i-th drawn column gets the i-th spear. Without a grid the column list is empty, so the
    // grid is not touched here.
    FlySpear(i, _gridPresenter->GetCell(columns[i], bottom));
    co_await engine::WaitSeconds(_spearInterval);
  }
}

void BalloonView::FlySpear(std::int32_t index, const CellRef& bottom) {
  if (!bottom || index >= _spearParents.Count()) return;
  auto spear = _spearParents[index];
  spear->GetTransform()->SetPosition(bottom->Position() + glm::vec3(0.0f, _bottomOffsetY, 0.0f));
  spear->SetActive(true);
  const float y0 = bottom->Position().y;
  auto anim = index < _spearAnims.Count() ? _spearAnims[index] : nullptr;
  engine::Weak<BalloonView> self(this);
  TrackTween(_lurvikTools->DOLateExec(_spearAnimDuration, [self, spear, anim, y0] {
    auto view = self.Lock();
    if (!view) return;
    auto flight = engine::tweens::Move(spear->GetTransform(), engine::tweens::Axis::Y, kSpearTop - y0,
                                       view->_fistFlyDuration);
    flight->SetEase(view->_spearFlyEase);
    flight->OnComplete([self, spear, anim] {
      auto owner = self.Lock();
      if (!owner) return;
      if (anim) anim->Play("Hide");
      // The spear is switched off rather than destroyed, since the next use takes the same objects
      // again.
      owner->TrackTween(owner->_lurvikTools->DOLateExec(kSpearHideSeconds, [spear] {
        if (spear->IsAlive()) spear->SetActive(false);
      }));
    });
    view->TrackTween(flight);
  }));
}

engine::Routine BalloonView::IELateExplodeCells(engine::List<std::int32_t> columns) {
  PATCHABLE_ROUTINE(IELateExplodeCells, columns);
  co_await engine::WaitSeconds(_itemEliminateDelay);
  auto cells = CellList::New();
  const int height = _gridPresenter ? _gridPresenter->Height : 0;
  for (const int x : columns) {
    for (int y = height - 1; y >= 0; --y) {
      auto cell = _gridPresenter->GetCell(x, y);
      if (!cell || !cell->MatchItem) continue;
      if (cell->MatchItem->ItemType == Types::ItemType::NormalColor) {
        // Only normal items are locked, for the time until the explosion; each lock is noted so
        // that a cancel or quit in between can take it back.
        ++cell->LockCount;
        _pendingLocks.Add(cell);
      }
      cells.Add(cell);
    }
  }
  co_await engine::WaitSeconds(_elementEliminateDelay);
  // Cleared before the call: a later cancel would otherwise lower LockCount a second time.
  _pendingLocks.Clear();  // the explosion releases them now
  if (_cellPresenter) _cellPresenter->ExplodeCells(cells, nullptr, true);
  // Done in two steps, because the lights get 0.3 s to play "Off" before they are destroyed.
  RemoveLights(false);
  co_await engine::WaitSeconds(kLightOffSeconds);
  RemoveLights(true);
}

void BalloonView::RemoveLights(bool now) {
  if (!now) {
    // Lights still to be made would outlive the explosion: they are not made.
    _lightsClosed = true;
    StopAllTweeners(_animTweeners);
    _animTweeners.Clear();
    // The lights stay listed, as the later call with now set still has to destroy them.
    for (const auto& light : _fxLights)
      if (light && light->IsAlive()) light->Play("Off");
    return;
  }
  for (const auto& light : _fxLights)
    if (light && light->IsAlive()) light->Owner().DestroyNow();
  _fxLights.Clear();
}

void BalloonView::LateHideBack(float delay) {
  if (!_lurvikTools) return;
  engine::Weak<BalloonView> self(this);
  // Scheduled both early in a use and at its end; hiding an object that is already hidden changes
  // nothing.
  TrackTween(_lurvikTools->DOLateExec(delay, [self] {
    auto view = self.Lock();
    if (view && view->_backSAnim) view->_backSAnim->Owner().SetActive(false);
  }));
}

void BalloonView::HideSpears() {
  for (const auto& spear : _spearParents)
    if (spear) spear->SetActive(false);
}

}  // namespace Pelorin::Match3::Views
