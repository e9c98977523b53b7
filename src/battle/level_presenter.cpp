#include "battle/level_presenter.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/match3_controller.h"
#include "board/detect_util.h"
#include "config/battle_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/random_tool.h"
#include "engine/script/patch.h"
#include "platform/persistent_service.h"

namespace Pelorin::Match3::Presenters {

using Types::ColorType;

namespace {
constexpr int kColorBatchSize = 1000;
// The tutorial's second level starts every column with two first-colour items.
constexpr int kTutorialLevelWithFixedStart = 2;

int TutorialLevel() { return Services::PersistentService::Instance()->LoadTutorialLevel(); }
}  // namespace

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
  if (controller) {
    _battleConfig = controller->BattleConfig;
  }
  GridPresenter = engine::MakeRef<Presenters::GridPresenter>();
  GridPresenter->Init();
  if (CellPresenter) CellPresenter->Init();
  if (ItemPresenter) ItemPresenter->Init();
  if (CoverPresenter) CoverPresenter->Init();
  InitStates();
  _preRound = _preSide = _preRoundUserScore = _preRoundOpScore = -9999;
  GameStartTime = Pelorin::Tools::DateTime::Now();
  IsUserTimeoutCountdown = false;
  IsOpTimeoutCountdown = false;
  isDebugOver = false;
}

void LevelPresenter::CreateLevel() {
  PATCHABLE(CreateLevel);
  if (Tools::RandomTool::GetSeed() == 0) {
    Tools::RandomTool::SetSeed(1);
    Tools::RandomTool::count = 0;
  }
  SelectLevel();
  GridPresenter->CreateGrid(CellPresenter->CreateCells());
  CellPresenter->SetNearbys(GridPresenter->ExistingCells);
  ItemPresenter->CreateItems(GridPresenter->ExistingCells,
                             Services::BattleResourceLoader::Instance()->CurBattleLevel);
  // The newer swap detection is the battle scripts' choice; without them the board
  // keeps the classic one.
  Utilities::DetectUtil::Init(GridPresenter, false);
  CellPresenter->AddAllStartCellCounts();
  CellPresenter->OpenDropAndCreate(true);
}

void LevelPresenter::SelectLevel() {
  PATCHABLE(SelectLevel);
  auto loader = Services::BattleResourceLoader::Instance();
  const int tutorial = TutorialLevel();
  const std::size_t index = tutorial == 1 ? 1 : tutorial == 2 ? 3 : 0;
  if (index == 0) return;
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

std::int32_t LevelPresenter::ClampedColorNum() const {
  // Below two colours the no-repeat draw could never end; both clients clamp alike.
  return std::clamp(ColorNum, 2, 6);
}

void LevelPresenter::AppendColorBatch(ColorQueue& queue) {
  const int first = static_cast<int>(ColorType::Color1);
  const int end = first + ClampedColorNum();
  auto previous = ColorType::None;
  for (int i = 0; i < kColorBatchSize; ++i) {
    ColorType color;
    do {
      color = static_cast<ColorType>(Tools::RandomTool::Range(first, end));
    } while (color == previous);
    queue.Add(color);
    previous = color;
  }
}

void LevelPresenter::CreatePreCreatedColors() {
  PATCHABLE(CreatePreCreatedColors);
  const int width = GridPresenter ? GridPresenter->Width : 0;
  const bool fixedStart = TutorialLevel() == kTutorialLevelWithFixedStart;
  for (int x = 0; x < width; ++x) {
    if (PreCreatedColors.Count() <= x) PreCreatedColors.Add(ColorQueue::New());
    auto& queue = PreCreatedColors[x];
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
  if (queue.IsEmpty()) AppendColorBatch(queue);
  const ColorType color = queue[0];
  queue.RemoveAt(0);
  return color;
}

}  // namespace Pelorin::Match3::Presenters
