// The special elements that lay cell covers on free cells at every round tip and
// when the battle asks for more (double score, rainbow and extra move), the
// bull's-eye that stays on the centre cell, and the monsters that fly in before a
// turn. They place what they show and answer the robot's questions about it; what a
// cover does when hit belongs to its view.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "board/modes/base_unusual_element.h"
#include "board/swap_records.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Tools {

/// Keeps `max` covers on a board without holes and two on a board with holes.
class UnusualDoubleScore : public BaseUnusualElement {
 public:
  std::int32_t _totalCount = 0;

  void Init() override;
  void Release() override;
  void CheckCellCover();
};

class UnusualRainbow : public BaseUnusualElement {
 public:
  std::int32_t _totalCount = 0;

  void Init() override;
  void Release() override;
  void CheckCellCover();
  /// The robot's rating: 20 for each basic special a rainbow on the combo would reach.
  int OnUnusualRainbow(engine::Ref<Datas::Combo> combo);
};

class UnusualExtraMove : public BaseUnusualElement {
 public:
  static constexpr std::int32_t EXTRA_MOVE_SCORE = 600;
  std::int32_t _maxCoverCount = 0;

  void Init() override;
  void Release() override;
  void CheckCellCover();
  /// 600 for a line of three through an extra-move cover, else 0.
  int OnModeExtraMove(engine::Ref<Datas::Combo> combo);
};

class UnusualBullseye : public BaseUnusualElement {
 public:
  engine::Ref<engine::SceneObject> _bullseye;

  void Init() override;
  void Release() override;
  /// Lays the bull's-eye on the centre cell once; a hole there waits for the next tip.
  void CheckCellCover();
  /// The board settled: the bonus grows unless a shuffle perk is in use.
  void OnScoreHigher();
  engine::Ref<Views::CellView> GetCenter();
};

class UnusualMonster : public BaseUnusualElement {
 public:
  std::int32_t _totalCount = 0;
  /// World coordinates the monsters enter from.
  float _posXLeft = 0, _posXRight = 0, _posY = 0;
  std::int32_t _widthHalf = 0;

  void Init() override;
  void Release() override;
  /// Before a turn: monsters replace items of the sixth colour until `max`
  /// stand; the flow goes on when each arrives, or at once when none is needed.
  void OnPreStart();
  void ShowMonster(const engine::Ref<Views::CellView>& cell);

 private:
  static void ContinueFlow();
};

}  // namespace Pelorin::Match3::Tools
