// The board soak: random boards drawn as text pictures, each checked against
// brute-force finders that know nothing of the rules service's algorithms. The
// match check must agree with the brute-force matches; the pair scan and the pattern
// scan must list exactly the swaps that make a match, apart from the differences
// their own rules allow (the pattern scan also swaps into holes, the pair scan may
// list a swap twice), and every listed swap must really make the shape it names.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace Pelorin::Match3::Soak {

using Picture = std::vector<std::string>;

/// What one or more boards gave; `faults` describes each disagreement with its board.
struct Summary {
  int boards = 0;
  int stillBoards = 0;  ///< boards without a standing match, on which the swap scans are compared
  int matches = 0;
  int pairScanSwaps = 0;
  int patternScanSwaps = 0;
  std::vector<std::string> faults;

  void Add(const Summary& other);
};

/// A board of 3 to 9 columns and rows: mostly four colours, some beans and holes.
Picture RandomBoard(std::mt19937& random);

/// Runs every check on one board.
Summary CheckBoard(const Picture& rows);

/// `count` random boards from `seed`.
Summary RunBoards(int count, std::uint32_t seed);

}  // namespace Pelorin::Match3::Soak
