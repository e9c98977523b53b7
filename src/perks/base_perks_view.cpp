#include "perks/base_perks_view.h"

#include <fmt/format.h>

#include "battle/config_state_manager.h"
#include "battle/level_presenter.h"
#include "battle/link/custom_net_data.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/item_presenter.h"
#include "board_view/item_view.h"
#include "config/config_resource_loader.h"
#include "core/input_manager.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/scene/find_component.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "perks/perks_presenter.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Views {

using Pelorin::Match3::Tools::SignalBus;
using Pelorin::Tools::PLDebug;
using Types::PerksBtnClickType;

namespace {

/// Seconds after a press until the button leaves `Clicking`.
constexpr float kClickSettleSeconds = 0.4f;
/// The button art by side and price: {button image, grey image}.
constexpr const char* kButtonArt[2][2][2] = {
    // [own][free] -> {button, grey}
    {{"PerksBackRedGold", "PerksGrayRedGold"}, {"PerksBackRedFree", "PerksGrayRedFree"}},
    {{"PerksBackBlueGold", "PerksGrayBlueGold"}, {"PerksBackBlueFree", "PerksGrayBlueFree"}},
};

void Raise(engine::Event<void()>& slot) {
  if (slot) slot();
}

void Kill(engine::Ref<engine::Tween>& tween) {
  if (tween) tween->Kill();
  tween = nullptr;
}

}  // namespace

BasePerksView::BasePerksView() = default;
BasePerksView::~BasePerksView() = default;

void BasePerksView::Awake() {
  // Perk scripts are instances made by their own manager.
  LuaManager = "PerksManager";
  FindParts();
  // A compiled perk has no script to bind.
  if (!LuaScriptPath.empty()) LuaScriptInstanceBehaviour::Awake();
}

void BasePerksView::FindParts() {
  const auto& root = *GetTransform();
  if (!_anim) _anim = Owner().GetComponent<engine::Animator>();
  engine::FindComponentIfMissing(_btn, root, "Button");
  engine::FindComponentIfMissing(_iconImg, root, "Button/Icon");
  engine::FindComponentIfMissing(_grayBtnImg, root, "Button/Gray");
  engine::FindComponentIfMissing(_tipText, root, "Tip");
  // A layout gives the side icons as hidden pictures.
  for (auto [sprite, name] : {std::pair{&_blueIcon, "BlueIcon"}, std::pair{&_redIcon, "RedIcon"}})
    if (!*sprite)
      if (auto image = engine::FindComponent<engine::UiImage>(root, name)) *sprite = image->sprite;
}

// ---- Properties.

std::int32_t BasePerksView::GetPerksId() {
  if (IsLuaValid()) return GetLuaValue<std::int32_t>("PerksId", -1);
  return _perksId;
}
void BasePerksView::SetPerksId(std::int32_t value) {
  if (IsLuaValid()) return SetLuaValue("PerksId", value);
  _perksId = value;
}
glm::vec3 BasePerksView::GetScale() { return _scale; }
void BasePerksView::SetScale(glm::vec3 value) { _scale = value; }
engine::Ref<engine::Sprite> BasePerksView::GetBlueIcon() { return _blueIcon; }
void BasePerksView::SetBlueIcon(engine::Ref<engine::Sprite> value) { _blueIcon = std::move(value); }
engine::Ref<engine::Sprite> BasePerksView::GetRedIcon() { return _redIcon; }
void BasePerksView::SetRedIcon(engine::Ref<engine::Sprite> value) { _redIcon = std::move(value); }
engine::Ref<engine::UiImage> BasePerksView::GetIconImg() { return _iconImg; }
void BasePerksView::SetIconImg(engine::Ref<engine::UiImage> value) { _iconImg = std::move(value); }
engine::Ref<engine::Button> BasePerksView::GetBtn() { return _btn; }
void BasePerksView::SetBtn(engine::Ref<engine::Button> value) { _btn = std::move(value); }
engine::Ref<engine::Animator> BasePerksView::GetAnim() { return _anim; }
void BasePerksView::SetAnim(engine::Ref<engine::Animator> value) { _anim = std::move(value); }

