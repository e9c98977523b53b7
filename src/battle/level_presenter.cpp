/*
 * Brings the battle driver up, builds the board and takes both down again. `Init` first collects
 * the controller and the services, then hooks the driver's handlers onto them; `CreateLevel` comes
 * after it, because it builds on the grid that `Init` makes. Refill colours come from the shared
 * `RandomTool`, so the number and the order of draws decide which colours follow. `OnDestroy`
 * unhooks the handlers and breaks the reference cycles that the elements and the robot form with
 * the driver.
 */
#include "battle/level_presenter.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/battle_records.h"
#include "battle/config_state_manager.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board/detect_util.h"
#include "board/modes/base_mode_element.h"
#include "board/modes/base_unusual_element.h"
#include "board/modes/mode_registry.h"
#include "board/modes/unusual_registry.h"
#include "board_view/effects/small_effect_views.h"
#include "config/battle_resource_loader.h"
#include "core/input_manager.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "platform/persistent_service.h"
#include "script_host/lua_env_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Presenters {

using Tools::SignalBus;
using Types::ColorType;

namespace {
constexpr int kColorBatchSize = 1000;
// The robot's level when no start record names one.
constexpr int kDefaultRobotLevel = 10;
constexpr const char* kBattleManagerModule = "Game/Battle/BattleManager";
// The tutorial's second level starts every column with two first-colour items.
constexpr int kTutorialLevelWithFixedStart = 2;

int TutorialLevel() { return Services::PersistentService::Instance()->LoadTutorialLevel(); }
}  // namespace

// Constructor and destructor are defined here because the class header only forward-declares the
// element and service types that its `Ref` members hold.
LevelPresenter::LevelPresenter() = default;
LevelPresenter::~LevelPresenter() = default;

// `IsModeExtraMoveAvailable` is a public field that can also be set by itself; a call here
// overwrites whatever it held.
void LevelPresenter::SetIsExtraMoveAvailable(bool value) {
  PATCHABLE(SetIsExtraMoveAvailable, value);
  _isExtraMoveAvailable = value;
  IsModeExtraMoveAvailable = value;
}

void LevelPresenter::Init() {
  PATCHABLE(Init);
  _lurvikTools = Pelorin::Tools::LurvikTools::Instance();
  auto controller = Controllers::Match3Controller::Instance();
  _match3Controller = controller;
  // The driver keeps only a weak reference to the controller, so the tuning and the HUD are taken
  // over as strong ones while it is at hand. Without a controller both keep their earlier values.
  if (controller) {
    _battleConfig = controller->BattleConfig;
    _uiBattlePresenter = controller->UIBattlePresenter;
  }
  // The grid presenter is the only one made here. The four after it are initialised if they are
  // already set, and a null one is passed over.
  GridPresenter = engine::MakeRef<Presenters::GridPresenter>();
  GridPresenter->Init();
  if (CellPresenter) CellPresenter->Init();
  if (ItemPresenter) ItemPresenter->Init();
  if (CoverPresenter) CoverPresenter->Init();
  if (FXPresenter) FXPresenter->Init();
  // The battle's perk lessons show on the tutorial overlay; binding it here gives the
  // battle its hide hook, so a lesson ended by its perk closes the tip at once.
  auto tutorial = Managers::TutorialManager::Instance();
  tutorial->enabled = true;
  tutorial->Init(GetTransform());
  // The three services must be fetched before the binding calls below: `InitInputActions` returns
  // at once without an input manager, and `InitCallbacks` leaves out the session's events without
  // a net service.
  _netService = Services::NetService::Instance();
  _httpService = Services::HttpService::Instance();
  _inputManager = InputManager::Instance();
  InitInputActions();
  InitCallbacks();
  InitStates();
  _preRound = _preSide = _preRoundUserScore = _preRoundOpScore = -9999;
  GameStartTime = Pelorin::Tools::DateTime::Now();
  BattleStoredData = engine::MakeRef<Datas::BattleStoredData>();
  IsUserTimeoutCountdown = false;
  IsOpTimeoutCountdown = false;
  isDebugOver = false;
}

