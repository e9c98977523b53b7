// What a swap scan of the detection utility found, as text the tests compare: each
// record's combo type, the cell that moves, the cell it moves into and the cells of
// the combo, every cell written "x,y".
#pragma once

#include <string>
#include <vector>

#include "board/detect_util.h"
#include "board_picture.h"

namespace Pelorin::Match3::Testing {

inline std::string Pos(const engine::Ref<Views::CellView>& c) {
  return std::to_string(c->X) + "," + std::to_string(c->Y);
}

struct Found {
  Types::ComboType type;
  std::string mover, slot;
  std::vector<std::string> cells;
};

/// Which of the utility's swap scans runs, and with which set-up flag.
enum class SwapScan {
  Pairs,     ///< DetectPossibleSwapsWithGrid, set up for the pair scan
  Patterns,  ///< DetectAllAvailableSwaps, set up for the pattern scan
};

/// Sets the utility up on `board`, runs one scan and lets the board go again.
inline std::vector<Found> ScanSwaps(SwapScan scan, const engine::Ref<Presenters::GridPresenter>& board) {
  using Utilities::DetectUtil;
  DetectUtil::Init(board, scan == SwapScan::Patterns);
  DetectUtil::InitFromGrid();
  const auto combos = scan == SwapScan::Patterns ? DetectUtil::DetectAllAvailableSwaps()
                                                 : DetectUtil::DetectPossibleSwapsWithGrid();
  std::vector<Found> out;
  for (const auto& combo : combos) {
    Found f{combo->ComboType, Pos(combo->MovedCell), Pos(combo->NativeCell), {}};
    for (const auto& cell : combo->ComboCells) f.cells.push_back(Pos(cell));
    out.push_back(f);
  }
  DetectUtil::Release();
  return out;
}

/// The records of one swap, whichever of its cells moves.
inline std::vector<Found> OfSwap(const std::vector<Found>& all, const std::string& a, const std::string& b) {
  std::vector<Found> out;
  for (const auto& f : all)
    if ((f.mover == a && f.slot == b) || (f.mover == b && f.slot == a)) out.push_back(f);
  return out;
}

}  // namespace Pelorin::Match3::Testing
