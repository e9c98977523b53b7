/*
 * Runs the shared life of a battle perk button: it finds the parts, fetches the presenters, picks
 * the art, takes a target cell, and executes, cancels or finishes the use. Most operations first
 * offer the call to an attached script and otherwise run a Base body; the property accessors
 * likewise prefer the script's value. Targeting starts in StartCheckingClick, which listens to
 * board presses on the own turn and to relayed clicks otherwise. Either path checks the cell,
 * hands input back to the level presenter and starts IEContinuePerks. Init comes first, because it
 * fetches the services and presenters the rest relies on.
 */
#include "perks/base_perks_view.h"

#include "battle/config_state_manager.h"
#include "battle/level_presenter.h"
#include "battle/link/custom_net_data.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/item_presenter.h"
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
#include "engine/ui/rect_transform.h"
#include "perks/perks_presenter.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Views {

using Pelorin::Match3::Tools::SignalBus;
using Pelorin::Tools::PLDebug;
using Types::PerksBtnClickType;

namespace {

/// The button art by side and price: {button image, grey image}.
constexpr const char* kButtonArt[2][2][2] = {
    // [own][free] -> {button, grey}
    {{"PerksBackRedGold", "PerksGrayRedGold"}, {"PerksBackRedFree", "PerksGrayRedFree"}},
    {{"PerksBackBlueGold", "PerksGrayBlueGold"}, {"PerksBackBlueFree", "PerksGrayBlueFree"}},
};

}  // namespace

BasePerksView::BasePerksView() = default;
BasePerksView::~BasePerksView() = default;

void BasePerksView::Awake() {
  // Perk scripts are instances made by their own manager.
  LuaManager = "PerksManager";
  // Parts are looked up before the script is bound, for scripted and compiled views alike.
  FindParts();
  // A compiled perk has no script to bind.
  if (!LuaScriptPath.empty()) LuaScriptInstanceBehaviour::Awake();
}

// References linked on the layout win; a lookup by name is for those still empty. A side icon that
// is not found either stays null, which ApplyButtonArt allows for.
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
  // The fallback passed for a script without the value is -1, which differs from the 0 of an unset
  // _perksId.
  if (IsLuaValid()) return GetLuaValue<std::int32_t>("PerksId", -1);
  return _perksId;
}
void BasePerksView::SetPerksId(std::int32_t value) {
  if (IsLuaValid()) return SetLuaValue("PerksId", value);
  _perksId = value;
}
// A scripted perk keeps its own art and parts: the script's values answer, as the
// other properties do.
glm::vec3 BasePerksView::GetScale() {
  return IsLuaValid() ? GetLuaValue<glm::vec3>("Scale", glm::vec3(1.0f)) : _scale;
}
void BasePerksView::SetScale(glm::vec3 value) {
  if (IsLuaValid()) return SetLuaValue("Scale", value);
  _scale = value;
}
engine::Ref<engine::Sprite> BasePerksView::GetBlueIcon() {
  return IsLuaValid() ? GetLuaValue<engine::Ref<engine::Sprite>>("BlueIcon", nullptr) : _blueIcon;
}
void BasePerksView::SetBlueIcon(engine::Ref<engine::Sprite> value) {
  if (IsLuaValid()) return SetLuaValue("BlueIcon", value);
  _blueIcon = std::move(value);
}
engine::Ref<engine::Sprite> BasePerksView::GetRedIcon() {
  return IsLuaValid() ? GetLuaValue<engine::Ref<engine::Sprite>>("RedIcon", nullptr) : _redIcon;
}
void BasePerksView::SetRedIcon(engine::Ref<engine::Sprite> value) {
  if (IsLuaValid()) return SetLuaValue("RedIcon", value);
  _redIcon = std::move(value);
}
engine::Ref<engine::UiImage> BasePerksView::GetIconImg() {
  return IsLuaValid() ? GetLuaValue<engine::Ref<engine::UiImage>>("IconImg", nullptr) : _iconImg;
}
void BasePerksView::SetIconImg(engine::Ref<engine::UiImage> value) {
  if (IsLuaValid()) return SetLuaValue("IconImg", value);
  _iconImg = std::move(value);
}
engine::Ref<engine::Button> BasePerksView::GetBtn() {
  return IsLuaValid() ? GetLuaValue<engine::Ref<engine::Button>>("Btn", nullptr) : _btn;
}
void BasePerksView::SetBtn(engine::Ref<engine::Button> value) {
  if (IsLuaValid()) return SetLuaValue("Btn", value);
  _btn = std::move(value);
}
engine::Ref<engine::Animator> BasePerksView::GetAnim() {
  return IsLuaValid() ? GetLuaValue<engine::Ref<engine::Animator>>("Anim", nullptr) : _anim;
}
void BasePerksView::SetAnim(engine::Ref<engine::Animator> value) {
  if (IsLuaValid()) return SetLuaValue("Anim", value);
  _anim = std::move(value);
}