// `Add` puts the driver beside the handlers already on the event, whereas the `BindInput...`
// methods use `Assign` and leave it as the sole one. Each pair added here has its counterpart in
// `ClearInputActions`.
void LevelPresenter::InitInputActions() {
  PATCHABLE(InitInputActions);
  if (!_inputManager) return;
  _inputManager->OnDown.Add(this, &LevelPresenter::HandleClick);
  // `HandleSwipe` is overloaded, so the cast picks the cell-to-cell version here and the
  // cell-and-direction version below.
  _inputManager->OnSwipe.Add(
      this, static_cast<void (LevelPresenter::*)(TransformRef, TransformRef)>(&LevelPresenter::HandleSwipe));
  _inputManager->OnSwipeDir.Add(this, static_cast<void (LevelPresenter::*)(TransformRef, Types::Direction)>(
                                          &LevelPresenter::HandleSwipe));
}

void LevelPresenter::ClearInputActions() {
  PATCHABLE(ClearInputActions);
  if (!_inputManager) return;
  _inputManager->OnDown.Remove(this, &LevelPresenter::HandleClick);
  _inputManager->OnSwipe.Remove(
      this, static_cast<void (LevelPresenter::*)(TransformRef, TransformRef)>(&LevelPresenter::HandleSwipe));
  _inputManager->OnSwipeDir.Remove(
      this,
      static_cast<void (LevelPresenter::*)(TransformRef, Types::Direction)>(&LevelPresenter::HandleSwipe));
}

void LevelPresenter::BindInputDown() {
  PATCHABLE(BindInputDown);
  if (_inputManager) _inputManager->OnDown.Assign(this, &LevelPresenter::HandleClick);
}

void LevelPresenter::BindInputSwipe() {
  PATCHABLE(BindInputSwipe);
  if (_inputManager)
    _inputManager->OnSwipe.Assign(this, static_cast<void (LevelPresenter::*)(TransformRef, TransformRef)>(
                                            &LevelPresenter::HandleSwipe));
}

void LevelPresenter::BindInputSwipeDir() {
  PATCHABLE(BindInputSwipeDir);
  if (_inputManager)
    _inputManager->OnSwipeDir.Assign(
        this,
        static_cast<void (LevelPresenter::*)(TransformRef, Types::Direction)>(&LevelPresenter::HandleSwipe));
}

// Puts back the same handler that `InitCallbacks` sets, for use after something else has taken
// over the session's click event.
void LevelPresenter::BindNetCellClick() {
  PATCHABLE(BindNetCellClick);
  if (_netService) _netService->OnCellClick.Assign(this, &LevelPresenter::HandleNetClick);
}

