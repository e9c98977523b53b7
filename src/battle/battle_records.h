// The shared records of the one battle that runs at a time: the start record as the
// battle link or the robot battle delivers it, the turn record, both players and
// their running score and energy, all held by the static `BattleInfo`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

/// A perk of a player's loadout in the start record.
class WPerksItem : public engine::Object {
 public:
  std::int16_t itemId = 0;
  bool unlock = false;
};

/// The battle's start record, whichever path brought it.
class WInitBattleInfoResult : public engine::Object {
 public:
  std::int16_t time = 0;  ///< seconds of one turn
  std::int16_t rounds = 0;
  std::int16_t step = 0;      ///< moves per turn
  std::int16_t colorNum = 0;  ///< item colours on the board
  std::string leader;         ///< user id of the player who moves first
  std::int32_t random = 0;    ///< the battle's random seed
  std::string elementDesc;    ///< JSON of the special board element
  std::int64_t systemTime = 0;
  std::string robot;
  std::string roomNo;
  std::string uid;  ///< the opponent's user id
  std::string nickName;
  std::string icon;
  std::string countryCode;
  std::int32_t cup = 0;
  std::int32_t cardId = 0;
  std::int16_t charge = 0;
  std::vector<engine::Ref<WPerksItem>> itemArray;
  std::int32_t selfCardId = 0;
  std::int16_t selfCharge = 0;
  std::vector<engine::Ref<WPerksItem>> selfItemArray;
  std::vector<std::int16_t> modeArray;  ///< play mode ids
  std::int32_t maxCup = 0;
  std::uint8_t robotLevel = 0;
  std::uint8_t ResultPrediction = 0;
  std::string modeDesc;  ///< JSON list of the play modes
  std::int32_t skinId = 0;
  std::int32_t selfSkinId = 0;
  bool protectStatus = false;
  bool selfProtectStatus = false;
  std::string avatar;
  std::string avatarFrame;
  std::int32_t selfMonthlyCardLevel = 0;
  std::int32_t monthlyCardLevel = 0;
};

/// Whose turn it is; made from the start record, advanced by the scripts.
class BattleGenInfo : public engine::Object {
 public:
  bool IsFirst = false;    ///< the own user is the leader
  std::string Possession;  ///< user id of the leader
  std::int16_t Round = 1;
  std::uint8_t Side = 1;   ///< 1 for the first turn of a round, 2 for the second
  std::string SidePlayer;  ///< user id of the player to move
};

/// One side's running score and energy.
class PlayerSavedData : public engine::Object {
 public:
  std::int32_t Score = 0;
  std::int32_t Energy = 0;
};

/// One side of the battle. Score and energy are not held here but in `BattleInfo`,
/// so two records with the same user id share them.
class PlayerData : public engine::Object {
 public:
  std::string UserId;
  std::int32_t Step = 0;       ///< moves left in the player's turn
  std::int32_t MaxEnergy = 0;  ///< the energy at which the hero card can be fired
  /// The player's own score multiplier; below 1 means none.
  std::int32_t ScoreMultiple = 1;
  /// The hero and its skin (0: the hero's own look), as the battle load reads them.
  std::int32_t CardId = 0;
  std::int32_t SkinId = 0;
  std::int32_t Perks1Id = 0;
  bool IsPerks1Unlocked = false;
  std::int32_t Perks2Id = 0;
  bool IsPerks2Unlocked = false;

  std::int32_t GetScore() const;
  void SetScore(std::int32_t value);
  std::int32_t GetEnergy() const;
  void SetEnergy(std::int32_t value);
};

/// The running battle's records; empty before a battle and after `Reset`.
class BattleInfo {
 public:
  BattleInfo() = delete;

  static inline engine::Ref<WInitBattleInfoResult> InitInfo;
  static inline engine::Ref<BattleGenInfo> GenInfo;
  static inline engine::Ref<PlayerData> UserInfo;
  static inline engine::Ref<PlayerData> OpInfo;
  static inline engine::Ref<PlayerSavedData> UserSavedInfo;
  static inline engine::Ref<PlayerSavedData> OpSavedInfo;
  static inline bool IsInBattle = false;

  /// Forgets the start, turn and player records; the running values stay.
  static void Reset();
  /// The own side's values for the own user id, the opponent's for any other id (and
  /// for every id while there is no own record); made empty when missing.
  static engine::Ref<PlayerSavedData> GetSavedInfo(const std::string& userId);
};

}  // namespace Pelorin::Match3::Datas
