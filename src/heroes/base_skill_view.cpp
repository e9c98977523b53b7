/*
 * Carries a hero's skill through its life, holding the battle while the skill runs and handing it
 * back when it ends. The life-cycle operations first offer themselves to a live script and run
 * their Native body only when there is none. NativeInit caches the battle services the other
 * bodies use, so it has to run before them. The effects on the rest of the battle go through
 * SignalBus slots, the level presenter and the match controller. IsQuit and IsCancelled are shared
 * with the show and step code, where they hold back callbacks that arrive after the skill has
 * ended.
 */
#include "heroes/base_skill_view.h"

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "core/input_manager.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

BaseSkillView::BaseSkillView() = default;
BaseSkillView::~BaseSkillView() = default;

void BaseSkillView::Awake() {
  PATCHABLE(Awake);
  FindParts();
  // Must be set before the base Awake below, which binds the script through this manager.
  LuaManager = "CardManager";
  // A compiled hero names no script: it stays unscripted without a word in the log.
  if (!LuaScriptPath.empty()) LuaScriptInstanceBehaviour::Awake();
}

// A field the layout has set is left alone, and a path with no node leaves its field null. Parts
// can therefore still be missing afterwards, which is why the code using them tests for null.
void BaseSkillView::FindParts() {
  PATCHABLE(FindParts);
  FindPart(_role, "Role");
  FindPart(_backSAnim, "BackSAnim");
  FindPart(_backAnim, "BackAnim");
  FindPart(_animRoot, "AnimRoot");
  FindPart(_halfPortraitAnim, "AnimRoot/HalfPortrait");
  FindPart(_backFXAnim, "AnimRoot/BackFX");
  FindPart(_tipText, "Tip/Text");
}

// ---- Properties: a bound script owns the values.

std::int32_t BaseSkillView::GetCardId() {
  // Under a live script the setter writes the script's value alone and _cardId stays as it was.
  // Read through the getter, not the field, to see the current value; the other properties work
  // the same way.
  return IsLuaValid() ? GetLuaValue<std::int32_t>("CardId", _cardId) : _cardId;
}
void BaseSkillView::SetCardId(std::int32_t value) {
  if (IsLuaValid()) return SetLuaValue("CardId", value);
  _cardId = value;
}
std::int32_t BaseSkillView::GetSkinId() {
  return IsLuaValid() ? GetLuaValue<std::int32_t>("SkinId", _skinId) : _skinId;
}
void BaseSkillView::SetSkinId(std::int32_t value) {
  if (IsLuaValid()) return SetLuaValue("SkinId", value);
  _skinId = value;
}
glm::vec3 BaseSkillView::GetScale() {
  return IsLuaValid() ? GetLuaValue<glm::vec3>("Scale", _scale) : _scale;
}
void BaseSkillView::SetScale(glm::vec3 value) {
  if (IsLuaValid()) return SetLuaValue("Scale", value);
  _scale = value;
}
engine::Ref<RoleSpine> BaseSkillView::GetRole() {
  return IsLuaValid() ? GetLuaValue<engine::Ref<RoleSpine>>("Role", _role) : _role;
}
void BaseSkillView::SetRole(engine::Ref<RoleSpine> value) {
  if (IsLuaValid()) return SetLuaValue("Role", value);
  _role = std::move(value);
}
bool BaseSkillView::GetIsCancelAvailable() {
  return IsLuaValid() ? GetLuaValue<bool>("IsCancelAvailable", _isCancelAvailable) : _isCancelAvailable;
}
void BaseSkillView::SetIsCancelAvailable(bool value) {
  if (IsLuaValid()) return SetLuaValue("IsCancelAvailable", value);
  _isCancelAvailable = value;
}
bool BaseSkillView::GetIsSkillActivating() {
  return IsLuaValid() ? GetLuaValue<bool>("IsSkillActivating", _isSkillActivating) : _isSkillActivating;
}
void BaseSkillView::SetIsSkillActivating(bool value) {
  if (IsLuaValid()) return SetLuaValue("IsSkillActivating", value);
  _isSkillActivating = value;
}

// ---- The life cycle.