// Scripts hold the click state as a plain integer, so the enum's numbers are part of the contract
// with them: renumbering the enum would change what existing scripts mean.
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

// The presenter is held weakly and locked on each call, so the answer is null before Init has
// found it and after it is gone.
engine::Ref<BasePerksView> BasePerksView::GetCurPerks() {
  if (IsLuaValid()) return CallFunc<engine::Ref<BasePerksView>>("GetCurPerks");
  auto presenter = _perksPresenter.Lock();
  return presenter ? presenter->CurPerks : nullptr;
}
// Writes the shared slot without testing turn or owner, unlike SetCurPerks; null frees the slot.
// Without a live presenter the value is dropped.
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
  // Records the parent the button has now, so Init must run while the button stands in its slot
  // and not in the front layer.
  _initParent = ButtonRoot()->Parent();
  if (controller) {
    _uiBattlePresenter = controller->UIBattlePresenter;
    _levelPresenter = controller->LevelPresenter;
    _battleConfig = controller->BattleConfig;
    _perksPresenter = controller->PerksPresenter;
  }
  // The grid, cell and item presenters are reached through the level presenter, so they can only
  // be fetched once it is known.
  if (_levelPresenter) {
    _gridPresenter = _levelPresenter->GridPresenter;
    _cellPresenter = _levelPresenter->CellPresenter;
    _itemPresenter = _levelPresenter->ItemPresenter;
  }
  if (auto presenter = _perksPresenter.Lock()) _frontParent = presenter->FrontParent;
  // An anchored position exists only on a RectTransform; for a plain transform the cast gives null
  // and the step is skipped.
  if (auto rect =
          engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(ButtonRoot().Get())))
    rect->SetAnchoredPosition({0.0f, 0.0f});
  ButtonRoot()->SetLocalScale({1.0f, 1.0f, 1.0f});
  SetIsCancelAvailable(false);
  // The side must be set before ApplyButtonArt, which reads it to choose between blue and red.
  IsSelf = isSelf;
  ApplyButtonArt();
  // The hint shows over the board, wherever the button stands.
  if (_tipText && _frontParent) _tipText->Owner().GetTransform()->SetParent(_frontParent, false);
}

void BasePerksView::ApplyButtonArt() {
  // The own side shows the blue icon and the other side the red one; if that sprite is missing,
  // the image keeps what it has.
  if (_iconImg && (IsSelf ? _blueIcon : _redIcon)) _iconImg->sprite = IsSelf ? _blueIcon : _redIcon;
  auto loader = Services::ConfigResourceLoader::Instance();
  if (!loader) return;
  // An own free perk reads [1][1], "PerksBackBlueFree" with "PerksGrayBlueFree"; an opponent's
  // paid one reads [0][0], "PerksBackRedGold" with "PerksGrayRedGold".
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
  // A null parent leaves the button where it is instead of detaching it.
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
  // Matched by identity against the presenter's two user perks, so a view belonging to the other
  // side leaves the slot untouched even during the own turn.
  if (presenter->UserPerks1.Get() == this || presenter->UserPerks2.Get() == this)
    presenter->CurPerks = engine::Ref<BasePerksView>(this);
}

void BasePerksView::StartCheckingClick() {
  PATCHABLE(StartCheckingClick);
  if (!ForwardToScript("StartCheckingClick")) StartCheckingClickBase();
}

// Listens to one source only, chosen by whose turn it is. The wait is signalled through the
// virtual StartHandleOperationData, so a script or a derived perk can still replace that step.
void BasePerksView::StartCheckingClickBase() {
  if (!IsOwnTurn()) {
    // The handler is assigned before the wait is signalled, so a click released by that signal
    // already finds it.
    if (_netService) _netService->OnCellClick.Assign(this, &BasePerksView::OnNetClickCell);
    StartHandleOperationData();
    return;
  }
  if (!_inputManager) return;
  _inputManager->StartCheckInput();
  // Presses come to this view until OnClickCellBase or a cancel gives them back with
  // BindInputDown.
  _inputManager->OnDown.Assign(this, &BasePerksView::OnClickCell);
}

