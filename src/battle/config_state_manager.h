// State that outlives the battle scene: the kind of battle being played, the last
// battle's players for the result screens, and how often each perk has been used in
// the current battle, which play modes and special elements ask. One per program run.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/battle_records.h"
#include "core/match3_util.h"
#include "core/singleton.h"
#include "engine/core/list.h"

namespace Pelorin::Match3::Managers {

enum class TransitionStatusType : std::int32_t { None = 0, Language = 1, FacebookBinding = 2, ReLogin = 3 };

enum class BattleType : std::int32_t {
  None = -1,
  NormalMode = 0,
  SpecialMode = 1,
  TimeLimitedRankMode = 2,
  FriendBattleMode = 3,
  WinStreakMode = 4,
  TournamentMode = 5,
  MonthlyCardWinStreakMode = 6,
  SoloMode = 7,
};

enum class BattleResultType : std::int32_t { None = 0, Win = 1, Lose = 2 };

class ConfigStateManager : public Pelorin::Tools::Singleton<ConfigStateManager> {
 public:
  /// Kept for the scripts.
  Managers::TransitionStatusType TransitionStatusType = Managers::TransitionStatusType::None;
  /// Set by the scripts before a battle; the driver, the session and the modes read it.
  Managers::BattleType BattleType = Managers::BattleType::None;
  /// Kept for the scripts.
  Managers::BattleResultType BattleResultType = Managers::BattleResultType::None;
  /// The last battle's players, as the result screens show them.
  engine::Ref<Datas::PlayerData> User = engine::MakeRef<Datas::PlayerData>();
  engine::Ref<Datas::PlayerData> Other = engine::MakeRef<Datas::PlayerData>();
  /// Uses of each perk in the current battle; keys stay once used.
  engine::Map<Datas::PerksType, std::int32_t> PerksUseCounter =
      engine::Map<Datas::PerksType, std::int32_t>::New();
  /// Scratch keys of `FinishPerks`.
  std::vector<Datas::PerksType> perksCachekeys;

  void UsePerks(Datas::PerksType perksType);
  /// Every count back to 0, keeping the keys.
  void FinishPerks();
  bool IsPerksUsing(Datas::PerksType perksType);
  /// Whether any perk is in use.
  bool IsPerksUsing();
  /// Copies both players for the result screens. A copy's score lives in the battle's
  /// running values under its user id, so the id is copied before the score: with the
  /// id still empty the score would land on the opponent's values.
  void RecordPlayersResult(const engine::Ref<Datas::PlayerData>& user,
                           const engine::Ref<Datas::PlayerData>& other);
};

}  // namespace Pelorin::Match3::Managers
