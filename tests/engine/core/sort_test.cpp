/*
 * Checks the engine's stable sort, above all with comparers that break the rules of ordering. It
 * accepts both bool "less" and three-way int comparers. Whatever a comparer answers, no element
 * may be lost or doubled, and the same answers must give the same order.
 */
#include "engine/core/sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

std::vector<int> Shuffled(int n, unsigned seed) {
  std::vector<int> v(static_cast<std::size_t>(n));
  // Only 17 distinct values, so longer inputs hold many equal elements; the seed makes each run
  // repeat.
  for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = i % 17;
  std::mt19937 rng(seed);
  std::shuffle(v.begin(), v.end(), rng);
  return v;
}

bool SamePermutation(std::vector<int> a, std::vector<int> b) {
  std::ranges::sort(a);  // plain ints with a sound comparer: fine for the check
  std::ranges::sort(b);
  return a == b;
}

TEST(Sort, OrdersAndIsStable) {
  std::vector<std::pair<int, std::string>> v{{2, "a"}, {1, "b"}, {2, "c"}, {0, "d"}, {1, "e"}};
  Sort(v, [](const auto& x, const auto& y) { return x.first < y.first; });
  std::string order;
  for (auto& [k, s] : v) order += s;
  // Key 0 gives d, key 1 gives b then e, key 2 gives a then c: equal keys keep their input order.
  EXPECT_EQ(order, "dbeac");

  std::vector<int> w = Shuffled(200, 1);
  Sort(w, [](int a, int b) { return b - a; });  // three-way, descending
  EXPECT_TRUE(std::is_sorted(w.rbegin(), w.rend()));
}

// Comparers that std::sort may crash on; ours must give a permutation, every time the same.
TEST(Sort, AnyComparerGivesTheSamePermutationForTheSameAnswers) {
  for (int n : {0, 1, 2, 3, 17, 64, 1000}) {
    const auto input = Shuffled(n, static_cast<unsigned>(n));
    auto alwaysLess = input;
    Sort(alwaysLess, [](int, int) { return true; });
    EXPECT_TRUE(SamePermutation(alwaysLess, input)) << n;
    auto neverEqual = input;
    // Contradicts itself on equal values, each claiming to come first, yet the result must still
    // be sorted.
    Sort(neverEqual, [](int a, int b) { return a <= b ? -1 : 1; });
    EXPECT_TRUE(SamePermutation(neverEqual, input)) << n;
    EXPECT_TRUE(std::is_sorted(neverEqual.begin(), neverEqual.end())) << n;

    auto randomOnce = input, randomAgain = input;
    // Equal seeds give both sorts the same sequence of answers.
    std::mt19937 a(7), b(7);
    Sort(randomOnce, [&](int, int) { return a() % 2 == 0; });
    Sort(randomAgain, [&](int, int) { return b() % 2 == 0; });
    EXPECT_TRUE(SamePermutation(randomOnce, input)) << n;
    EXPECT_EQ(randomOnce, randomAgain) << n;
  }
}

TEST(Sort, AThrowingComparerLeavesTheRangeWhole) {
  const auto input = Shuffled(50, 3);
  auto v = input;
  int calls = 0;
  EXPECT_THROW(Sort(v,
                    [&](int a, int b) {
                      // Sorting 50 elements takes at least 49 comparisons, so the 20th call falls
                      // in mid-sort.
                      if (++calls == 20) throw std::runtime_error("comparer failed");
                      return a < b;
                    }),
               std::runtime_error);
  // The range keeps its original order, not merely its elements.
  EXPECT_EQ(v, input);
}

}  // namespace
}  // namespace engine