PerksBtnClickType BasePerksView::GetClickState() {
  if (IsLuaValid()) return static_cast<PerksBtnClickType>(GetLuaValue<std::int32_t>("ClickState", -1));
  return _clickType;
}
void BasePerksView::SetClickState(PerksBtnClickType value) {
  if (IsLuaValid()) return SetLuaValue("ClickState", static_cast<std::int32_t>(value));
  _clickType = value;
}
bool BasePerksView::GetIsExecuting() {
  if (IsLuaValid()) return GetLuaValue<bool>("IsExecuting", false);
  return _isExecuting;
}
void BasePerksView::SetIsExecuting(bool value) {
  if (IsLuaValid()) return SetLuaValue("IsExecuting", value);
  _isExecuting = value;
}
bool BasePerksView::GetIsCancelAvailable() {
  if (IsLuaValid()) return GetLuaValue<bool>("IsCancelAvailable", false);
  return _isCancelAvailable;
}
void BasePerksView::SetIsCancelAvailable(bool value) {
  if (IsLuaValid()) return SetLuaValue("IsCancelAvailable", value);
  _isCancelAvailable = value;
}

engine::Ref<BasePerksView> BasePerksView::GetCurPerks() {
  if (IsLuaValid()) return CallFunc<engine::Ref<BasePerksView>>("GetCurPerks");
  auto presenter = _perksPresenter.Lock();
  return presenter ? presenter->CurPerks : nullptr;
}
void BasePerksView::SetCurPerksImp(engine::Ref<BasePerksView> value) {
  if (ForwardToScript("SetCurPerksImp", value)) return;
  if (auto presenter = _perksPresenter.Lock()) presenter->CurPerks = std::move(value);
}

// ---- Operations.

void BasePerksView::Init(bool isSelf) {
  PATCHABLE(Init, isSelf);
  if (!ForwardToScript("Init", isSelf)) InitBase(isSelf);
}

void BasePerksView::InitBase(bool isSelf) {
  _netService = Services::NetService::Instance();
  _inputManager = InputManager::Instance();
  _lurvikTools = Pelorin::Tools::LurvikTools::Instance();
  auto controller = Controllers::Match3Controller::Instance();
  _match3Controller = controller;
  SetClickState(PerksBtnClickType::NonClicked);
  _initParent = ButtonRoot()->Parent();
  if (controller) {
    _uiBattlePresenter = controller->UIBattlePresenter;
    _levelPresenter = controller->LevelPresenter;
    _battleConfig = controller->BattleConfig;
    _perksPresenter = controller->PerksPresenter;
  }
  if (_levelPresenter) {
    _gridPresenter = _levelPresenter->GridPresenter;
    _cellPresenter = _levelPresenter->CellPresenter;
    _itemPresenter = _levelPresenter->ItemPresenter;
  }
  if (auto presenter = _perksPresenter.Lock()) _frontParent = presenter->FrontParent;
  if (auto rect =
          engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(ButtonRoot().Get())))
    rect->SetAnchoredPosition({0.0f, 0.0f});
  ButtonRoot()->SetLocalScale({1.0f, 1.0f, 1.0f});
  SetIsCancelAvailable(false);
  IsSelf = isSelf;
  ApplyButtonArt();
  // The hint shows over the board, wherever the button stands.
  if (_tipText && _frontParent) _tipText->Owner().GetTransform()->SetParent(_frontParent, false);
}

void BasePerksView::ApplyButtonArt() {
  if (_iconImg && (IsSelf ? _blueIcon : _redIcon)) _iconImg->sprite = IsSelf ? _blueIcon : _redIcon;
  auto loader = Services::ConfigResourceLoader::Instance();
  if (!loader) return;
  const auto& art = kButtonArt[IsSelf ? 1 : 0][_isFree ? 1 : 0];
  // A missing picture leaves the layout's own art.
  auto apply = [&loader](const engine::Ref<engine::UiImage>& image, const char* name) {
    if (!image) return;
    if (auto sprite = loader->GetDefaultImage(name)) image->sprite = sprite;
  };
  apply(_btn ? _btn->Owner().GetComponent<engine::UiImage>() : nullptr, art[0]);
  apply(_grayBtnImg, art[1]);
}

