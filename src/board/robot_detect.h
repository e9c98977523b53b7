// The robot's move in a battle against the robot: every possible swap gets a score
// from fixed weights (where it lies, its colour, covers and specials among its cells,
// its shape, and what the running play modes add), the list is sorted by score, and
// the robot's level picks a band of that list by chance. The level pick and the
// fallback move use the engine's random source; only the sort's ties draw from the
// battle generator, as on the other client.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "board/swap_records.h"
#include "board_view/cell_view.h"
#include "config/datas/meta_config_rows.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"

namespace Pelorin::Match3::Services {
class NetService;
}
namespace Pelorin::Match3::Controllers {
class Match3Controller;
}

namespace Pelorin::Match3::Utilities {

class RobotDetect : public engine::Object {
 public:
  using Swaps = engine::List<engine::Ref<Datas::Combo>>;
  using Cells = engine::List<engine::Ref<Views::CellView>>;
  using CellRef = engine::Ref<Views::CellView>;

  RobotDetect(const engine::Ref<Services::NetService>& netService,
              const engine::Ref<Controllers::Match3Controller>& match3Controller);

  /// 0: the robot makes no move; 1 to N: row N of the robot level table.
  std::int32_t RobotLevel = 0;

  /// The robot's swap, or none. When detection fails the answer is a random cell and a
  /// random neighbour of it, with the out values untouched.
  engine::Ref<Datas::Combo> DetectSwap(CellRef& native, CellRef& moved, std::int32_t& comboCount);
  /// Every possible swap, scored and sorted best last; absent when detection failed.
  Swaps DetectScoredCombos();
  /// Scores every swap and sorts the list in place, ascending by score.
  Swaps CalScore(Swaps combos);
  /// An index into a sorted list of `count` swaps, by the robot's level.
  std::int32_t GetComboIndex(std::int32_t count);
  /// A band of the level row by a draw of 1 to 100 over the bands' chances; `index`
  /// counts from 1, or is 0 when the chances never reach the draw (the last band).
  engine::Ref<Datas::AIAreaRatio> GetRandomArea(const engine::Ref<Datas::AILevelConfig>& config,
                                                std::int32_t& random, std::int32_t& index);
  /// A random index between the band's edges of 0..`highestIndex`.
  std::int32_t GetComboResult(std::int32_t highestIndex, float minRate, float maxRate);

  std::int32_t GetPosScore(const engine::Ref<Datas::Combo>& combo);
  std::int32_t GetChainScore(const engine::Ref<Datas::Combo>& combo);
  std::int32_t GetColorScore(const engine::Ref<Datas::Combo>& combo);
  std::int32_t GetPerksScore(const engine::Ref<Datas::Combo>& combo);
  std::int32_t GetSkillScore(const engine::Ref<Datas::Combo>& combo);
  std::int32_t GetSpecialMatchScore(const engine::Ref<Datas::Combo>& combo);
  std::int32_t GetSpecialMatchPosScore(const engine::Ref<Datas::Combo>& combo);
  std::int32_t GetSingleSpecialScore(const engine::Ref<Datas::Combo>& combo);
  /// The sum of the running play modes' score hooks for the swap.
  std::int32_t GetModeScore(const engine::Ref<Datas::Combo>& combo);
  /// (cell score, item score) of the swap's cells, counted with the mover in the slot's place.
  ZIN_HIDDEN std::pair<std::int32_t, std::int32_t> GetCellItemScore(const engine::Ref<Datas::Combo>& combo);
  /// The colour a swap's cells match in.
  Types::ColorType GetColor(const Cells& cells);
  std::int32_t GetCellScore(const CellRef& cell);
  std::int32_t GetItemScore(Types::ComboType comboType, const engine::Ref<Views::ItemView>& item);
  /// The debug line of a scored swap, with its nine terms.
  void LogCombo(const engine::Ref<Datas::Combo>& combo, const std::vector<std::int32_t>& scores);

  /// Swaps the items of each swap's two cells on the real board (references only).
  Swaps ExchangeItems(Swaps combos);
  /// The first three entries of the sorted list that climb one column a row at a time;
  /// the first three entries when there are none (logged as an error).
  void GetVerticalCells(const Cells& sortedCells, Cells& result);
  std::int32_t GetPosHScore(const CellRef& cell);

  // Weights.
  static constexpr std::int32_t _posXAdditionScore = 1;
  static constexpr std::int32_t _posYScore = 4;
  static constexpr std::int32_t _blueScore = 40;
  static constexpr std::int32_t _redScore = 20;
  static constexpr std::int32_t _specialScore = 50;
  static constexpr std::int32_t _line4Score = 200;
  static constexpr std::int32_t _bomb5Score = 213;
  static constexpr std::int32_t _line5Score = 220;
  static constexpr std::int32_t _specialSingleScore = 72;
  static constexpr std::int32_t _unusualCrown = 5;
  static constexpr std::int32_t _unusualMonster = 20;
  static constexpr std::int32_t _unusualCrystal = 5;
  static constexpr std::int32_t _unusualArrow = 7;
  static constexpr std::int32_t _unusualDouble = 5;
  static constexpr std::int32_t _unusualRainbow = 20;
  static constexpr std::int32_t _unusualBullseye = 5;
  static constexpr std::int32_t _unusualTreasure = 213;
  static constexpr std::int32_t _unusualBean = 40;

 private:
  engine::Ref<Services::NetService> _netService;
  engine::Ref<Controllers::Match3Controller> _match3Controller;
  bool _isTutorial1 = false;

  engine::Ref<Datas::Combo> RandomSwap() const;
  int BoardHeight() const;
};

}  // namespace Pelorin::Match3::Utilities
