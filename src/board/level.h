// A level of several steps. The battle board reads only `BattleLevel`; this form
// is kept for level files that carry a move limit and a list of steps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/battle_level.h"

enum class LevelMode : std::int32_t { Moves = 0 };

struct Level {
  std::string Version;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  LevelMode Mode = LevelMode::Moves;
  std::int32_t Limit = 0;
  std::vector<Pelorin::Match3::Datas::Step> Steps;
};