// Own presses and relayed clicks share this test, so both are held to the same rule: a null cell,
// a cell without an item, and an item coloured None or Any are refused.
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
  // A refused press returns before anything changes, so input stays open and the player can try
  // another cell.
  if (!IsClickableCell(cell)) return nullptr;
  // Input checking stops once a cell is accepted, so that one use takes one target.
  if (_inputManager) _inputManager->StopCheckInput();
  PLDebug::Log("Click Cell:" + tsfm->Owner().Name());
  // The click reaches the opponent before it acts here.
  if (_netService) _netService->SyncClickCell(cell->X, cell->Y);
  if (_levelPresenter) {
    _levelPresenter->HandleClick(tsfm);
    // Undoes the OnDown assignment made in StartCheckingClickBase.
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
  // Only an accepted cell ends the wait; a refused click leaves the signal and the handler as they
  // were, ready for the next one.
  StopHandleOperationData();
  if (_levelPresenter) {
    // Mirrors the own press without SyncClickCell: this click came over the relay, and sending it
    // again would echo it.
    _levelPresenter->FingerClick(cell->Pos(), nullptr);
    _levelPresenter->HandleClick(cell->transform);
    _levelPresenter->BindNetCellClick();
  }
  return cell;
}

// Both click paths start this virtual routine, so a derived perk puts its effect here; this body
// ends after a frame without touching the cell or the flags. The cell is taken by value because
// the coroutine frame must own it across the suspension, where a reference could dangle.
engine::Routine BasePerksView::IEContinuePerks(CellRef cell) {
  PATCHABLE_ROUTINE(IEContinuePerks, cell);
  co_await engine::NextFrame();
}

void BasePerksView::StartHandleOperationData() {
  PATCHABLE(StartHandleOperationData);
  if (!ForwardToScript("StartHandleOperationData")) StartHandleOperationDataBase();
}

void BasePerksView::StartHandleOperationDataBase() {
  // The signal is tested first because it may have no listener; the other uses of it are guarded
  // in the same way.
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

// Marks the perk as running and withdraws any wait for a relayed operation. The executing flag
// then stays set until FinishPerksBase or CancelPerksBase clears it.
void BasePerksView::ExecutePerksBase() {
  SetIsExecuting(true);
  if (_levelPresenter) _levelPresenter->IsModeExtraMoveAvailable = false;
  if (SignalBus::OnOpPerksNeedOperation) SignalBus::OnOpPerksNeedOperation(false);
  // The id goes through the accessor, so a script's id counts, and is cast directly: perk ids must
  // equal the numbers of PerksType.
  Managers::ConfigStateManager::Instance()->UsePerks(static_cast<Datas::PerksType>(GetPerksId()));
}

void BasePerksView::CancelPerks() {
  PATCHABLE(CancelPerks);
  if (!ForwardToScript("CancelPerks")) CancelPerksBase();
}

// Takes back what executing and targeting set up: the flags, the current-perk slot, the UsePerks
// entry and the input handlers.
void BasePerksView::CancelPerksBase() {
  SetIsExecuting(false);
  SetIsCancelAvailable(false);
  SetCurPerksImp(nullptr);
  Managers::ConfigStateManager::Instance()->FinishPerks();
  if (_inputManager) _inputManager->StartCheckInput();
  if (_levelPresenter) {
    // The handlers are all rebound, whichever one the perk had taken, so a cancel works the same
    // while it waits for an own press or a relayed click.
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
  // Cells from an earlier use must not carry over. The base needs no target and so agrees with an
  // empty list; a perk that needs cells overrides this and fills them.
  AIExecCells.Clear();
  return true;
}

void BasePerksView::FinishPerks() {
  PATCHABLE(FinishPerks);
  if (!ForwardToScript("FinishPerks")) FinishPerksBase();
}

// Narrower than a cancel: it clears the executing flag and frees the slot, but leaves the cancel
// flag and the input bindings alone.
void BasePerksView::FinishPerksBase() {
  SetIsExecuting(false);
  SetCurPerksImp(nullptr);
}

// Both flags are needed: a perk that is executing but has its cancel flag off refuses. They are
// read through the accessors, so a script's values decide for a scripted perk.
bool BasePerksView::IsCancelAccepted() { return GetIsExecuting() && GetIsCancelAvailable(); }

}  // namespace Pelorin::Match3::Views
