/*
 * Plays a tip over the battle as a chain of timed phases. A line tip goes from OpenLineTip to
 * EndLineTip on a kept timer; a special match goes through OpenSpecial, StepBallPhase and
 * FinishSpecial when it grants a step, and straight to EndLineTip when it does not. The phases
 * share _backImg, whose null value marks a view already given up, _lateTweener, the one timer a
 * new tip may cancel, and _openedTips, which tells a late removal whether its tip is still the
 * newest. The completion passed in travels by value through the phases and runs while the view is
 * still fading out.
 */
#include "tutorial/views/tutorial_game_tip_view.h"

#include <algorithm>
#include <vector>

#include "battle/battle_records.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "config/battle_resource_loader.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "home/home_parts.h"
#include "platform/persistent_service.h"
#include "tutorial/views/tutorial_fades.h"

namespace Pelorin::Match3::Views {

using Datas::BattleInfo;
using Datas::MatchCombo;
using Tools::SignalBus;
using Types::ColorType;
using Types::MatchType;

namespace {

constexpr float kDimAlpha = 0.7f;
// Must stay shorter than both removal delays below (1.2 and 1.5 seconds), or the view would be
// destroyed in the middle of its fade-out.
constexpr float kFadeSeconds = 1.0f;
constexpr float kLineLightSeconds = 1.5f;
constexpr float kSpecialLightSeconds = 2.5f;
constexpr float kLineEndSeconds = 1.5f;
constexpr float kRemovalSeconds = 1.2f;
constexpr float kColor1RemovalSeconds = 1.5f;
/// Canvas units a tip panel keeps clear of the screen's sides.
constexpr float kScreenMargin = 24.0f;
constexpr float kStepBallSeconds = 1.35f;
constexpr float kFinishSeconds = 1.2f;
// Lights sort below the step ball: the ball is created at 151 and then lifted to 201, while the
// extra-move effect starts at 201 and drops to 151 as the ball takes over.
constexpr std::int32_t kLightOrder = 151;
constexpr std::int32_t kFrontOrder = 201;

// Looks the presenter up afresh at each call instead of caching it, so a caller gets null, not a
// stale presenter, when there is no controller.
engine::Ref<Presenters::LevelPresenter> Driver() {
  auto controller = Controllers::Match3Controller::Instance();
  return controller ? controller->LevelPresenter : nullptr;
}

engine::Ref<Presenters::FXPresenter> Effects() {
  auto driver = Driver();
  return driver ? driver->FXPresenter : nullptr;
}

// The object is activated first and its alpha zeroed, so the fade runs up from nothing even if the
// panel was left half faded by an earlier tip.
void Show(const engine::Ref<engine::CanvasGroup>& panel) {
  if (!panel) return;
  panel->Owner().SetActive(true);
  panel->alpha = 0.0f;
  TutorialFades::Fade(panel, 1.0f, kFadeSeconds);
}

// Fades the panel but leaves its object active; it goes away with the view in ScheduleRemoval, or
// is switched off by the next Init.
void Hide(const engine::Ref<engine::CanvasGroup>& panel) {
  if (panel) TutorialFades::Fade(panel, 0.0f, kFadeSeconds);
}

/// Places the panel at `world`, then slides it sideways as far as it must to show whole:
/// a match at the board's edge would otherwise leave half its tip off the screen.
void MoveTo(const engine::Ref<engine::CanvasGroup>& panel, glm::vec3 world) {
  if (!panel) return;
  auto transform = panel->Owner().GetTransform();
  transform->SetPosition(world);
  auto rect = engine::RefCast<engine::RectTransform>(transform);
  auto parent = rect ? engine::RefCast<engine::RectTransform>(rect->Parent()) : nullptr;
  // Without a parent rectangle there is no width to clamp against, so the panel keeps the world
  // position just set.
  if (!parent) return;
  // The free distance to either side of the centre, for a panel anchored and pivoted at its
  // middle. A 600-unit panel in a 1080-unit parent gets (1080 - 600) / 2 - 24 = 216, so x is held
  // within -216 to 216. A panel too wide for the margin gets 0 and sits centred; without the max
  // the room would turn negative and std::clamp would be called with its bounds reversed, which is
  // undefined.
  const float room = std::max(0.0f, (parent->Size().x - rect->Size().x) * 0.5f - kScreenMargin);
  glm::vec2 at = rect->AnchoredPosition();
  at.x = std::clamp(at.x, -room, room);
  rect->SetAnchoredPosition(at);
}

// A path with no object yields null, which Show, Hide and MoveTo all accept, so a layout may lack
// a panel and the tip's timing still runs.
engine::Ref<engine::CanvasGroup> Panel(const engine::Component& view, std::string_view path) {
  auto object = HomeParts::Object(view, path);
  return object ? TutorialFades::GroupOf(*object) : nullptr;
}

/// Orders the combo's own cells by the two coordinates given, first one first.
void SortCells(MatchCombo& combo, bool rowsFirst) {
  std::vector<engine::Ref<CellView>> cells;
  // The cells are copied out, sorted and written back into the same slots, so whoever else holds
  // this combo sees the new order too.
  for (int i = 0; i < combo.ComboCells.Count(); ++i) cells.push_back(combo.ComboCells[i]);
  // Cells are distinct, so the order is total and the sort repeats exactly.
  std::ranges::sort(cells, [rowsFirst](const auto& a, const auto& b) {
    // With rowsFirst, cells (X 2, Y 5) and (X 2, Y 3) come out as Y 3, then Y 5; without it X is
    // compared first and Y breaks ties.
    return rowsFirst ? std::pair(a->Y, a->X) < std::pair(b->Y, b->X)
                     : std::pair(a->X, a->Y) < std::pair(b->X, b->Y);
  });
  for (std::size_t i = 0; i < cells.size(); ++i) combo.ComboCells[static_cast<int>(i)] = cells[i];
}

}  // namespace

void TutorialGameTipView::Awake() {
  // Fields that already hold a part are kept; the lookup by path fills the empty ones.
  if (!_backImg) _backImg = HomeParts::Find<engine::UiImage>(*this, "Back");
  if (!_match3Tip) _match3Tip = Panel(*this, "Match3Tip");
  if (!_matchHRocketTip) _matchHRocketTip = Panel(*this, "MatchHRocketTip");
  if (!_matchVRocketTip) _matchVRocketTip = Panel(*this, "MatchVRocketTip");
  if (!_matchColor1Tip) _matchColor1Tip = Panel(*this, "MatchColor1Tip");
  if (!_hRocket) _hRocket = HomeParts::Find<engine::UiImage>(*this, "MatchHRocketTip/Body/Rocket");
  if (!_vRocket) _vRocket = HomeParts::Find<engine::UiImage>(*this, "MatchVRocketTip/Body/Rocket");
}

void TutorialGameTipView::OnDestroy() {
  // Stops the kept timer alone. The timers started with keep set to false hold the view weakly and
  // check for it themselves when they fire.
  if (_lateTweener) _lateTweener->Kill();
  _lateTweener = nullptr;
  MonoBase::OnDestroy();
}

void TutorialGameTipView::Init() {
  PATCHABLE(Init);
  _netService = Services::NetService::Instance();
  Close();
  for (const auto& panel : {_match3Tip, _matchHRocketTip, _matchVRocketTip, _matchColor1Tip})
    if (panel) panel->Owner().SetActive(false);
}

void TutorialGameTipView::Open() {
  PATCHABLE(Open);
  MonoBase::Open();
  SetDefaultSize();
}

void TutorialGameTipView::SetDefaultSize() {
  PATCHABLE(SetDefaultSize);
  if (!_backImg) return;
  if (auto rect = engine::RefCast<engine::RectTransform>(_backImg->Owner().GetTransform())) {
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
}

// With keep set, the timer's handle replaces the one in _lateTweener without killing it, so
// callers kill the old timer first; otherwise it would still fire with nothing left to cancel it
// by.
void TutorialGameTipView::Later(float seconds, Action action, bool keep) {
  auto tween = Pelorin::Tools::LurvikTools::Instance()->DOLateExec(seconds, std::move(action));
  if (keep) _lateTweener = tween;
}

void TutorialGameTipView::OpenCommon() {
  // Raising the count disowns a removal still pending from an earlier tip: ScheduleRemoval
  // compares its remembered number with this one.
  ++_openedTips;
  Open();
  if (!_backImg) return;
  // Puts the dim back to its starting colour, so a reopened view does not begin from whatever
  // alpha the last fade left.
  _backImg->color = Datas::Defines::ColorVal::DarkAlpha0;
  TutorialFades::Fade(engine::Ref<engine::Graphic>(_backImg.Get()), kDimAlpha, kFadeSeconds);
}

void TutorialGameTipView::ShowCellLights(const MatchCombo& combo, float duration) {
  auto effects = Effects();
  for (int i = 0; i < combo.ComboCells.Count(); ++i) {
    const auto& cell = combo.ComboCells[i];
    // Empty slots are skipped. The item is raised even when there is no effects presenter and so
    // no light.
    if (!cell) continue;
    if (effects)
      effects->ShowLight(Types::FXType::FX_CommonLight_Blue, cell->Position(), duration, kLightOrder);
    if (cell->MatchItem) cell->MatchItem->SetOrderFront();
  }
}

// Needs at least two cells, which OpenLineTip checks. The first two alone decide the direction: an
// equal X means a column, anything else is taken as a row.
glm::vec3 TutorialGameTipView::LinePanelPosition(const MatchCombo& combo, float vertical, float horizontal) {
  const auto& first = combo.ComboCells[0];
  const auto& second = combo.ComboCells[1];
  glm::vec3 at = second->Position();
  if (second->X == first->X)
    at.x += second->X > 2 ? -vertical : vertical;  // a column: beside it, towards the middle
  else
    at.y += second->Y > 2 ? horizontal : -horizontal;  // a row: rows grow downwards on screen
  return at;
}

// Needs a combo with at least one cell; ShowRocketPanel checks this. Shapes other than the two
// lines of four get the origin, and for those no rocket panel is shown either.
glm::vec3 TutorialGameTipView::RocketPanelPosition(MatchCombo& combo, std::int32_t gridWidth) {
  if (combo.MatchType == MatchType::Line4V) {
    // Sorting by row brings the smallest Y, the topmost cell, to index 0, and the panel is placed
    // relative to it.
    SortCells(combo, true);
    const auto& top = combo.ComboCells[0];
    glm::vec3 at = top->Position();
    // Integer halving: on a grid 7 wide the limit is 3, so columns 0 to 2 push the panel right by
    // 3 and columns from 3 on push it left by 4. A width of 0, passed when there is no grid
    // presenter, sends it left for any column from 0 up.
    at.x += top->X < gridWidth / 2 ? 3.0f : -4.0f;
    at.y -= 2.0f;
    return at;
  }
  if (combo.MatchType == MatchType::Line4H) {
    // Sorting by column makes the leftmost cell the reference.
    SortCells(combo, false);
    return combo.ComboCells[0]->Position() + glm::vec3(2.0f, 1.4f, 0.0f);
  }
  return glm::vec3(0.0f);
}

void TutorialGameTipView::OpenLineTip(const engine::Ref<engine::CanvasGroup>& panel, const MatchCombo& combo,
                                      float vertical, float horizontal, float removalDelay,
                                      Action onComlpete) {
  OpenCommon();
  Show(panel);
  ShowCellLights(combo, kLineLightSeconds);
  if (combo.ComboCells.Count() >= 2) MoveTo(panel, LinePanelPosition(combo, vertical, horizontal));
  // The end of an earlier tip must not fire now: it would fade out the background this tip has
  // just begun to bring in.
  if (_lateTweener) _lateTweener->Kill();
  // The timer holds the view weakly and so does not keep it alive. If the view is gone when it
  // fires, the completion is called directly so the battle is not left waiting. `panel` is copied
  // into the capture because the parameter merely refers to the caller's Ref.
  engine::Weak<TutorialGameTipView> weak(this);
  Later(
      kLineEndSeconds,
      [weak, panel, removalDelay, onComlpete] {
        if (auto view = weak.Lock())
          view->EndLineTip(panel, removalDelay, onComlpete);
        else if (onComlpete)
          onComlpete();
      },
      true);
}

void TutorialGameTipView::EndLineTip(engine::Ref<engine::CanvasGroup> panel, float removalDelay,
                                     Action onComlpete) {
  // A null image means the view was already given up, so there is nothing to fade or remove, yet
  // the completion below still runs. OpenSpecial passes a null panel, which Hide ignores. For a
  // match of three the completion comes at 1.5 seconds and the removal at 1.5 + 1.2 = 2.7.
  if (_backImg) {
    TutorialFades::Fade(engine::Ref<engine::Graphic>(_backImg.Get()), 0.0f, kFadeSeconds);
    Hide(panel);
    ScheduleRemoval(removalDelay);
  }
  if (onComlpete) onComlpete();
}

void TutorialGameTipView::ScheduleRemoval(float seconds) {
  engine::Weak<TutorialGameTipView> weak(this);
  // A tip opened meanwhile keeps the view: the removal belongs to the tip that asked.
  const auto tip = _openedTips;
  Later(
      seconds,
      [weak, tip] {
        auto view = weak.Lock();
        if (!view || !view->_backImg || view->_openedTips != tip) return;
        // Stops tweens still writing to the image before its object is destroyed.
        engine::TweenEngine::Main().KillTarget(*view->_backImg);
        // Clearing the reference marks the view as spent: another removal returns at the check
        // above, and EndLineTip and FinishSpecial skip their fades.
        view->_backImg = nullptr;
        view->Owner().DestroyLater();
      },
      false);
}

void TutorialGameTipView::OpenMatch3(engine::Ref<MatchCombo> combo, Action onComlpete) {
  PATCHABLE(OpenMatch3, combo, onComlpete);
  // A null combo opens nothing, and the completion is not called.
  if (!combo) return;
  OpenLineTip(_match3Tip, *combo, 3.0f, 3.0f, kRemovalSeconds, std::move(onComlpete));
}

void TutorialGameTipView::OpenMatchColor1(engine::Ref<MatchCombo> combo, Action onComlpete) {
  PATCHABLE(OpenMatchColor1, combo, onComlpete);
  if (!combo) return;
  // Shapes other than a plain line of three have no panel text here and take the special path,
  // with its extra step.
  if (combo->MatchType != MatchType::Line3) {
    OpenSpecial(combo, std::move(onComlpete));
    return;
  }
  OpenLineTip(_matchColor1Tip, *combo, 4.0f, 2.0f, kColor1RemovalSeconds, std::move(onComlpete));
}

void TutorialGameTipView::OpenSpecial(engine::Ref<MatchCombo> combo, Action onComlpete) {
  PATCHABLE(OpenSpecial, combo, onComlpete);
  if (!combo) return;
  // A fade-out still running from the previous tip would fight the fade-in that OpenCommon starts
  // on the same image.
  if (_backImg) engine::TweenEngine::Main().KillTarget(*_backImg);
  OpenCommon();
  auto& user = BattleInfo::UserInfo;
  const auto& start = BattleInfo::InitInfo;
  // With a starting count of 20, a user at 19 is raised to 20 and a user at 20 gets nothing, so
  // the grant cannot pass the starting count. Two cells are needed because the effect starts at
  // index 1.
  const bool room = user && start && user->Step < start->step && combo->ComboCells.Count() >= 2;
  if (_lateTweener) _lateTweener->Kill();
  engine::Weak<TutorialGameTipView> weak(this);
  if (room) {
    // The count is raised before any animation: StepBallPhase uses the new value to find the mark
    // the ball flies to. Listeners hear of it later, when FinishSpecial raises OnUserStepAdded.
    ++user->Step;
    auto effects = Effects();
    auto extraMove = effects ? effects->CreateBlueExtraMove(combo->ComboCells[1], kFrontOrder) : nullptr;
    Later(
        kStepBallSeconds,
        [weak, combo, extraMove, onComlpete] {
          if (auto view = weak.Lock())
            view->StepBallPhase(combo, extraMove, onComlpete);
          else if (onComlpete)
            onComlpete();
        },
        false);
  } else {
    // No step to grant: the tip still ends once its lights are out, so the battle goes on.
    Later(
        kSpecialLightSeconds,
        [weak, onComlpete] {
          if (auto view = weak.Lock())
            view->EndLineTip(nullptr, kRemovalSeconds, onComlpete);
          else if (onComlpete)
            onComlpete();
        },
        true);
  }
  // Common to both branches. Without a grant the tip ends at the same 2.5 seconds as these lights.
  ShowCellLights(*combo, kSpecialLightSeconds);
}

void TutorialGameTipView::StepBallPhase(engine::Ref<MatchCombo> combo,
                                        engine::Ref<engine::SceneObject> extraMove, Action onComlpete) {
  auto effects = Effects();
  auto loader = Services::BattleResourceLoader::Instance();
  // The position is read before the extra-move effect is removed further down, since the ball
  // starts where that effect stood.
  const glm::vec3 from = extraMove ? extraMove->GetTransform()->Position() : glm::vec3(0.0f);
  auto ball = effects ? effects->CreateBlueStep(from, kLightOrder) : nullptr;
  if (ball && effects) effects->ChangeOrder(ball, kFrontOrder);
  auto controller = Controllers::Match3Controller::Instance();
  auto hud = controller ? controller->UIBattlePresenter : nullptr;
  // Without a battle display or user data the target is the starting point, so the flight still
  // takes its time and still completes.
  const glm::vec3 target =
      hud && BattleInfo::UserInfo ? hud->GetUserStepWorldPos(BattleInfo::UserInfo->Step) : from;
  engine::Weak<TutorialGameTipView> weak(this);
  // Runs when the ball arrives, or at once when there is no ball. It repeats the weak check
  // because the view may have gone during the flight.
  auto land = [weak, ball, onComlpete] {
    if (ball) {
      if (auto clip = ball->GetComponent<engine::ClipPlayer>()) clip->Play("Default");
    }
    auto view = weak.Lock();
    if (!view) {
      // FinishSpecial will not run without the view, so the ball is released here.
      if (ball) Services::BattleResourceLoader::Instance()->RemoveFX(ball);
      if (onComlpete) onComlpete();
      return;
    }
    if (view->_lateTweener) view->_lateTweener->Kill();
    view->Later(
        kFinishSeconds,
        [weak, ball, onComlpete] {
          // Returning here keeps the two lines below for the case where the view is gone;
          // otherwise the ball would be removed and the completion called twice.
          if (auto later = weak.Lock()) return later->FinishSpecial(ball, onComlpete);
          if (ball) Services::BattleResourceLoader::Instance()->RemoveFX(ball);
          if (onComlpete) onComlpete();
        },
        true);
  };
  if (ball) {
    auto t = ball->GetTransform();
    auto sequence = engine::tweens::MakeSequence();
    // The steps run one after another: 1.0 second growing, 0.5 shrinking, 1.0 flying. With the
    // 1.35 seconds before this phase and the 1.2 after landing, FinishSpecial comes about 5
    // seconds after the tip opened.
    sequence->Append(engine::tweens::Scale(t, glm::vec3(2.5f, 2.5f, 1.0f), 1.0f))
        .Append(engine::tweens::Scale(t, glm::vec3(1.0f), 0.5f))
        .Append(engine::tweens::Move(t, target, 1.0f));
    sequence->OnComplete(land);
  } else {
    // With no ball to wait for, the finish timer starts now, so the step signal and the completion
    // still arrive.
    land();
  }
  if (extraMove) {
    if (effects) effects->ChangeOrder(extraMove, kLightOrder);
    loader->RemoveFX(extraMove);
  }
  if (!_backImg) return;
  // The panel appears while the ball is still in motion, as the sequence above has merely been
  // started.
  ShowRocketPanel(*combo);
}

void TutorialGameTipView::ShowRocketPanel(MatchCombo& combo) {
  auto driver = Driver();
  const std::int32_t width = driver && driver->GridPresenter ? driver->GridPresenter->Width : 0;
  if (combo.MatchType == MatchType::Line4V) {
    // The sprite is set before the panel is shown, so it does not fade in with the wrong colour.
    SetColoredVRocket(combo.ColorType);
    Show(_matchVRocketTip);
  } else if (combo.MatchType == MatchType::Line4H) {
    SetColoredHRocket(combo.ColorType);
    Show(_matchHRocketTip);
  }
  const glm::vec3 at = combo.ComboCells.Count() > 0 ? RocketPanelPosition(combo, width) : glm::vec3(0.0f);
  // Both panels are moved although at most one was shown; the position was worked out for that
  // one.
  MoveTo(_matchVRocketTip, at);
  MoveTo(_matchHRocketTip, at);
}

void TutorialGameTipView::FinishSpecial(engine::Ref<engine::SceneObject> ball, Action onComlpete) {
  if (ball) Services::BattleResourceLoader::Instance()->RemoveFX(ball);
  // Raised after the ball is gone and before the completion, so listeners know of the step before
  // the battle resumes. It does not depend on the view's image.
  if (SignalBus::OnUserStepAdded) SignalBus::OnUserStepAdded();
  if (_backImg) {
    engine::TweenEngine::Main().KillTarget(*_backImg);
    TutorialFades::Fade(engine::Ref<engine::Graphic>(_backImg.Get()), 0.0f, kFadeSeconds);
    // Both panels are faded without asking which one was shown.
    Hide(_matchHRocketTip);
    Hide(_matchVRocketTip);
    ScheduleRemoval(kRemovalSeconds);
  }
  if (onComlpete) onComlpete();
}

std::string TutorialGameTipView::RocketSpriteName(ColorType colorType, bool horizontal,
                                                  std::int32_t tutorialLevel) {
  // At level 1, Color1 horizontal gives "rocket-red-h"; at any other level it gives
  // "rocket-blue-h". Color3 to Color6 do not depend on the level, and a value outside the six
  // stays blue.
  const bool trainerLeads = tutorialLevel == 1;
  const char* colour = "blue";
  switch (colorType) {
    case ColorType::Color1: colour = trainerLeads ? "red" : "blue"; break;
    case ColorType::Color2: colour = trainerLeads ? "blue" : "red"; break;
    case ColorType::Color3: colour = "green"; break;
    case ColorType::Color4: colour = "yellow"; break;
    case ColorType::Color5: colour = "purple"; break;
    case ColorType::Color6: colour = "orange"; break;
    default: break;
  }
  return std::string("rocket-") + colour + (horizontal ? "-h" : "-s");
}

void TutorialGameTipView::SetColoredHRocket(ColorType colorType) {
  PATCHABLE(SetColoredHRocket, colorType);
  if (!_hRocket) return;
  const auto level = Services::PersistentService::Instance()->LoadTutorialLevel();
  // A name the battle's atlas lacks keeps the picture the layout gave.
  if (auto sprite = Services::BattleResourceLoader::Instance()->GetElementSprite(
          RocketSpriteName(colorType, true, level)))
    _hRocket->sprite = sprite;
}

void TutorialGameTipView::SetColoredVRocket(ColorType colorType) {
  PATCHABLE(SetColoredVRocket, colorType);
  if (!_vRocket) return;
  const auto level = Services::PersistentService::Instance()->LoadTutorialLevel();
  // As with the horizontal rocket, a missing sprite leaves the current picture in place.
  if (auto sprite = Services::BattleResourceLoader::Instance()->GetElementSprite(
          RocketSpriteName(colorType, false, level)))
    _vRocket->sprite = sprite;
}

}  // namespace Pelorin::Match3::Views
