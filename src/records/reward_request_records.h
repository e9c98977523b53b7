// The request bodies of the reward calls: coins added or collected, boxes opened
// again, daily sign-in, stage rewards, redeem codes, stickers and the confirmation
// of a reward that was shown. A text never set goes out as null.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/lua_datas/lua_enums.h"
#include "records/s_common_param.h"

namespace Pelorin::Match3::Datas {

/// Coins to add; `type` names the kind of addition as the caller passes it.
class SAddCoinParam : public SCommonParam {
 public:
  std::int32_t coin = 0;
  std::optional<std::string> type;
};

/// Collects the copper coins of one hero card.
class SGetCopperCoinParam : public SCommonParam {
 public:
  std::int32_t cardId = 0;
};

/// Names one stage (the stage reward to claim).
class SCommonIndexParam : public SCommonParam {
 public:
  std::int32_t index = 0;
};

/// The stage reward's state; `GetStageReward` sends false.
class SGetRewardParam : public SCommonParam {
 public:
  bool open = false;
};

/// The reward of one source, by its commodity type.
class SGetRewardDataParam : public SCommonParam {
 public:
  LuaDatas::CommodityType type = LuaDatas::CommodityType::None;
};

/// The sticker prize of one source, by its commodity type.
class SRewardParam : public SCommonParam {
 public:
  LuaDatas::CommodityType type = LuaDatas::CommodityType::None;
};

/// Confirms the reward an answer offered; `receiveId` is that answer's, empty (not
/// null) when the caller has none.
class SConfirmRewardParam : public SCommonParam {
 public:
  LuaDatas::CommodityType type = LuaDatas::CommodityType::None;
  std::string receiveId;
};

/// Turns the new wheel whose prize has the id `id`.
class SGetNewSpinPrizeParam : public SCommonParam {
 public:
  std::int32_t id = 0;
};

/// A box to open by its path segments; no request of the client sends it.
class SOpenBoxParam : public SCommonParam {
 public:
  std::optional<std::string> Service;
  std::optional<std::string> Method;
  LuaDatas::CommodityType type = LuaDatas::CommodityType::None;
  std::int32_t boxId = 0;
};

/// Opens a box of an earlier answer again: its commodity type, id, receive id and index.
class SReOpenBoxParam : public SCommonParam {
 public:
  LuaDatas::CommodityType type = LuaDatas::CommodityType::None;
  std::int32_t boxId = 0;
  std::optional<std::string> receiveId;
  std::int32_t boxIndex = 0;
};

/// Claims a reward waiting on the home page: its type and its id.
class SReceiveCommonParme : public SCommonParam {
 public:
  std::int32_t type = 0;
  std::optional<std::string> rid;
};

class SRedeemCodeInfoParam : public SCommonParam {
 public:
  std::optional<std::string> redeemCode;
};

/// Signs in for a day; `missDay` -1 is no missed day to make up.
class SSignParam : public SCommonParam {
 public:
  std::int32_t type = 0;
  std::int32_t signDay = 0;
  std::int32_t missDay = -1;
};

/// Claims the prize of a full page of the sticker book.
class SReceiveStickersRewardParam : public SCommonParam {
 public:
  std::int32_t albumId = 0;
  std::int32_t albumPage = 0;
};

/// Marks a sticker as placed in the book.
class SUpdateStickersStatusParam : public SCommonParam {
 public:
  std::int32_t stickersId = 0;
};

}  // namespace Pelorin::Match3::Datas
