// NetService: the opponent's relayed operations (queued or applied at once) and the
// own operations, which the battle message script sends.

#include <fmt/format.h>

#include "battle/battle_records.h"
#include "battle/link/custom_net_data.h"
#include "battle/net_service.h"
#include "config/battle_resource_loader.h"
#include "core/pl_debug.h"
#include "engine/core/log.h"
#include "engine/script/patch.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Services {

using Datas::BattleInfo;
using Datas::CustomDataType;
using Datas::CustomNetData;
using Pelorin::Tools::PLDebug;

namespace {

// Board and turn operations wait for the battle's state graph; the rest apply at once.
// A cancel waits in line too: applied on arrival it could act before the use it cancels
// (finding nothing, and the use then runs in full here), or in the middle of the
// opponent's earlier perk or hero while this board still plays it, a moment at which
// the opponent's board never saw it. In line, it reaches the use as the opponent's did:
// a hero or perk that waits for its target takes the queue's next operation.
bool IsQueued(CustomDataType type) {
  switch (type) {
    case CustomDataType::Click:
    case CustomDataType::Move:
    case CustomDataType::Perks:
    case CustomDataType::CancelPerks:
    case CustomDataType::Card:
    case CustomDataType::CancelCard:
    case CustomDataType::Timeup: return true;
    default: return false;
  }
}

bool OnBoard(std::int32_t x, std::int32_t y) {
  const auto& level = BattleResourceLoader::Instance()->CurBattleLevel;
  return x >= 0 && y >= 0 && x < level.Width && y < level.Height;
}

engine::Ref<CustomNetData> Envelope(CustomDataType type, std::string content) {
  auto envelope = engine::MakeRef<CustomNetData>();
  envelope->Sender = BattleInfo::OpInfo ? BattleInfo::OpInfo->UserId : std::string();
  envelope->DataType = type;
  envelope->Content = std::move(content);
  return envelope;
}

}  // namespace

// Only the opponent's own operations are replayed, and only on cells that exist: a
// relayed operation naming the receiver (its hero, its perks) or a cell off the board
// would act for the wrong player or reach a missing cell.
bool NetService::IsAcceptable(const CustomNetData& envelope) const {
  if (!BattleInfo::OpInfo || envelope.Sender != BattleInfo::OpInfo->UserId) return false;
  if (envelope.DataType == CustomDataType::Move) {
    const auto move = Datas::MoveData::Parse(envelope.Content);
    return !move || (OnBoard(move->FromX, move->FromY) && OnBoard(move->ToX, move->ToY));
  }
  if (envelope.DataType == CustomDataType::Click) {
    const auto click = Datas::CellClickData::Parse(envelope.Content);
    return !click || OnBoard(click->X, click->Y);
  }
  return true;
}

void NetService::HandleCustomData(engine::Ref<Datas::WCustomDataResult> result) {
  PATCHABLE(HandleCustomData, result);
  if (!result) return;
  if (auto envelope = CustomNetData::Parse(result->CustomData)) HandleCustomNetData(envelope);
}

void NetService::HandleCustomNetData(engine::Ref<CustomNetData> envelope) {
  PATCHABLE(HandleCustomNetData, envelope);
  if (!envelope) return;
  if (!IsAcceptable(*envelope)) {
    PLDebug::LogWarning(fmt::format("Dropped relayed operation {} from {}",
                                    static_cast<int>(envelope->DataType), envelope->Sender));
    return;
  }
  if (IsQueued(envelope->DataType))
    _opOperationDatas.push_back(envelope);
  else
    HandleCustomData(envelope);
}

void NetService::HandleCustomData(engine::Ref<CustomNetData> envelope) {
  PATCHABLE(HandleCustomData, envelope);
  if (!envelope) return;
  const std::string& content = envelope->Content;
  switch (envelope->DataType) {
    case CustomDataType::Click:
      if (auto data = Datas::CellClickData::Parse(content); data && OnCellClick) OnCellClick(data);
      break;
    case CustomDataType::Move:
      if (auto data = Datas::MoveData::Parse(content); data && OnMove) OnMove(data);
      break;
    case CustomDataType::Perks:
      if (auto data = Datas::PerksData::Parse(content); data && OnPerks) OnPerks(data->PerksId);
      break;
    case CustomDataType::CancelPerks:
      if (auto data = Datas::PerksData::Parse(content); data && OnCancelPerks) OnCancelPerks(data->PerksId);
      break;
    case CustomDataType::Card:
      if (OnCardClicked) OnCardClicked(envelope->Sender);
      break;
    case CustomDataType::CancelCard:
      if (OnCancelCard) OnCancelCard(envelope->Sender);
      break;
    case CustomDataType::Timeup:
      if (OnTimeup) OnTimeup();
      break;
    case CustomDataType::Expression:
      if (auto data = Datas::ExpressionData::Parse(content); data && OnExpression)
        OnExpression(data->ExpressionId);
      break;
    case CustomDataType::TimeLeft:
      if (auto data = Datas::FloatData::Parse(content); data && OnTimeLeft) OnTimeLeft(data->Val);
      break;
    default: break;
  }
}