void LevelPresenter::InitCallbacks() {
  PATCHABLE(InitCallbacks);
  if (_netService) {
    _netService->OnMove.Assign(this, &LevelPresenter::HandleNetMove);
    _netService->OnCellClick.Assign(this, &LevelPresenter::HandleNetClick);
    // `Card` and `CancelCard` are bound to the session here and to the hub further down, so a card
    // event from either source runs through the same code.
    _netService->OnCardClicked.Assign(this, &LevelPresenter::Card);
    _netService->OnCancelCard.Assign(this, &LevelPresenter::CancelCard);
    _netService->OnTimeup.Assign(this, &LevelPresenter::HandleReceivedTimeup);
    _netService->OnEndBattle.Assign(this, &LevelPresenter::HandleEndBattle);
  }
  // The two lambdas hold the driver weakly: a signal that arrives after the driver is gone finds
  // an empty lock and does nothing. The numbers 1 and 2 give each lambda a key of its own under
  // the same owner.
  engine::Weak<LevelPresenter> self(this);
  SignalBus::OnOpCardNeedOperation.Assign(engine::HandlerKey::Of(this, 1), [self](bool value) {
    if (auto driver = self.Lock()) driver->IsCardUpdateAvailable = value;
  });
  SignalBus::OnOpPerksNeedOperation.Assign(engine::HandlerKey::Of(this, 2), [self](bool value) {
    if (auto driver = self.Lock()) driver->IsPerksUpdateAvailable = value;
  });
  SignalBus::OnCardClicked.Assign(this, &LevelPresenter::Card);
  SignalBus::OnCancelCard.Assign(this, &LevelPresenter::CancelCard);
  SignalBus::OnShowTimeup.Assign(this, &LevelPresenter::ShowTimeup);
  SignalBus::OnTrueTimeup.Assign(this, &LevelPresenter::TrueTimeup);
  SignalBus::OnResult.Assign(this, &LevelPresenter::Back2Main);
  SignalBus::OnLeaveBattle.Assign(this, &LevelPresenter::HandleSettlement);
  SignalBus::OnPressSurrender.Assign(this, &LevelPresenter::HandleSurrender);
  // The explosions' points are counted into the round by the score flights, as many
  // as they deliver (an item's extra score included); counting them here as well
  // would leave the round's tally forever ahead of what lands.
  SignalBus::OnAddScore1.Add(this, static_cast<void (LevelPresenter::*)(bool)>(&LevelPresenter::AddFXScore));
  SignalBus::OnAddScore.Add(
      this, static_cast<void (LevelPresenter::*)(bool, std::int32_t)>(&LevelPresenter::AddFXScore));
  SignalBus::OnExplodeSkull.Add(this, &LevelPresenter::HandleExplodeSkull);
}

// Mirrors `InitCallbacks`: events that were assigned are emptied outright, whoever is on them,
// while the score and skull signals, which were joined with `Add`, lose only the driver's own
// handler. A handler added to one group must be taken off in the same way here.
void LevelPresenter::ClearCallbacks() {
  PATCHABLE(ClearCallbacks);
  if (_netService) {
    _netService->OnMove = nullptr;
    _netService->OnCellClick = nullptr;
    _netService->OnCardClicked = nullptr;
    _netService->OnCancelCard = nullptr;
    _netService->OnTimeup = nullptr;
    _netService->OnEndBattle = nullptr;
    _netService->OnError = nullptr;
  }
  SignalBus::OnOpCardNeedOperation.Clear();
  SignalBus::OnOpPerksNeedOperation.Clear();
  SignalBus::OnCardClicked.Clear();
  SignalBus::OnCancelCard.Clear();
  SignalBus::OnShowTimeup.Clear();
  SignalBus::OnTrueTimeup.Clear();
  SignalBus::OnResult.Clear();
  SignalBus::OnLeaveBattle.Clear();
  SignalBus::OnPressSurrender.Clear();
  SignalBus::OnAddScore1.Remove(this,
                                static_cast<void (LevelPresenter::*)(bool)>(&LevelPresenter::AddFXScore));
  SignalBus::OnAddScore.Remove(
      this, static_cast<void (LevelPresenter::*)(bool, std::int32_t)>(&LevelPresenter::AddFXScore));
  SignalBus::OnExplodeSkull.Remove(this, &LevelPresenter::HandleExplodeSkull);
}

// Each element gets its `Release` call before the reference to it is dropped. A second call finds
// a null element and an empty list, so it does nothing.
void LevelPresenter::ReleaseElements() {
  if (UnusualElement) UnusualElement->Release();
  UnusualElement = nullptr;
  for (const auto& mode : ModeElements)
    if (mode) mode->Release();
  ModeElements.Clear();
}

void LevelPresenter::OnDestroy() {
  Managers::ConfigStateManager::Instance()->FinishPerks();
  // The handlers come off before the session is stopped, so a move or a battle end raised while it
  // stops no longer reaches the driver.
  ClearInputActions();
  ClearCallbacks();
  if (_netService) _netService->StopBattleWS(false);
  // However the battle scene ends, what the driver owns must not keep it alive: the
  // elements hold the driver, the robot holds the controller that holds the driver.
  ReleaseElements();
  RobotDetect = nullptr;
}

