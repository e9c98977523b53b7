// The shared records of the one battle that runs at a time: the start record as the
// battle link or the robot battle delivers it, the turn record, both players and
// their running score and energy, all held by the static `BattleInfo`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/link/battle_link_records.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace Pelorin::Match3::Datas {

/// A perk of a player's loadout in the start record.
class WPerksItem : public engine::Object {
 public:
  std::int16_t itemId = 0;
  bool unlock = false;
};

/// The battle's start record, whichever path brought it.
class WInitBattleInfoResult : public WInfoResult {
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
  std::int32_t Round = 0;  ///< the player's round counter, kept by the scripts
  std::int32_t Step = 0;   ///< moves left in the player's turn
  std::int32_t Perks1Id = 0;
  bool IsPerks1Unlocked = false;
  std::int32_t Perks2Id = 0;
  bool IsPerks2Unlocked = false;
  /// The hero; 0 or less: none (the opponent's is then not created).
  std::int32_t CardId = 0;
  std::int32_t MaxEnergy = 0;  ///< the energy at which the hero card can be fired
  std::string NickName;
  engine::Ref<engine::Sprite> Icon;
  engine::Ref<engine::Sprite> Flag;
  std::string CountryCode;
  std::int32_t Cup = 0;
  bool IsWin = false;       ///< the side won; the result screens read it
  std::int32_t SkinId = 0;  ///< the hero's skin (0: the hero's own look)
  bool ProtectStatus = false;
  /// Set by the scripts; the disconnect watch reads the opponent's.
  bool IsOffline = false;
  /// The player's own score multiplier; below 1 means none.
  std::int32_t ScoreMultiple = 1;
  std::int32_t MonthlyCardLevel = 0;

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
  /// The battle-over result; null until the battle ends.
  static inline engine::Ref<WBattleOverResult> EndInfo;
  static inline bool IsInBattle = false;

  /// The colours the board deals: the start record's `colorNum`, kept within 2 (below,
  /// the draws that avoid a repeat could never end) and 6 (the colours there is art
  /// for). Both clients hold one start record and keep it alike. 6 without a record.
  static std::int32_t ColorNum();
  /// Forgets the start, turn and player records; the running values stay.
  static void Reset();
  /// The own side's values for the own user id, the opponent's for any other id (and
  /// for every id while there is no own record); made empty when missing.
  static engine::Ref<PlayerSavedData> GetSavedInfo(const std::string& userId);
};

/// Gates a network battle's switch to the next round: the own side is done, the
/// server confirmed, the round-end animation finished. The scripts set the flags.
class RoundReady : public engine::Object {
 public:
  bool IsUserReady = false;
  bool IsServerReady = false;
  bool IsAnimReady = false;
  void Reset();
};

/// The end-of-battle counterpart of `RoundReady`: the server's battle-over arrived,
/// the end animation finished.
class BattleEnd : public engine::Object {
 public:
  bool IsServerReady = false;
  bool IsAnimReady = false;
  void Reset();
};

/// The timing of one round-switch request; times in milliseconds of `Time::NowMs`.
class RoundDateTime : public engine::Object {
 public:
  std::int32_t Round = 0;
  std::int32_t Turn = 0;  ///< the turn record's `Side`
  std::int64_t SendDt = 0;
  std::int64_t RecDt = 0;
};

/// One player's score in a robot battle's settlement answer.
class UserSettleSummary : public engine::Object {
 public:
  std::int32_t score = 0;
};

/// Kept for the scripts.
class OnFireType : public engine::Object {
 public:
  bool countOnfire = false;
  bool timeOnfire = false;
  bool PlayOnfire = false;
};

// Kept for the scripts, which extend them.
class MatchStates : public engine::Object {};
class MatchTypes : public engine::Object {};
class GameDatas : public engine::Object {};
class NetDatas : public engine::Object {};

}  // namespace Pelorin::Match3::Datas
