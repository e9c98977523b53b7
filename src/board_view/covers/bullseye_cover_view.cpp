/*
 * Runs a target that carries a growing bonus and survives its hits. `OnScoreHigher` raises the
 * bonus, `Explode` hands it to the cell's item, and a second later `OnNormalScore` puts the label
 * back to the start value. `IsExplode` ties them together: a hit sets it, and the next settle uses
 * it up instead of adding. Two delayed tweens send the score ring out and in, and newer calls kill
 * the ones still pending. `Explode` does not call the base version, so cell and cover stay linked.
 */
#include "board_view/covers/bullseye_cover_view.h"

#include <string>

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/item_view.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"

namespace Pelorin::Match3::Views {

namespace {

// The animation constants of the bull's-eye.
constexpr const char* UnusualBullseyeHit1 = "Hit1";
constexpr const char* UnusualBullseyeHit2 = "Hit2";
constexpr const char* UnusualBullseyeScoreIn = "In";
constexpr const char* UnusualBullseyeScoreOut = "Out";
constexpr const char* UnusualBullseyeScoreHigher = "Higher";

constexpr float kScoreTextPixels = 40.0f;
constexpr int kScoreTextOrder = 150;

void Trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
  if (animator) animator->SetTrigger(name);
}

engine::Ref<engine::Transform> Find(const engine::Ref<engine::SceneObject>& owner, std::string_view path) {
  return owner ? owner->GetTransform()->Find(path) : nullptr;
}

}  // namespace

