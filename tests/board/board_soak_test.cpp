#include <gtest/gtest.h>

#include "board_soak.h"

namespace Pelorin::Match3::Soak {
namespace {

std::string Faults(const Summary& s) {
  std::string out;
  for (const auto& f : s.faults) out += f + "\n";
  return out;
}

TEST(BoardSoak, RulesAgreeWithBruteForceOnRandomBoards) {
  const auto summary = RunBoards(400, 28);
  EXPECT_TRUE(summary.faults.empty()) << Faults(summary);
  EXPECT_GT(summary.stillBoards, 50) << "enough boards reach the swap comparison";
  EXPECT_GT(summary.patternScanSwaps, summary.stillBoards);
}

TEST(BoardSoak, OneKnownSwapAndAStandingMatch) {
  // Each scan lists the one swap of this board; a standing match leaves the scans out.
  const auto quiet = CheckBoard({"aaba", "cdec"});
  EXPECT_TRUE(quiet.faults.empty()) << Faults(quiet);
  EXPECT_EQ(quiet.stillBoards, 1);
  EXPECT_EQ(quiet.pairScanSwaps, 1);
  EXPECT_EQ(quiet.patternScanSwaps, 1);
  EXPECT_EQ(CheckBoard({"aaab", "cdec"}).stillBoards, 0);
}

}  // namespace
}  // namespace Pelorin::Match3::Soak
