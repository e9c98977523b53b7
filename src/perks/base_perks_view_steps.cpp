// The steps the concrete perks build on: the button press and the start of a use, the
// dark mask and the icon in front, the tip, the marks flown to cells and their burst,
// the items a perk puts on the board, and the end of an effect.
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/item_presenter.h"
#include "board_view/item_view.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/routine/wait.h"
#include "engine/scene/find_component.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/kill_tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "perks/base_perks_view.h"
#include "perks/perks_presenter.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Views {

using Pelorin::Match3::Tools::SignalBus;
using Types::PerksBtnClickType;

namespace {

/// Seconds after a press until the button leaves `Clicking`.
constexpr float kClickSettleSeconds = 0.4f;

// An event slot with no listener is skipped, so the steps below can raise board-wide events
// without testing each one.
void Raise(engine::Event<void()>& slot) {
  if (slot) slot();
}

}  // namespace

// Without a net service there is no turn to own, so the answer is false and both presses and
// cancels are refused.
bool BasePerksView::IsOwnTurn() const { return _netService && _netService->IsSelfTurn(); }

engine::Ref<engine::Transform> BasePerksView::ButtonRoot() const {
  return _anim ? _anim->Owner().GetTransform() : Owner().GetTransform();
}

// OnClick reaches the presenter before OnClickPerks tests whether the press is accepted, so its
// handler also runs for a press that then starts nothing.
void BasePerksView::OnBtnClick() {
  const auto current = GetCurPerks();
  // Another perk that is already current blocks this one, while a press on the current perk itself
  // passes, which lets its own button cancel it.
  if (TakesCurrentPerk() && current && current.Get() != this) return;
  auto presenter = _perksPresenter.Lock();
  const engine::Ref<BasePerksView> self(this);
  if (!presenter || !presenter->IsPerksAvailable(self)) return;
  if (OnClick) OnClick(self);
  OnClickPerks();
}

void BasePerksView::BindButton() {
  if (_btn) _btn->onClick.Add(this, &BasePerksView::OnBtnClick);
}

// All conditions must hold at once: the local player's perk, their turn, a settled board, an open
// HUD and a button back in NonClicked. During the 0.4 s of Clicking a second press therefore
// starts nothing.
bool BasePerksView::IsPressAccepted() {
  return IsSelf && IsOwnTurn() && IsAwaitingMove() && _uiBattlePresenter &&
         _uiBattlePresenter->IsUIInputAvailable && GetClickState() == PerksBtnClickType::NonClicked;
}

bool BasePerksView::IsAwaitingMove() const {
  // The HUD keeps taking presses after the move until the turn ends, but only while the
  // battle waits for the move is the board settled: a perk pressed during a drop or a
  // chain would act on items that are still falling or already blasted.
  auto controller = _match3Controller.Lock();
  // The instance is the fallback while the stored weak link is empty; with no controller or no
  // state machine the press is refused.
  if (!controller) controller = Controllers::Match3Controller::Instance();
  return controller && controller->FsmOwner &&
         controller->FsmOwner->CurrentStateName() == Datas::Defines::FSMState::CheckInputState;
}

void BasePerksView::OnClickPerks() {
  // A scripted perk handles its own press.
  if (IsLuaValid() && CallAction("OnClickPerks")) return;
  if (!IsPressAccepted()) return;
  StartUse();
}

void BasePerksView::StartUse() {
  // The perk becomes current only now that its use starts, so a refused press never
  // blocks the other perk.
  if (TakesCurrentPerk()) SetCurPerks();
  // The use is announced before it executes, so a message sent during execution, such as a cancel,
  // follows it.
  if (_netService) _netService->SyncPerks(GetPerksId());
  ExecutePerks();
  // A perk with nothing to act on cancels inside its execution: it stays ready to be
  // pressed again.
  if (!IsInUse()) {
    SetClickState(PerksBtnClickType::NonClicked);
    return;
  }
  SetClickState(PerksBtnClickType::Clicking);
  // A timer left from an earlier press would otherwise move this press to Clicked too soon.
  engine::KillTween(_clickStateTweener);
  if (!_lurvikTools) return;
  engine::Weak<BasePerksView> weak(this);
  _clickStateTweener = _lurvikTools->DOLateExec(kClickSettleSeconds, [weak] {
    auto view = weak.Lock();
    // A cancel in between made the button ready again; it stays so.
    if (view && view->GetClickState() == PerksBtnClickType::Clicking)
      view->SetClickState(PerksBtnClickType::Clicked);
  });
}

