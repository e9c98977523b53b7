// A relayed operation's envelope on any text: it reaches the battle session as the
// opponent's, is queued or applied, and the queue is drained. Whatever it holds, the
// session refuses it or replays it, and nothing crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "battle/battle_records.h"
#include "battle/link/custom_net_data.h"
#include "battle/net_service.h"
#include "config/battle_resource_loader.h"

using namespace Pelorin::Match3;

namespace {

void SetUpBattle() {
  Datas::BattleInfo::UserInfo = engine::MakeRef<Datas::PlayerData>();
  Datas::BattleInfo::UserInfo->UserId = "me";
  Datas::BattleInfo::OpInfo = engine::MakeRef<Datas::PlayerData>();
  Datas::BattleInfo::OpInfo->UserId = "op";
  auto& level = Services::BattleResourceLoader::Instance()->CurBattleLevel;
  level.Width = 7;
  level.Height = 7;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (SetUpBattle(), true);
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto net = Services::NetService::Instance();
  auto frame = engine::MakeRef<Datas::WCustomDataResult>();
  frame->CustomData = text;
  try {
    net->HandleCustomData(frame);
    while (net->HandleNextOperationData()) {
    }
  } catch (const std::exception&) {
    // Refused text: the session logs it.
  }
  // The content readers on their own, as a handler reads the envelope's content.
  Datas::MoveData::Parse(text);
  Datas::CellClickData::Parse(text);
  Datas::PerksData::Parse(text);
  Datas::ExpressionData::Parse(text);
  Datas::FloatData::Parse(text);
  net->ClearOperationDatas();
  return 0;
}
