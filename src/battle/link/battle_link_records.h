// The records of the battle link's binary frames: the header every frame opens with,
// the incoming messages the frame codec reads (start, round switch, relayed
// operation, battle over, the opponent's connection) and the outgoing ones it
// writes. Field order is declaration order; the wire order is the codec's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "records/activity_data_records.h"

namespace Pelorin::Match3::Datas {

/// The frame header. `len` counts the bytes after itself; the encoder writes the
/// true length whatever the record holds.
class WBasicInfo : public engine::Object {
 public:
  std::int16_t len = 0;
  std::int32_t param = 0;
  std::uint8_t priority = 0;
  std::int32_t seq = 0;
  std::int16_t protocol = 0;
  /// Carried unchanged; an outgoing frame needs it set (absent fails the encoding).
  std::optional<std::string> symbol;
};

/// The header of an incoming frame; the base of every incoming record.
class WInfoResult : public WBasicInfo {};

/// The header of an outgoing frame: the sender's game, user and room follow it.
class WInfoParam : public WBasicInfo {
 public:
  std::int16_t gid = 0;
  std::optional<std::string> uid;
  std::optional<std::string> roomNo;
};

/// An outgoing frame with no body (join, ready, heartbeat...).
class WCommonParam : public WInfoParam {};

/// An outgoing relayed operation: the JSON envelope of one operation.
class WCustomDataParam : public WInfoParam {
 public:
  std::optional<std::string> CustomData;
};

/// The own side's report that a turn ended, with both scores as it sees them.
class WRoundSwitchParam : public WInfoParam {
 public:
  std::uint8_t rounds = 0;
  std::uint8_t side = 0;
  std::int32_t score = 0;
  std::int32_t oppositeScore = 0;
};

/// The opponent's relayed operation (2003).
class WCustomDataResult : public WInfoResult {
 public:
  std::int16_t gid = 0;
  std::string uid;
  std::string roomNo;
  std::string CustomData;
};

/// Both clients are ready (3001).
class WStartResult : public WInfoResult {
 public:
  bool startStatus = false;
};

/// The server ends the turn it names (3002).
class WRoundSwitchResult : public WInfoResult {
 public:
  std::uint8_t rounds = 0;
  std::uint8_t side = 0;
};

/// A medal counted in a battle's settlement.
class WBattleTokenResult : public WInfoResult {
 public:
  std::int32_t id = 0;
  std::int32_t count = 0;
};

/// The battle is over (3601); a robot battle's settlement is copied into one too.
class WBattleOverResult : public WInfoResult {
 public:
  bool win = false;
  std::int16_t rewardCup = 0;
  std::int16_t userFire = 0;
  std::int16_t doubleCup = 0;
  std::int16_t coins = 0;
  std::int16_t rewardCoins = 0;  ///< not on the link
  std::int16_t star = 0;
  std::int32_t cardId = 0;
  std::uint8_t settleType = 0;
  std::int32_t myscore = 0;
  std::int32_t oppositeScore = 0;
  std::uint8_t wintype = 0;
  std::int32_t cup = 0;
  std::string rewardList;
  std::int16_t modelType = 0;
  bool isHighScore = false;
  std::int32_t maxCup = 0;
  std::vector<engine::Ref<WBattleTokenResult>> medalInfos;    ///< not on the link
  std::vector<engine::Ref<ActivityInfoListV2>> activityList;  ///< not on the link
};

/// The opponent's online status (3017); received and ignored.
class WOpStatusResult : public WInfoResult {
 public:
  bool onlineStatus = false;
};

/// An error of the battle server (4000), naming the protocol it answers.
class WErrorResult : public WInfoResult {
 public:
  std::int32_t errorCode = 0;
  std::int32_t protocolNum = 0;
};

/// The opponent dropped (3603); the server waits `expireTime` seconds for its return.
class WOpDisconnectResult : public WInfoResult {
 public:
  std::int32_t expireTime = 0;
};

/// Kept for the scripts.
class WSServerDatas : public engine::Object {};

}  // namespace Pelorin::Match3::Datas
