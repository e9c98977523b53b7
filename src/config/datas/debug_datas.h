// The settings of a debug battle: both sides' heroes, skins, perks and energy caps,
// the robot's seed and level, the special element, play modes, round length, steps,
// colours, rounds and who starts. No compiled code reads them; the scripts can.
#pragma once

#include <cstdint>

#include "board/board_types.h"
#include "engine/core/list.h"
#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

class DebugDatas : public engine::Object {
 public:
  bool IsDebug = false;
  bool IsJumpOpenAnim = true;
  bool IsDebugButtonsOn = false;
  std::int32_t UserCardId = 101;
  std::int32_t UserSkinId = 0;
  std::int32_t UserPerks1Id = 201;
  std::int32_t UserPerks2Id = 202;
  std::int32_t UserMaxEnergy = -1;  // -1: the hero's own cap
  std::uint32_t AISeed = 10628;
  std::int32_t AICardId = 101;
  std::int32_t AISkinId = 0;
  std::int32_t AIPerks1Id = 201;
  std::int32_t AIPerks2Id = 202;
  std::int32_t AIMaxEnergy = -1;
  std::int32_t AILevel = 1;
  Types::UnusualType Unusual = Types::UnusualType::None;
  engine::List<Types::ModeType> Modes = engine::List<Types::ModeType>::New();
  std::int16_t RoundDuration = -1;  // seconds; -1: the battle's own
  std::int16_t Step = 2;
  std::int16_t MaxColorCount = 6;
  std::int16_t MaxBattleRound = 1;
  bool IsFirst = true;
};

}  // namespace Pelorin::Match3::Datas