// An operation whose handler fails leaves the queue all the same, with an error log:
// kept at the head it would be replayed, and fail, for the rest of the battle.
bool NetService::HandleNextOperationData() {
  PATCHABLE(HandleNextOperationData);
  if (_opOperationDatas.empty()) return false;
  const auto envelope = _opOperationDatas.front();
  try {
    HandleCustomData(envelope);
  } catch (const std::exception& e) {
    PLDebug::LogError(
        fmt::format("Relayed operation {} failed: {}", static_cast<int>(envelope->DataType), e.what()));
  }
  if (!_opOperationDatas.empty() && _opOperationDatas.front() == envelope)
    _opOperationDatas.erase(_opOperationDatas.begin());
  return true;
}

void NetService::ClearOperationDatas() {
  PATCHABLE(ClearOperationDatas);
  _opOperationDatas.clear();
}

void NetService::HandlePreCustomData(std::int32_t customType, std::int32_t param1, std::int32_t param2,
                                     std::int32_t param3, std::int32_t param4) {
  PATCHABLE(HandlePreCustomData, customType, param1, param2, param3, param4);
  engine::Log(engine::LogLevel::Warning, fmt::format("HandlePreCustomData customType:{}", customType));
  engine::Ref<CustomNetData> envelope;
  switch (customType) {
    case 2: {
      Datas::MoveData move;
      move.FromX = param1, move.FromY = param2, move.ToX = param3, move.ToY = param4;
      envelope = Envelope(CustomDataType::Move, move.ToJson());
      break;
    }
    case 3: {
      Datas::CellClickData click;
      click.X = param1, click.Y = param2;
      envelope = Envelope(CustomDataType::Click, click.ToJson());
      break;
    }
    case 4:
    case 5: {
      Datas::PerksData perks;
      perks.PerksId = param1;
      envelope =
          Envelope(customType == 4 ? CustomDataType::Perks : CustomDataType::CancelPerks, perks.ToJson());
      break;
    }
    case 6: envelope = Envelope(CustomDataType::Card, ""); break;
    case 7: envelope = Envelope(CustomDataType::CancelCard, ""); break;
    case 8: {
      Datas::ExpressionData expression;
      expression.ExpressionId = param1;
      envelope = Envelope(CustomDataType::Expression, expression.ToJson());
      break;
    }
    case 9: envelope = Envelope(CustomDataType::Timeup, ""); break;
    default: return;
  }
  HandleCustomNetData(envelope);
}

// ---- Own operations ---------------------------------------------------------------------

template <class... A>
void NetService::SendThroughScript(const char* function, const A&... args) {
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!env || !env->IsValid()) throw std::runtime_error("no script environment to send the battle operation");
  auto module = env->RequireAndGetLocalTable("Game/Network/Messages/BattleMessage");
  if (module) module->CallStatic(function, args...);
}

void NetService::SyncMove(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY) {
  PATCHABLE(SyncMove, fromX, fromY, toX, toY);
  SendThroughScript("SendCustomMove", fromX, fromY, toX, toY);
}

void NetService::SyncClickCell(std::int32_t x, std::int32_t y) {
  PATCHABLE(SyncClickCell, x, y);
  SendThroughScript("SendCustomClick", x, y);
}

void NetService::SyncPerks(std::int32_t perksId) {
  PATCHABLE(SyncPerks, perksId);
  SendThroughScript("SendCustomPerks", perksId);
}

void NetService::SyncCancelPerks(std::int32_t perksId) {
  PATCHABLE(SyncCancelPerks, perksId);
  SendThroughScript("SendCustomCancelPerks", perksId);
}

void NetService::SyncCard() {
  PATCHABLE(SyncCard);
  SendThroughScript("SendCustomCard", BattleInfo::UserInfo ? BattleInfo::UserInfo->CardId : 0);
}

void NetService::SyncCancelCard() {
  PATCHABLE(SyncCancelCard);
  SendThroughScript("SendCustomCancelCard", BattleInfo::UserInfo ? BattleInfo::UserInfo->CardId : 0);
}

void NetService::SyncExpression(std::int32_t expressionId) {
  PATCHABLE(SyncExpression, expressionId);
  SendThroughScript("SendCustomExpression", expressionId);
}

void NetService::SyncTimeup() {
  PATCHABLE(SyncTimeup);
  SendThroughScript("SendCustomTimeUp", BattleInfo::UserInfo ? BattleInfo::UserInfo->UserId : std::string());
}

void NetService::SyncTimeLeft(float timeLeft) { PATCHABLE(SyncTimeLeft, timeLeft); }

}  // namespace Pelorin::Match3::Services