// Parts are looked up by path and stay null when absent, which is why the later code checks them
// before use.
void BullseyeCoverView::Awake() {
  const auto owner = GetSceneObject();
  RootAnim = owner->GetComponent<engine::Animator>();
  if (const auto root = Find(owner, "Root")) RootObj = root->GetSceneObject();
  if (const auto lower = Find(owner, "Root/Lower")) {
    for (const auto& sprite : lower->GetSceneObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
      LowerSpriteRender.Add(sprite);
    if (!LowerSpriteRender.IsEmpty()) SpriteImage = LowerSpriteRender[0];
  }
  if (const auto circle = Find(owner, "Root/ScoreCircle")) {
    ScoreCircleAnim = circle->GetSceneObject()->GetComponent<engine::Animator>();
    if (const auto text = circle->Find("Text")) {
      TextScore = text->GetSceneObject()->GetComponent<engine::WorldText>();
      if (!TextScore) {
        TextScore = text->GetSceneObject()->AddComponent<engine::WorldText>();
        TextScore->SetFontSize(kScoreTextPixels);
        TextScore->SetSortingOrder(kScoreTextOrder);
      }
    }
  }
}

void BullseyeCoverView::ShowScore() {
  if (TextScore) TextScore->SetText("+" + std::to_string(Score));
}

void BullseyeCoverView::CancelPending() {
  // Both pending ring triggers go, so a late Out or In cannot play over the state the caller is
  // about to show.
  if (_scoreOutAnimaLate) _scoreOutAnimaLate->Kill();
  if (_scoreInAnimaLate) _scoreInAnimaLate->Kill();
  _scoreOutAnimaLate = _scoreInAnimaLate = nullptr;
}

void BullseyeCoverView::ScheduleScoreOut() {
  if (_scoreOutAnimaLate) _scoreOutAnimaLate->Kill();
  auto circle = ScoreCircleAnim;
  _scoreOutAnimaLate = Pelorin::Tools::LurvikTools::Instance()->DOLateExec(
      0.5f, [circle] { Trigger(circle, UnusualBullseyeScoreOut); });
}

void BullseyeCoverView::Init(const engine::Ref<CellView>& cell) {
  PATCHABLE(Init, cell);
  CellCoverView::Init(cell);
  _match3Controller = Controllers::Match3Controller::Instance();
  CoverType = Types::CoverType::Bullseye;
  Multiple = 1;
  Score = kStartScore;
  ShowScore();
}

void BullseyeCoverView::OnScoreHigher() {
  PATCHABLE(OnScoreHigher);
  // While energy is available and nothing hits, 4 becomes 6 and then 8. If that 8 is hit, the
  // score returns to 4, the next settle only clears the flag, and the one after it gives 6.
  if (!IsExplode && Services::NetService::Instance()->IsEnergyAvailable) {
    CancelPending();
    Score += kScoreStep;
    ShowScore();
    Trigger(ScoreCircleAnim, UnusualBullseyeScoreHigher);
  }
  // Cleared whether or not energy is available, so a hit holds back one settle at most.
  IsExplode = false;
}

void BullseyeCoverView::OnNormalScore() {
  PATCHABLE(OnNormalScore);
  GetTextScore();
  Score = kStartScore;
  ShowScore();
  CancelPending();
  engine::Weak<BullseyeCoverView> weak(this);
  // The ring comes in half a second after the label was reset. After a hit that is about 1.5
  // seconds in, with Out triggered at 0.5.
  _scoreInAnimaLate = Pelorin::Tools::LurvikTools::Instance()->DOLateExec(0.5f, [weak] {
    auto self = weak.Lock();
    if (!self) return;
    if (self->_scoreOutAnimaLate) self->_scoreOutAnimaLate->Kill();
    self->_scoreOutAnimaLate = nullptr;
    Trigger(self->ScoreCircleAnim, UnusualBullseyeScoreIn);
  });
}

std::int32_t BullseyeCoverView::GetTextScore() {
  PATCHABLE(GetTextScore);
  std::string digits;
  for (char c : TextScore ? TextScore->Text() : std::string())
    if (c != '+') digits += c;
  try {
    // A label of "+8" gives 8; a missing label, or one with only the plus, gives 0.
    return digits.empty() ? 0 : std::stoi(digits);
  } catch (const std::exception&) {
    return 0;  // the label always holds "+" and digits; anything else shows no bonus
  }
}

void BullseyeCoverView::Explode(Types::MatchType matchType, Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, matchType, onComplete, showItemExplodeAnim);
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("VS_mixer_bullseye");
  const auto cell = Cell.Lock();
  const auto item = cell ? cell->MatchItem : nullptr;
  // The item has to take the bonus before `Score` goes back to 4 below. The label is not redrawn
  // until `OnNormalScore`, so the ring leaves still showing the number that was won.
  if (item) item->ExtraScore = Score;
  Trigger(RootAnim, UnusualBullseyeHit1);
  IsExplode = true;
  Score = kStartScore;
  ScheduleScoreOut();
  engine::Weak<BullseyeCoverView> weak(this);
  auto lurvik = Pelorin::Tools::LurvikTools::Instance();
  if (matchType != Types::MatchType::None && matchType != Types::MatchType::Line3) {
    // The item goes into a new special: the cover does not explode it.
    lurvik->LateExec(1.0f, [weak, onComplete] {
      auto self = weak.Lock();
      if (!self) return;
      Trigger(self->RootAnim, UnusualBullseyeHit2);
      if (onComplete) onComplete();
      self->OnNormalScore();
    });
    // This path took no lock on the cell, so there is none to release.
    return;
  }
  // The lock spans the one-second wait and the item's explosion. `finished` ends it before it asks
  // the presenter for drops, so the cell is free by then.
  if (cell) ++cell->LockCount;
  if (item && item->transform) engine::tweens::Scale(item->transform, glm::vec3(1.3f, 1.3f, 1.0f), 0.25f);
  lurvik->LateExec(1.0f, [weak, cell, item, onComplete, showItemExplodeAnim] {
    auto self = weak.Lock();
    if (!self) return;
    self->OnNormalScore();
    auto finished = [weak, cell, onComplete] {
      auto cover = weak.Lock();
      if (cover) Trigger(cover->RootAnim, UnusualBullseyeHit2);
      if (cell) cell->LockCount = 0;
      const auto controller = cover ? cover->_match3Controller.Lock() : nullptr;
      // When a link on the way to the cell presenter is null, only the drop request is left out;
      // `onComplete` still runs.
      if (controller && controller->LevelPresenter && controller->LevelPresenter->CellPresenter)
        controller->LevelPresenter->CellPresenter->OpenDropAndCreate(false);
      if (onComplete) onComplete();
    };
    // Without an item the hit still completes, so the cell is not left locked.
    if (item)
      item->Explode(finished, showItemExplodeAnim);
    else
      finished();
  });
}

void BullseyeCoverView::SetCoverOrder() {
  PATCHABLE(SetCoverOrder);
  const auto cell = Cell.Lock();
  const int order = (cell ? cell->GetOrder() : 0) + 1;
  // Only the renderers under Root/Lower follow the cell. The score ring lies outside that branch
  // and keeps its own order.
  for (const auto& sprite : LowerSpriteRender)
    if (sprite) sprite->SetSortingOrder(order);
}

}  // namespace Pelorin::Match3::Views