// Needs `Init` to have run and the cell and item presenters to be set, since they are used without
// a check.
void LevelPresenter::CreateLevel() {
  PATCHABLE(CreateLevel);
  // A seed of 0 counts as not set. It becomes 1 with the draw counter back at 0, so such a battle
  // starts from the same point each time; any other seed is left alone.
  if (Tools::RandomTool::GetSeed() == 0) {
    Tools::RandomTool::SetSeed(1);
    Tools::RandomTool::count = 0;
  }
  // Must come before the items are created, because it may replace the `CurBattleLevel` that
  // `CreateItems` reads.
  SelectLevel();
  GridPresenter->CreateGrid(CellPresenter->CreateCells());
  CheckUnusual();
  CheckMode();
  // Neighbours are looked up among the existing cells, so the grid has to be filled first.
  CellPresenter->SetNearbys(GridPresenter->ExistingCells);
  ItemPresenter->CreateItems(GridPresenter->ExistingCells,
                             Services::BattleResourceLoader::Instance()->CurBattleLevel);
  Utilities::DetectUtil::Init(GridPresenter, ReadDetectFlag());
  CellPresenter->AddAllStartCellCounts();
  // The robot has to exist before `SetRobotLevel` runs, which stores the level only when there is
  // a robot to hold it.
  RobotDetect = engine::MakeRef<Utilities::RobotDetect>(
      _netService ? _netService : Services::NetService::Instance(), _match3Controller.Lock());
  const auto& start = Datas::BattleInfo::InitInfo;
  SetRobotLevel(start ? static_cast<std::int32_t>(start->robotLevel) : kDefaultRobotLevel, "");
  CellPresenter->OpenDropAndCreate(true);
}

// Every missing link in the chain, from the script environment through the module and its instance
// to the function itself, gives false.
bool LevelPresenter::ReadDetectFlag() {
  // The battle scripts choose the newer swap detection; without them the classic one.
  auto manager = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!manager || !manager->IsValid()) return false;
  auto module = manager->RequireAndGetLocalTable(kBattleManagerModule);
  if (!module || !module->HasFunction("GetInstance")) return false;
  auto instance = module->CallStaticFor<engine::Ref<engine::LuaTable>>("GetInstance");
  if (!instance || !instance->HasFunction("GetDetectFlag")) return false;
  return instance->CallMethodFor<bool>("GetDetectFlag");
}

// With type `None` the method returns early and leaves `UnusualElement` as it was.
void LevelPresenter::CheckUnusual() {
  PATCHABLE(CheckUnusual);
  auto session = _netService ? _netService : Services::NetService::Instance();
  const auto type = session->UnusualData.UnusualType;
  if (type == Types::UnusualType::None) return;
  // An element already held is started again when the type has no class of its own.
  if (auto element = Tools::UnusualRegistry::Create(type)) UnusualElement = element;
  if (UnusualElement) UnusualElement->Init();
}

// Rebuilds the list from nothing. Null records and types without a class are skipped, so positions
// in `ModeElements` need not match those in `ModeDatas`: of three records whose second has no
// class, the third ends up at index 1.
void LevelPresenter::CheckMode() {
  PATCHABLE(CheckMode);
  ModeElements.Clear();
  auto session = _netService ? _netService : Services::NetService::Instance();
  if (!session->ModeDatas) return;
  for (const auto& entry : session->ModeDatas) {
    if (!entry) continue;
    // The type is derived from the record's id and written back into the session's record, so it
    // is set by the time `mode->Init(entry)` receives it.
    entry->ModeType = static_cast<Types::ModeType>(entry->id);
    auto mode = Tools::ModeRegistry::Create(entry->ModeType);
    if (!mode) continue;
    ModeElements.Add(mode);
    mode->Init(entry);
  }
}

// The log line is written even when there is no robot yet and the level is not stored.
void LevelPresenter::SetRobotLevel(std::int32_t level, const std::string& text) {
  PATCHABLE(SetRobotLevel, level, text);
  if (RobotDetect) RobotDetect->RobotLevel = level;
  Pelorin::Tools::PLDebug::Log(fmt::format("机器人对手等级:{}", level));
}