void BasePerksView::SetParent(TransformRef parent) {
  PATCHABLE(SetParent, parent);
  if (!ForwardToScript("SetParent", parent)) SetParentBase(parent);
}

void BasePerksView::SetParentBase(TransformRef parent) {
  if (parent) ButtonRoot()->SetParent(parent, true);
}

glm::vec3 BasePerksView::GetPos() {
  if (IsLuaValid()) return CallFunc<glm::vec3>("GetPos");
  return ButtonRoot()->Position();
}

void BasePerksView::SetCurPerks() {
  PATCHABLE(SetCurPerks);
  // A scripted perk is told to take its targets instead.
  if (ForwardToScript("StartCheckingClick")) return;
  auto presenter = _perksPresenter.Lock();
  if (!presenter || !IsOwnTurn()) return;
  if (presenter->UserPerks1.Get() == this || presenter->UserPerks2.Get() == this)
    presenter->CurPerks = engine::Ref<BasePerksView>(this);
}

void BasePerksView::StartCheckingClick() {
  PATCHABLE(StartCheckingClick);
  if (!ForwardToScript("StartCheckingClick")) StartCheckingClickBase();
}

void BasePerksView::StartCheckingClickBase() {
  if (!IsOwnTurn()) {
    if (_netService) _netService->OnCellClick.Assign(this, &BasePerksView::OnNetClickCell);
    StartHandleOperationData();
    return;
  }
  if (!_inputManager) return;
  _inputManager->StartCheckInput();
  _inputManager->OnDown.Assign(this, &BasePerksView::OnClickCell);
}

bool BasePerksView::IsClickableCell(const CellRef& cell) {
  if (!cell || !cell->MatchItem) return false;
  const auto color = cell->MatchItem->ColorType;
  return color != Types::ColorType::None && color != Types::ColorType::Any;
}

void BasePerksView::OnClickCell(TransformRef tsfm) {
  PATCHABLE(OnClickCell, tsfm);
  if (ForwardToScript("OnClickCell", tsfm)) return;
  if (auto cell = OnClickCellBase(tsfm)) engine::StartRoutine(*this, IEContinuePerks(cell));
}

BasePerksView::CellRef BasePerksView::OnClickCellBase(TransformRef tsfm) {
  auto cell = Utilities::Match3Util::GetCellView(tsfm);
  if (!IsClickableCell(cell)) return nullptr;
  if (_inputManager) _inputManager->StopCheckInput();
  PLDebug::Log("Click Cell:" + tsfm->Owner().Name());
  // The click reaches the opponent before it acts here.
  if (_netService) _netService->SyncClickCell(cell->X, cell->Y);
  if (_levelPresenter) {
    _levelPresenter->HandleClick(tsfm);
    _levelPresenter->BindInputDown();
  }
  return cell;
}

void BasePerksView::OnNetClickCell(engine::Ref<Datas::CellClickData> cellClickData) {
  PATCHABLE(OnNetClickCell, cellClickData);
  if (ForwardToScript("OnNetClickCell", cellClickData)) return;
  if (auto cell = OnNetClickCellBase(cellClickData)) engine::StartRoutine(*this, IEContinuePerks(cell));
}

BasePerksView::CellRef BasePerksView::OnNetClickCellBase(engine::Ref<Datas::CellClickData> cellClickData) {
  if (!cellClickData || !_gridPresenter) return nullptr;
  // The grid answers null off the board: a relayed click there is ignored.
  auto cell = _gridPresenter->GetCell(cellClickData->X, cellClickData->Y);
  if (!IsClickableCell(cell)) return nullptr;
  StopHandleOperationData();
  if (_levelPresenter) {
    _levelPresenter->FingerClick(cell->Pos(), nullptr);
    _levelPresenter->HandleClick(cell->transform);
    _levelPresenter->BindNetCellClick();
  }
  return cell;
}

engine::Routine BasePerksView::IEContinuePerks(CellRef cell) {
  PATCHABLE_ROUTINE(IEContinuePerks, cell);
  co_await engine::NextFrame();
}

void BasePerksView::StartHandleOperationData() {
  PATCHABLE(StartHandleOperationData);
  if (!ForwardToScript("StartHandleOperationData")) StartHandleOperationDataBase();
}