// Only Clicked is taken here, so a double tap cannot start a perk and cancel it at once: a second
// tap 0.2 s after the first still finds Clicking. The cancel is sent to the other side before it
// runs here.
void BasePerksView::CancelByOwnButton() {
  if (!IsSelf || !IsOwnTurn() || GetClickState() != PerksBtnClickType::Clicked || !IsCancelAccepted()) return;
  if (_netService) _netService->SyncCancelPerks(GetPerksId());
  CancelPerks();
}

void BasePerksView::ShowPerkOverBoard() {
  Raise(SignalBus::OnPerks);
  Trigger("Prepare");
  if (_levelPresenter) _levelPresenter->FadeShowMask(_startDarkDuration, nullptr);
  // A restore still pending from HideMaskAndRestoreIcon would pull the icon back behind the mask
  // while this use is showing.
  engine::KillTween(_iconOrderTweener);
  SetIconFront();
}

void BasePerksView::HideMaskAndRestoreIcon() {
  if (_levelPresenter) _levelPresenter->FadeHideMask(_startDarkDuration, nullptr);
  engine::KillTween(_iconOrderTweener);
  // The icon stays in front for as long as the mask takes to fade; moved back at once, it would
  // sit under a mask that is still dark. Without the timer helper it goes back immediately.
  engine::Weak<BasePerksView> weak(this);
  if (_lurvikTools)
    _iconOrderTweener = _lurvikTools->DOLateExec(_startDarkDuration, [weak] {
      if (auto view = weak.Lock()) view->SetIconDefault();
    });
  else
    SetIconDefault();
}

// For a perk that acts without a further choice on the board: the clock and the board's input stop
// together. An empty audio name plays nothing.
void BasePerksView::BeginPerks(const std::string& audio) {
  if (!audio.empty() && SignalBus::OnPlayAudio) SignalBus::OnPlayAudio(audio);
  Raise(SignalBus::OnPauseTime);
  ShowPerkOverBoard();
  if (auto controller = _match3Controller.Lock()) controller->StopCheckInput();
}

// Unlike BeginPerks, this keeps the clock running and leaves the board's input check alone, so a
// cell can still be picked. LockBoard makes up the two steps left out here.
void BasePerksView::BeginTargetPerks() {
  Raise(SignalBus::OnContinueTime);
  ShowPerkOverBoard();
}

void BasePerksView::LockBoard() {
  Raise(SignalBus::OnPauseTime);
  if (auto controller = _match3Controller.Lock()) controller->StopCheckInput();
}

// From here the use can no longer be called off. Leaving Clicked shuts CancelByOwnButton, and a
// click timer still pending does nothing because it acts only on Clicking.
void BasePerksView::ConfirmEffect() {
  Trigger("Confirm");
  Trigger("Unclickable");
  SetIsCancelAvailable(false);
  SetClickState(PerksBtnClickType::NonClicked);
}

void BasePerksView::EndEffect() {
  HideMaskAndRestoreIcon();
  FinishPerks();
}

// The perk closes its own state first, then OnFinish lets the presenter mark the slot as used, and
// only then do the board-wide listeners hear of it.
void BasePerksView::FinishAndNotify() {
  FinishPerksBase();
  if (OnFinish) OnFinish(engine::Ref<BasePerksView>(this));
  Raise(SignalBus::OnFinish);
}

// OnCancel leads the presenter to keep the slot available, unlike OnFinish, so a cancelled perk
// can be pressed again.
void BasePerksView::CancelAndNotify() {
  Trigger("Cancel");
  Trigger("Normal");
  SetClickState(PerksBtnClickType::NonClicked);
  engine::KillTween(_clickStateTweener);
  HideMaskAndRestoreIcon();
  HideTip();
  if (OnCancel) OnCancel(engine::Ref<BasePerksView>(this));
  Raise(SignalBus::OnBack);
  Raise(SignalBus::OnContinueTime);
}

void BasePerksView::SetIconFront() {
  if (_frontParent) SetParent(_frontParent);
}

void BasePerksView::SetIconDefault() {
  if (_initParent) SetParent(_initParent);
}