void LevelPresenter::SelectLevel() {
  PATCHABLE(SelectLevel);
  auto loader = Services::BattleResourceLoader::Instance();
  const int tutorial = TutorialLevel();
  // Tutorial level 1 plays battle level 1, tutorial level 2 plays battle level 3, and any other
  // value gives 0, which means the current level stays.
  const std::size_t index = tutorial == 1 ? 1 : tutorial == 2 ? 3 : 0;
  if (index == 0) return;
  // Tutorial level 2 therefore needs at least four battle levels. With fewer, an error is logged
  // and the current level is kept.
  if (index < loader->BattleLevels.size())
    loader->CurBattleLevel = loader->BattleLevels[index];
  else
    Pelorin::Tools::PLDebug::LogError(
        fmt::format("tutorial level {} has no battle level {}", tutorial, index));
}

void LevelPresenter::InitStates() {
  PATCHABLE(InitStates);
  SetIsExtraMoveAvailable(true);
  IsStraightCheckMatch = false;
  IsFreelyMove = false;
  IsTimeup = false;
}

engine::Ref<Views::CellView> LevelPresenter::GetGrid(std::int32_t x, std::int32_t y) {
  PATCHABLE(GetGrid, x, y);
  return GridPresenter ? GridPresenter->GetCell(x, y) : nullptr;
}

// Needs at least two colours: with a single one, the second draw could never differ from the first
// and the inner loop would not end.
void LevelPresenter::AppendColorBatch(ColorQueue& queue) {
  const int first = static_cast<int>(ColorType::Color1);
  const int end = first + Datas::BattleInfo::ColorNum();
  // The comparison starts afresh with each batch and ignores what the queue already holds. The
  // first colour drawn may equal the last one queued, so after the tutorial's two fixed items a
  // third `Color1` can follow.
  auto previous = ColorType::None;
  for (int i = 0; i < kColorBatchSize; ++i) {
    ColorType color;
    // A repeated colour is thrown away and drawn again, so a batch can use more than 1000 draws.
    // Two clients stay in step only if they enter with the same generator state and colour count.
    do {
      color = static_cast<ColorType>(Tools::RandomTool::Range(first, end));
    } while (color == previous);
    queue.Add(color);
    previous = color;
  }
}

// Appends and never clears: a second call leaves an untouched column with two batches, 2000
// colours. Columns are filled from left to right, and that order fixes which draws each one gets.
void LevelPresenter::CreatePreCreatedColors() {
  PATCHABLE(CreatePreCreatedColors);
  const int width = GridPresenter ? GridPresenter->Width : 0;
  const bool fixedStart = TutorialLevel() == kTutorialLevelWithFixedStart;
  for (int x = 0; x < width; ++x) {
    // Because x rises by one, at most one queue is missing at each step, and queues from an
    // earlier call are used again.
    if (PreCreatedColors.Count() <= x) PreCreatedColors.Add(ColorQueue::New());
    auto& queue = PreCreatedColors[x];
    // The fixed colours go in ahead of the batch, so on a fresh queue they are the first two
    // taken.
    if (fixedStart) {
      queue.Add(ColorType::Color1);
      queue.Add(ColorType::Color1);
    }
    AppendColorBatch(queue);
  }
}

ColorType LevelPresenter::GetPreCreatedColor(std::int32_t startCellX) {
  PATCHABLE(GetPreCreatedColor, startCellX);
  auto& queue = PreCreatedColors[startCellX];  // a column without a queue throws
  // The top-up happens at the moment a column runs dry and advances the shared generator there, so
  // the order in which columns ask for colours affects later draws.
  if (queue.IsEmpty()) AppendColorBatch(queue);
  const ColorType color = queue[0];
  queue.RemoveAt(0);
  return color;
}

}  // namespace Pelorin::Match3::Presenters