void BasePerksView::StartHandleOperationDataBase() {
  if (SignalBus::OnOpPerksNeedOperation) SignalBus::OnOpPerksNeedOperation(true);
}

void BasePerksView::StopHandleOperationData() {
  PATCHABLE(StopHandleOperationData);
  if (!ForwardToScript("StopHandleOperationData")) StopHandleOperationDataBase();
}

void BasePerksView::StopHandleOperationDataBase() {
  if (SignalBus::OnOpPerksNeedOperation) SignalBus::OnOpPerksNeedOperation(false);
}

void BasePerksView::ExecutePerks() {
  PATCHABLE(ExecutePerks);
  if (!ForwardToScript("ExecutePerks")) ExecutePerksBase();
}

void BasePerksView::ExecutePerksBase() {
  SetIsExecuting(true);
  if (_levelPresenter) _levelPresenter->IsModeExtraMoveAvailable = false;
  if (SignalBus::OnOpPerksNeedOperation) SignalBus::OnOpPerksNeedOperation(false);
  Managers::ConfigStateManager::Instance()->UsePerks(static_cast<Datas::PerksType>(GetPerksId()));
}

void BasePerksView::CancelPerks() {
  PATCHABLE(CancelPerks);
  if (!ForwardToScript("CancelPerks")) CancelPerksBase();
}

void BasePerksView::CancelPerksBase() {
  SetIsExecuting(false);
  SetIsCancelAvailable(false);
  SetCurPerksImp(nullptr);
  Managers::ConfigStateManager::Instance()->FinishPerks();
  if (_inputManager) _inputManager->StartCheckInput();
  if (_levelPresenter) {
    _levelPresenter->BindInputDown();
    _levelPresenter->BindInputSwipe();
    _levelPresenter->BindInputSwipeDir();
    // A waiting perk also holds the relayed clicks.
    _levelPresenter->BindNetCellClick();
  }
  if (SignalBus::OnOpPerksNeedOperation) SignalBus::OnOpPerksNeedOperation(false);
}

bool BasePerksView::CheckAIInput() {
  PATCHABLE(CheckAIInput);
  if (IsLuaValid()) return CallFunc<bool>("CheckAIInput");
  AIExecCells.Clear();
  return true;
}

void BasePerksView::FinishPerks() {
  PATCHABLE(FinishPerks);
  if (!ForwardToScript("FinishPerks")) FinishPerksBase();
}

void BasePerksView::FinishPerksBase() {
  SetIsExecuting(false);
  SetCurPerksImp(nullptr);
}

bool BasePerksView::IsCancelAccepted() { return GetIsExecuting() && GetIsCancelAvailable(); }

// ---- The concrete perks' shared steps.

bool BasePerksView::IsOwnTurn() const { return _netService && _netService->IsSelfTurn(); }

engine::Ref<engine::Transform> BasePerksView::ButtonRoot() const {
  return _anim ? _anim->Owner().GetTransform() : Owner().GetTransform();
}

