// What the result stage reports when a battle ends: the "battle_end" analytics record
// of both players' play, rewards and timing, and the first-day milestone events. A
// record is an ordered map of keys to JSON texts (numbers, booleans, quoted texts and
// objects), filled in a fixed order; the milestone tables map counts to event numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board/board_types.h"
#include "engine/core/list.h"

namespace Pelorin::Match3::Views {

class BattleEndLog {
 public:
  BattleEndLog() = delete;
  using Record = engine::Map<std::string, std::string>;

  /// The analytics channel and event of the record.
  static constexpr std::int32_t kAdjust = 2;
  static constexpr std::int32_t kBattleEndEvent = 99;
  /// The last logged cup mark before any is stored, and the mark past which none is logged.
  static constexpr std::int32_t kFirstCupMark = 60;
  static constexpr std::int32_t kLastCupMark = 300;

  /// The record of the battle that ends now, read from the battle's records and session.
  static Record BattleEnd();
  /// The first-day events: battles played, hero skills used and cup marks reached.
  static void Day1User();

  /// Specials made (the shaped matches) and exploded (the kinds that count); 0 for an absent map.
  static std::int32_t GetSpecialCreateNum(const engine::Map<Types::MatchType, std::int32_t>& counts);
  static std::int32_t GetSpecialCreateNum(const engine::Map<Types::ItemType, std::int32_t>& counts);

  /// The event of the n-th stored battle (n counts those before this one), of s skill
  /// uses in this battle, and of cup mark k; none where the tables have none.
  static std::optional<std::int32_t> PlayedGamesEvent(std::int32_t n);
  static std::optional<std::int32_t> SkillUseEvent(std::int32_t s);
  static std::optional<std::int32_t> CupStepEvent(std::int32_t k);
};

}  // namespace Pelorin::Match3::Views
