// The records of the robot battle's server calls: the sign-up that asks for the
// start record, the start record itself, the settlement sent and received, and the
// ladder-event points a battle earned; and the robot's data and a tournament place's
// reward, which the scripts send.
// Field names are the JSON keys, misspellings included.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_records.h"
#include "battle/link/battle_link_records.h"
#include "engine/core/list.h"
#include "records/activity_data_records.h"
#include "records/s_common_param.h"

namespace Pelorin::Match3::Datas {

/// Asks for the player's game state, in the player's language.
class SInitInfoParam : public SCommonParam {
 public:
  std::string language;
};

/// Tells the server that both sides of a robot battle are ready.
class SLocalStartParam : public SCommonParam {
 public:
  std::string roomNo;
};

/// Enters matchmaking or asks for a robot battle; filled by the matchmaking screens.
class SBattleSignupParam : public SCommonParam {
 public:
  std::int32_t cardId = 0;
  std::vector<std::int32_t> itemList;  // the perks chosen
  std::optional<std::string> winsId;
  std::optional<std::string> matchUid;
  std::int32_t modelType = -1;  // the battle kind, as its number (-1: none)
  std::int32_t modelId = 0;
  std::int32_t multiple = 0;
  std::int32_t round = 0;
};

/// A refused sign-up's failure text: the error's own code.
class RErrCode : public engine::Object {
 public:
  std::int32_t code = 0;
};

class SBattleSignupResult : public SBaseResult {
 public:
  std::optional<std::string> url;
};

/// A perk of a loadout in the robot battle's start record.
class SPerksItem : public engine::Object {
 public:
  std::int16_t id = 0;
  bool unlock = false;
};

/// The start record of a robot battle; the opponent is the robot.
class SLocalInitInfoResult : public SBaseResult {
 public:
  std::int16_t time = 0;
  std::int16_t rounds = 0;
  std::int16_t stepNum = 0;
  std::int16_t colorNum = 0;
  std::string leader;
  std::int32_t random = 0;
  std::string elementDesc;
  std::int64_t systemTime = 0;
  std::string roomNo;
  std::string uid;
  std::string nickName;
  std::string icon;
  std::string countryCode;
  std::int32_t cup = 0;
  std::int32_t cardId = 0;
  std::int16_t charge = 0;
  std::vector<engine::Ref<SPerksItem>> itemList;
  std::int32_t selfCardId = 0;
  std::int16_t selfCharge = 0;
  std::vector<engine::Ref<SPerksItem>> selfItemList;
  std::vector<std::int16_t> modeList;
  std::int32_t maxCup = 0;
  std::uint8_t robotLevel = 0;
  std::uint8_t aiResult = 0;
  std::string modeDescList;
  std::int32_t skinId = 0;
  std::int32_t selfSkinId = 0;
  bool protectStatus = false;
  bool selfProtectStatus = false;
  std::int32_t selfMonthlyCardLevel = 0;
  std::int32_t monthlyCardLevel = 0;
};

/// Settles a robot battle; filled by the battle driver.
/// Reports the ladder-event points that the battle just ended earned.
class SPapaLadderScoreParam : public SCommonParam {
 public:
  std::int32_t score = 0;
};

class SLocalEndInfoParam : public SCommonParam {
 public:
  std::int32_t myScore = 0;
  std::int32_t oppositeScore = 0;
  bool concedeStatus = false;
  bool normalStatus = false;
  std::optional<std::string> roomNo;
};

/// The settlement of a robot battle, which the battle driver copies into the
/// battle-over result. "coins" is this battle's reward; "reawrdRate" the cup multiplier.
class SLocalEndInfoResult : public SBaseResult {
 public:
  std::int16_t star = 0;
  std::optional<std::string> ladderReward;
  std::int32_t maxCup = 0;
  std::int16_t modeType = 0;
  std::int16_t userFire = 0;
  std::int32_t cardId = 0;
  bool isHighScore = false;
  std::int32_t cup = 0;
  bool win = false;
  std::uint8_t settleType = 0;
  std::int16_t rewardCup = 0;
  std::int64_t beginTime = 0;
  std::int64_t endTime = 0;
  std::int32_t coins = 0;
  std::int32_t currentRecoverCup = 0;
  std::int32_t fireCount = 0;
  std::int64_t fireTime = 0;
  std::int32_t modelType = 0;
  bool protectStatus = false;
  std::int32_t reawrdRate = 0;
  std::int32_t result = 0;
  std::int32_t rewardCoins = 0;
  std::int32_t round = 0;
  std::int32_t side = 0;
  engine::Map<std::string, engine::Ref<UserSettleSummary>> userSummaries;  ///< by uid
  std::int32_t totalCoins = 0;
  std::int32_t totalCup = 0;
  std::vector<engine::Ref<WBattleTokenResult>> medalInfos;
  std::vector<engine::Ref<ActivityInfoListV2>> activityList;
};

/// A robot's battle data; -1 is an unset type or activity.
class SRobotDataParam : public SCommonParam {
 public:
  std::int32_t type = -1;
  std::int32_t aid = -1;
  std::int32_t multiple = 1;
  std::int32_t cardId = 0;
};

/// The reward of a tournament place; -1 is an unset type or activity.
class STournamentRewardParam : public SCommonParam {
 public:
  std::int32_t type = -1;
  std::int32_t aid = -1;
  std::int32_t multiple = 1;
  std::int32_t rank = 0;
};

/// Settles the first run's training battles, played through or skipped.
class SFinishTutorialParam : public SCommonParam {
 public:
  std::int32_t score = 0;
  std::int32_t star = 0;
  std::int32_t level = 0;  ///< the tutorial level reached
  std::string beginTime;   ///< milliseconds since 1970, in decimal text
  std::string endTime;
  std::string version;  ///< the app version's major and minor parts
  bool isSkipGuide = false;
};

/// The first run's settlement: the player's cups and coins after it, and what it gave.
class SFinishTutorialResult : public SBaseResult {
 public:
  std::int32_t rewardCup = 0;
  std::int32_t rewardCoin = 0;
  std::int32_t cup = 0;
  std::int32_t coin = 0;
  std::int32_t maxCup = 0;
  std::string rewardList;
};

}  // namespace Pelorin::Match3::Datas