void BasePerksView::OnBtnClick() {
  const auto current = GetCurPerks();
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

bool BasePerksView::IsPressAccepted() {
  return IsSelf && IsOwnTurn() && _uiBattlePresenter && _uiBattlePresenter->IsUIInputAvailable &&
         GetClickState() == PerksBtnClickType::NonClicked;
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
  if (_netService) _netService->SyncPerks(GetPerksId());
  ExecutePerks();
  // A perk with nothing to act on cancels inside its execution: it stays ready to be
  // pressed again.
  if (!IsInUse()) {
    SetClickState(PerksBtnClickType::NonClicked);
    return;
  }
  SetClickState(PerksBtnClickType::Clicking);
  Kill(_clickStateTweener);
  if (!_lurvikTools) return;
  engine::Weak<BasePerksView> weak(this);
  _clickStateTweener = _lurvikTools->DOLateExec(kClickSettleSeconds, [weak] {
    auto view = weak.Lock();
    // A cancel in between made the button ready again; it stays so.
    if (view && view->GetClickState() == PerksBtnClickType::Clicking)
      view->SetClickState(PerksBtnClickType::Clicked);
  });
}

void BasePerksView::CancelByOwnButton() {
  if (!IsSelf || !IsOwnTurn() || GetClickState() != PerksBtnClickType::Clicked || !IsCancelAccepted()) return;
  if (_netService) _netService->SyncCancelPerks(GetPerksId());
  CancelPerks();
}

void BasePerksView::BeginPerks(const std::string& audio) {
  if (!audio.empty() && SignalBus::OnPlayAudio) SignalBus::OnPlayAudio(audio);
  Raise(SignalBus::OnPauseTime);
  Raise(SignalBus::OnPerks);
  Trigger("Prepare");
  if (_levelPresenter) _levelPresenter->FadeShowMask(_startDarkDuration, nullptr);
  Kill(_iconOrderTweener);
  SetIconFront();
  if (auto controller = _match3Controller.Lock()) controller->StopCheckInput();
}

void BasePerksView::BeginTargetPerks() {
  Raise(SignalBus::OnContinueTime);
  Raise(SignalBus::OnPerks);
  Trigger("Prepare");
  if (_levelPresenter) _levelPresenter->FadeShowMask(_startDarkDuration, nullptr);
  Kill(_iconOrderTweener);
  SetIconFront();
}

void BasePerksView::LockBoard() {
  Raise(SignalBus::OnPauseTime);
  if (auto controller = _match3Controller.Lock()) controller->StopCheckInput();
}

void BasePerksView::ConfirmEffect() {
  Trigger("Confirm");
  Trigger("Unclickable");
  SetIsCancelAvailable(false);
  SetClickState(PerksBtnClickType::NonClicked);
}

void BasePerksView::EndEffect() {
  if (_levelPresenter) _levelPresenter->FadeHideMask(_startDarkDuration, nullptr);
  Kill(_iconOrderTweener);
  engine::Weak<BasePerksView> weak(this);
  if (_lurvikTools)
    _iconOrderTweener = _lurvikTools->DOLateExec(_startDarkDuration, [weak] {
      if (auto view = weak.Lock()) view->SetIconDefault();
    });
  else
    SetIconDefault();
  FinishPerks();
}

void BasePerksView::FinishAndNotify() {
  FinishPerksBase();
  if (OnFinish) OnFinish(engine::Ref<BasePerksView>(this));
  Raise(SignalBus::OnFinish);
}

void BasePerksView::CancelAndNotify() {
  Trigger("Cancel");
  Trigger("Normal");
  SetClickState(PerksBtnClickType::NonClicked);
  Kill(_clickStateTweener);
  if (_levelPresenter) _levelPresenter->FadeHideMask(_startDarkDuration, nullptr);
  Kill(_iconOrderTweener);
  engine::Weak<BasePerksView> weak(this);
  if (_lurvikTools)
    _iconOrderTweener = _lurvikTools->DOLateExec(_startDarkDuration, [weak] {
      if (auto view = weak.Lock()) view->SetIconDefault();
    });
  else
    SetIconDefault();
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
  Kill(_tipTweener);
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
  Kill(_tipTweener);
  engine::Weak<engine::UiText> weak(_tipText);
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
  Kill(_symbolTweener);
  symbol->Owner().GetTransform()->SetPosition(pos);
  symbol->Owner().SetActive(true);
}

void BasePerksView::HideSymbol(const engine::Ref<engine::ClipPlayer>& symbol, float delay) {
  if (!symbol) return;
  Kill(_symbolTweener);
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
  copy->SetActive(true);
  return copy;
}

void BasePerksView::TakeTemplate(engine::Ref<engine::ClipPlayer>& effect, const std::string& name) {
  engine::FindComponentIfMissing(effect, *GetTransform(), name);
  if (effect) effect->Owner().SetActive(false);
}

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
  if (cells.Count() == 0) {
    explode();
    co_return;
  }
  for (int i = 0; i < cells.Count(); ++i) {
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

void BasePerksView::KillTweens() {
  Kill(_symbolTweener);
  Kill(_tipTweener);
  Kill(_iconOrderTweener);
  Kill(_clickStateTweener);
}

}  // namespace Pelorin::Match3::Views