void BasePerksView::ShowTip() {
  if (!_tipText) return;
  // A fade-out still running would go on lowering the alpha and then switch the label off under
  // the new tip.
  engine::KillTween(_tipTweener);
  _tipText->Owner().SetActive(true);
  engine::Weak<engine::UiText> weak(_tipText);
  auto setAlpha = [weak](float alpha) {
    if (auto label = weak.Lock()) label->color.a = alpha;
  };
  setAlpha(0.0f);
  _tipTweener = engine::tweens::Value<float>(0.0f, 1.0f, _tipFadeDuration, setAlpha);
}

void BasePerksView::HideTip() {
  if (!_tipText || !_tipText->Owner().ActiveSelf()) return;
  engine::KillTween(_tipTweener);
  engine::Weak<engine::UiText> weak(_tipText);
  // The fade starts from the current alpha, so a tip hidden halfway through its fade-in, at 0.4
  // say, falls from 0.4 to 0 without jumping to full first.
  const float from = _tipText->color.a;
  _tipTweener = engine::tweens::Value<float>(from, 0.0f, _tipFadeDuration, [weak](float alpha) {
    if (auto label = weak.Lock()) label->color.a = alpha;
  });
  _tipTweener->OnComplete([weak] {
    if (auto label = weak.Lock()) label->Owner().SetActive(false);
  });
}

void BasePerksView::Trigger(const std::string& name) {
  if (_anim) _anim->SetTrigger(name);
}

void BasePerksView::ShowSymbol(const engine::Ref<engine::ClipPlayer>& symbol, glm::vec3 pos) {
  if (!symbol) return;
  // Cancels a delayed hide, which would otherwise switch the symbol off after it has been shown
  // again.
  engine::KillTween(_symbolTweener);
  symbol->Owner().GetTransform()->SetPosition(pos);
  symbol->Owner().SetActive(true);
}

void BasePerksView::HideSymbol(const engine::Ref<engine::ClipPlayer>& symbol, float delay) {
  if (!symbol) return;
  engine::KillTween(_symbolTweener);
  // With no delay, no timer helper or a symbol already off, there is no hide clip to wait for and
  // the object is switched off directly.
  if (delay <= 0.0f || !_lurvikTools || !symbol->Owner().ActiveSelf()) {
    symbol->Owner().SetActive(false);
    return;
  }
  symbol->Play("Hide");
  engine::Weak<engine::ClipPlayer> weak(symbol);
  _symbolTweener = _lurvikTools->DOLateExec(delay, [weak] {
    if (auto player = weak.Lock()) player->Owner().SetActive(false);
  });
}

// Moves the first value to the back, so the list never runs out and repeats in the same order: 7,
// 3, 9 returns 7 and leaves 3, 9, 7. A missing or empty list gives 0, which callers cannot tell
// from a dealt 0.
std::int32_t BasePerksView::TakeDealt(engine::List<std::int32_t>& list) {
  if (!list || list.Count() == 0) return 0;
  const std::int32_t value = list[0];
  list.RemoveAt(0);
  list.Add(value);
  return value;
}

engine::Ref<engine::SceneObject> BasePerksView::SpawnEffect(
    const engine::Ref<engine::Component>& effectTemplate, glm::vec3 pos) {
  if (!effectTemplate) return nullptr;
  const engine::Ref<engine::SceneObject> original(&effectTemplate->Owner());
  auto copy = engine::SceneObject::Instantiate(original, Owner().GetTransform());
  copy->GetTransform()->SetPosition(pos);
  // Templates are kept switched off by TakeTemplate, so the copy has to be switched on.
  copy->SetActive(true);
  return copy;
}

void BasePerksView::TakeTemplate(engine::Ref<engine::ClipPlayer>& effect, const std::string& name) {
  engine::FindComponentIfMissing(effect, *GetTransform(), name);
  if (effect) effect->Owner().SetActive(false);
}