void BaseSkillView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  // With a live script nothing of NativeInit happens by itself: a script that needs the cached
  // services and the lowered flags has to call NativeInit.
  if (ByScript("Init", cardId, skinId)) return;
  NativeInit(cardId, skinId);
}

// Brings the view back to ready. IsQuit is lowered here, while IsCancelled is lowered by
// NativeExecuteCard at the start of each use.
void BaseSkillView::NativeInit(std::int32_t cardId, std::int32_t skinId) {
  if (_role) _role->Owner().SetActive(false);
  IsQuit = false;
  SetIsCancelAvailable(false);
  _netService = Services::NetService::Instance();
  _inputManager = InputManager::Instance();
  _lurvikTools = Pelorin::Tools::LurvikTools::Instance();
  // The member is a weak reference, so later users lock it each time; this local strong one holds
  // the controller for the lookup that follows.
  auto controller = Controllers::Match3Controller::Instance();
  _match3Controller = controller;
  // The other three presenters hang off this one: without a controller all four are null, and
  // BoardCellsWhere, for example, then returns an empty list.
  _levelPresenter = controller ? controller->LevelPresenter : nullptr;
  _gridPresenter = _levelPresenter ? _levelPresenter->GridPresenter : nullptr;
  _cellPresenter = _levelPresenter ? _levelPresenter->CellPresenter : nullptr;
  _itemPresenter = _levelPresenter ? _levelPresenter->ItemPresenter : nullptr;
  InitHalfPortraitAnim();
  // Comes after the presenters are cached, because it also takes down the level presenter's skill
  // mask.
  CloseAnim();
  SetCardId(cardId);
  SetSkinId(skinId);
  // The slot is shared by all views, so a handler left by an earlier skill would otherwise still
  // answer the next continue signal.
  SignalBus::OnContinueSkill.Clear();
}

void BaseSkillView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  if (ByScript("ExecuteCard")) return;
  NativeExecuteCard();
}

void BaseSkillView::NativeExecuteCard() {
  ForgetSkillEffects();  // what the last use left running is its own
  // Left up from an earlier cancel, this flag would make NativeFinishCard return at once and
  // silence actions scheduled with Later.
  IsCancelled = false;
  SetIsSkillActivating(true);
  CloseAnim();
  Raise(SignalBus::OnPauseTime);
  if (auto controller = _match3Controller.Lock()) controller->StopCheckInput();
  if (_netService) _netService->IsEnergyAvailable = false;
  if (_levelPresenter) {
    _levelPresenter->SetIsExtraMoveAvailable(false);
    _levelPresenter->IsUnusualItemScoreAvailable = false;
  }
  Raise(SignalBus::OnLowerMusic);
  Raise(SignalBus::OnOpCardNeedOperation, false);
}

void BaseSkillView::StartHandleOperationData() {
  PATCHABLE(StartHandleOperationData);
  if (ByScript("StartHandleOperationData")) return;
  NativeStartHandleOperationData();
}

// One slot carries both states: true from here, false from NativeStopHandleOperationData and at
// the start of a use.
void BaseSkillView::NativeStartHandleOperationData() { Raise(SignalBus::OnOpCardNeedOperation, true); }

void BaseSkillView::StopHandleOperationData() {
  PATCHABLE(StopHandleOperationData);
  if (ByScript("StopHandleOperationData")) return;
  NativeStopHandleOperationData();
}

void BaseSkillView::NativeStopHandleOperationData() { Raise(SignalBus::OnOpCardNeedOperation, false); }

void BaseSkillView::SetParent(engine::Ref<engine::Transform> parent) {
  PATCHABLE(SetParent, parent);
  if (ByScript("SetParent", parent)) return;
  NativeSetParent(parent);
}

void BaseSkillView::NativeSetParent(engine::Ref<engine::Transform> parent) {
  if (_role) _role->Owner().GetTransform()->SetParent(parent, true);
}

void BaseSkillView::FinishCard() {
  PATCHABLE(FinishCard);
  if (ByScript("FinishCard")) return;
  NativeFinishCard();
}

