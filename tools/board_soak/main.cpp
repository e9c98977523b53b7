// Checks the board rules on many random boards: the match check against a
// brute-force finder, and both swap scans against every swap that makes a match.
//   soak [--boards N] [--seed S]
// Prints a summary and the first disagreements; exits 1 when there is one.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "board_soak.h"

namespace {

bool ReadNumber(std::string_view text, long long& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

int Usage() {
  std::fprintf(stderr, "usage: soak [--boards N] [--seed S]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long long boards = 100000, seed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    long long* target = arg == "--boards" ? &boards : arg == "--seed" ? &seed : nullptr;
    if (!target || i + 1 >= argc || !ReadNumber(argv[++i], *target) || *target > 0xFFFFFFFFLL) return Usage();
  }
  const auto summary =
      Pelorin::Match3::Soak::RunBoards(static_cast<int>(boards), static_cast<std::uint32_t>(seed));
  std::printf(
      "boards %d, still %d, matches %d, pair-scan swaps %d, pattern-scan swaps %d, disagreements %zu\n",
      summary.boards, summary.stillBoards, summary.matches, summary.pairScanSwaps, summary.patternScanSwaps,
      summary.faults.size());
  for (std::size_t i = 0; i < summary.faults.size() && i < 20; ++i)
    std::printf("  %s\n", summary.faults[i].c_str());
  return summary.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
