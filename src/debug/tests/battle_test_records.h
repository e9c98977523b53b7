// The records test battles and their scripts share: a battle's state as a test reads
// it, one scored swap, and the order that puts the best swap first.
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "board/board_types.h"
#include "engine/core/list.h"
#include "engine/core/object.h"

namespace Pelorin::Test {

/// One swap and what it scores.
class TestCombo : public engine::Object {
 public:
  glm::vec2 From{0.0f};
  glm::vec2 To{0.0f};
  Match3::Types::ComboType ComboType{};
  std::int32_t Score = 0;
};

/// Both sides' state in a test battle.
class TestData : public engine::Object {
 public:
  std::string UserId;
  std::string OtherId;
  std::int32_t UserScore = 0;
  std::int32_t OtherScore = 0;
  std::int32_t UserStep = 0;
  std::int32_t OtherStep = 0;
  std::int32_t Round = 0;
  std::int32_t Side = 0;
  std::string Leader;
  bool IsUserRound = false;
  bool CanMove = false;
  engine::List<engine::Ref<TestCombo>> TestCombos = engine::List<engine::Ref<TestCombo>>::New();
};

/// Orders swaps by score, highest first.
class TestComboScoreComparer : public engine::Object {
 public:
  /// 1 when `left` scores less, -1 when more, 0 for equal scores.
  std::int32_t Compare(const engine::Ref<TestCombo>& left, const engine::Ref<TestCombo>& right) const;
};

}  // namespace Pelorin::Test