void BaseSkillView::NativeFinishCard() {
  // A late caller must not raise the finish signals once a cancel or quit has already given the
  // board back.
  if (IsQuit || IsCancelled) return;
  if (_levelPresenter)
    _levelPresenter->FadeHideMaskThenResetRole(_startDarkDuration, _role ? _role->Skeleton() : nullptr);
  Raise(SignalBus::OnHigherMusic);
  Raise(SignalBus::OnSkillFinish);
  Raise(SignalBus::OnFinish);
  // Lowered after OnSkillFinish and OnFinish, so their handlers still see the skill as running.
  SetIsSkillActivating(false);
  // The callback passed is empty, and calling an empty std::function throws, so a handler has to
  // test it first.
  Raise(SignalBus::OnRoleSkillEnergyRenew, std::function<void()>{});
  // The skill's tail (a hide, a last fade) runs out by itself; only the question goes.
  if (_tipText && _tipText->IsAlive()) _tipText->Owner().SetActive(false);
}

void BaseSkillView::CancelCard() {
  PATCHABLE(CancelCard);
  if (ByScript("CancelCard")) return;
  NativeCancelCard();
}

void BaseSkillView::NativeCancelCard() {
  // Raised before anything else, so handlers of the signals below already find the use cancelled.
  IsCancelled = true;
  SetIsCancelAvailable(false);
  // On the opponent's turn the board stays closed to touches. Without a net service IsOwnTurn is
  // false, so input is stopped then too.
  SetBoardInput(IsOwnTurn());
  if (_aiTweener) _aiTweener->Kill(false);
  _aiTweener = nullptr;
  SignalBus::OnContinueSkill.Clear();
  Raise(SignalBus::OnCancelSkill);
  Raise(SignalBus::OnHigherMusic);
  if (_levelPresenter) _levelPresenter->FadeHideMask(_startDarkDuration, nullptr);
  SetIsSkillActivating(false);
  if (_backFXTweener) _backFXTweener->Kill(false);
  _backFXTweener = nullptr;
  RaiseContinueTime();
  // A cancel mid-effect ends the effect too: nothing of it goes on to change the board,
  // raise "Finish" or stay on screen after the battle went back.
  engine::StopAllRoutines(*this);
  // Follows the stop of the routines: one still running could track a new tween or object after
  // the lists were emptied.
  ClearSkillEffects();
  TakeDownShow();
  StopHandlingInput();
}

// Only parts that are switched on get a hide. A cancel during _sceneAnimDelay, before the back
// animation or portrait has appeared, therefore starts none.
void BaseSkillView::TakeDownShow() {
  const auto shown = [](const engine::Component* part) {
    return part && part->IsAlive() && part->Owner().ActiveSelf();
  };
  if (shown(_backSAnim.Get()) || shown(_backAnim.Get())) HideBackSAnim();
  if (shown(_halfPortraitAnim.Get()) || shown(_backFXAnim.Get())) HidePortrait();
}

void BaseSkillView::QuitCard() {
  PATCHABLE(QuitCard);
  if (ByScript("QuitCard")) return;
  NativeQuitCard();
}

// Unlike a cancel, this opens board input whoever's turn it is, raises no OnContinueTime and plays
// no hide for the show.
void BaseSkillView::NativeQuitCard() {
  IsQuit = true;
  SetIsCancelAvailable(false);
  SetBoardInput(true);
  Raise(SignalBus::OnCancelSkill);
  Raise(SignalBus::OnHigherMusic);
  if (_levelPresenter) _levelPresenter->FadeHideMask(_startDarkDuration, nullptr);
  SetIsSkillActivating(false);
  if (_backFXTweener) _backFXTweener->Kill(false);
  _backFXTweener = nullptr;
  SignalBus::OnContinueSkill.Clear();
  if (_role) engine::StopAllRoutines(*this);
  ClearSkillEffects();
  StopHandlingInput();
}

// ---- Helpers shared by the operations.

bool BaseSkillView::IsOwnTurn() const { return _netService && _netService->IsSelfTurn(); }

// The controller is held weakly; once it is gone the call does nothing.
void BaseSkillView::SetBoardInput(bool isOn) {
  auto controller = _match3Controller.Lock();
  if (!controller) return;
  if (isOn)
    controller->StartCheckInput();
  else
    controller->StopCheckInput();
}

void BaseSkillView::RaiseContinueTime() { Raise(SignalBus::OnContinueTime); }

}  // namespace Pelorin::Match3::Views
