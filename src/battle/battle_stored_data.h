// The statistics of one battle for the result screen's analytics: special items
// made and exploded, praise, expressions, extra moves, perks, time-ups and the like,
// per side. It lives in memory with the battle driver that made it; each count asks
// whose turn it is when it counts.
#pragma once

#include <cstdint>

#include "board/board_types.h"
#include "config/battle_resource_loader.h"
#include "core/date_time.h"
#include "engine/core/list.h"
#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

class BattleStoredData : public engine::Object {
 public:
  using ExplodeDict = engine::Map<Types::ItemType, std::int32_t>;
  using CreateDict = engine::Map<Types::MatchType, std::int32_t>;
  using EvaluateDict = engine::Map<Types::FXType, std::int32_t>;
  using ExpressionDict = engine::Map<std::int32_t, std::int32_t>;
  using ColorDict = engine::Map<Types::ColorType, std::int32_t>;

  BattleStoredData();

  /// Hero skills fired by each side (the scripts count them).
  std::int32_t UserSkillCount = 0;
  std::int32_t OtherSkillCount = 0;
  /// Energy gains during each side's turn.
  std::int32_t UserEnergyCount = 0;
  std::int32_t OtherEnergyCount = 0;
  // Each map is made on its first count.
  CreateDict UserSpecialCreateDict;
  CreateDict OtherSpecialCreateDict;
  ExplodeDict UserSpecialExplodeDict;
  ExplodeDict OtherSpecialExplodeDict;
  EvaluateDict UserEvaluateDict;
  EvaluateDict OtherEvaluateDict;
  ExpressionDict UserExpressionDict;
  ColorDict ColorIndependentlyDict;
  ExplodeDict SpecialIndependentlyDict;
  std::int32_t UserAvailableMove = 0;
  std::int32_t OtherAvailableMove = 0;
  /// Extra-move chances of each side (the scripts).
  std::int32_t UserTotalExtraCount = 0;
  std::int32_t OtherTotalExtraCount = 0;
  /// Extra moves each side gained.
  std::int32_t UserExtraMove = 0;
  std::int32_t OpExtraMove = 0;
  bool IsUserPerks1Used = false;
  bool IsUserPerks2Used = false;
  bool IsOtherPerks1Used = false;
  bool IsOtherPerks2Used = false;
  /// Own turns that ran out of time while moves were left.
  std::int32_t TimeupCount = 0;
  /// Hero swaps that matched nothing.
  std::int32_t MissCount = 0;
  Pelorin::Tools::DateTime BattleStartTime;

  void AddSpecialCreate(Types::MatchType matchType);
  /// Counts an exploded special for the side whose turn it is; a combined special
  /// counts both of its parts, other kinds nothing.
  void AddSpecialExplode(Types::ItemType itemType);
  void AddEvaluate(Types::FXType fxType);
  /// Counts on either side's turn.
  void AddUserExpression(std::int32_t expId);
  /// Own turns only; the second player's first two colours count swapped, so both
  /// devices count a colour under the same side's name.
  void AddColorIndependentlyCount(Types::ColorType colorType);
  /// Own turns only; the type as given.
  void AddSpecialIndependentlyCount(Types::ItemType itemType);
  void AddAvailableMove();
};

}  // namespace Pelorin::Match3::Datas
