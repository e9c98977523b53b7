#include "battle/level_presenter.h"

#include <algorithm>

#include "battle/match3_controller.h"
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
  if (CellPresenter) CellPresenter->Init();
  InitStates();
  _preRound = _preSide = _preRoundUserScore = _preRoundOpScore = -9999;
  GameStartTime = Pelorin::Tools::DateTime::Now();
  IsUserTimeoutCountdown = false;
  IsOpTimeoutCountdown = false;
  isDebugOver = false;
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