// Sends one mark from the perk's icon to the cell, then hides it, shows the burst there and calls
// onArrive. If no mark can be made, onArrive runs at once without a burst, so a caller waiting for
// it still goes on.
void BasePerksView::FlyMark(const engine::Ref<engine::ClipPlayer>& markTemplate,
                            const engine::Ref<engine::ClipPlayer>& burstTemplate, const CellRef& cell,
                            float duration, engine::Ease ease, std::function<void()> onArrive) {
  /// Seconds a mark shows its "Hide" before it goes; a burst's life.
  constexpr float kMarkHideSeconds = 0.28f;
  constexpr float kBurstSeconds = 1.5f;
  const glm::vec3 from = _iconImg ? _iconImg->Owner().GetTransform()->Position() : GetPos();
  auto mark = SpawnEffect(markTemplate, from);
  if (!mark || !_lurvikTools) {
    if (onArrive) onArrive();
    return;
  }
  engine::Weak<BasePerksView> weak(this);
  engine::Weak<engine::SceneObject> weakMark(mark);
  auto arrive = [weak, weakMark, burstTemplate, cell, onArrive] {
    auto view = weak.Lock();
    // If the view is gone, the chain stops here and onArrive is not called.
    if (!view) return;
    if (auto shown = weakMark.Lock()) {
      if (auto clip = shown->GetComponent<engine::ClipPlayer>()) clip->Play("Hide");
      view->_lurvikTools->DOLateExec(kMarkHideSeconds, [weakMark] {
        if (auto gone = weakMark.Lock()) gone->Destroy();
      });
    }
    if (auto burst = view->SpawnEffect(burstTemplate, cell->Pos())) {
      engine::Weak<engine::SceneObject> weakBurst(burst);
      view->_lurvikTools->DOLateExec(kBurstSeconds, [weakBurst] {
        if (auto gone = weakBurst.Lock()) gone->Destroy();
      });
    }
    if (onArrive) onArrive();
  };
  auto flight = engine::tweens::Move(mark->GetTransform(), cell->Pos(), duration);
  flight->SetEase(ease);
  flight->SetLink(*mark);
  flight->OnComplete(arrive);
}

// The cells and templates are taken by value because the routine goes on after its caller has
// returned, when references could dangle.
engine::Routine BasePerksView::IEMarkAndExplode(CellList cells, engine::Ref<engine::ClipPlayer> markTemplate,
                                                engine::Ref<engine::ClipPlayer> burstTemplate,
                                                float flyDuration, engine::Ease ease, float explodeDelay) {
  engine::Weak<BasePerksView> weak(this);
  auto explode = [weak, cells] {
    auto view = weak.Lock();
    if (!view) return;
    auto done = [weak] {
      if (auto v = weak.Lock()) v->EndEffect();
    };
    if (view->_cellPresenter && cells.Count() > 0)
      view->_cellPresenter->ExplodeCells(cells, done, true);
    else
      done();
  };
  // With no cells no mark would ever arrive, so the effect is ended directly and the perk still
  // finishes.
  if (cells.Count() == 0) {
    explode();
    co_return;
  }
  for (int i = 0; i < cells.Count(); ++i) {
    // Marks leave one per frame with equal flight times, so the last one sent should land last and
    // it alone triggers the blast. With three cells, the third arrival starts explodeDelay.
    const bool isLast = i + 1 == cells.Count();
    FlyMark(markTemplate, burstTemplate, cells[i], flyDuration, ease, [weak, isLast, explode, explodeDelay] {
      auto view = weak.Lock();
      if (view && isLast) view->_lurvikTools->DOLateExec(explodeDelay, explode);
    });
    co_await engine::NextFrame();
  }
}

engine::Ref<ItemView> BasePerksView::ReplaceItem(const CellRef& cell, Types::ItemType type,
                                                 float removeDelay) {
  const auto old = cell ? cell->MatchItem : nullptr;
  if (!old || !_itemPresenter) return nullptr;
  const auto color = old->ColorType;
  old->PlayAnim("Disappear");
  // Both links are cut before CreateItem runs, so the cell is free for the new item while the old
  // one plays out its clip. The new item keeps the old colour but no cover or direction.
  cell->MatchItem = nullptr;
  old->Cell = nullptr;
  engine::Weak<ItemView> weakOld(old);
  auto remove = [weakOld] {
    if (auto item = weakOld.Lock(); item && item->transform) item->RemoveItem();
  };
  if (_lurvikTools)
    _lurvikTools->DOLateExec(removeDelay, remove);
  else
    remove();
  auto made = _itemPresenter->CreateItem(cell, type, color, Types::CoverType::None, Types::Direction::None);
  if (made) made->PlayAnim("Showup");
  return made;
}

// Only the four stored tweens are stopped. Timers for marks, bursts and replaced items are not
// stored; they hold weak references and do nothing once their object is gone.
void BasePerksView::KillTweens() {
  engine::KillTween(_symbolTweener);
  engine::KillTween(_tipTweener);
  engine::KillTween(_iconOrderTweener);
  engine::KillTween(_clickStateTweener);
}

}  // namespace Pelorin::Match3::Views
