/*
 * Checks the colour arithmetic behind the item presenter's shuffle on plain number grids, with no
 * board or views. The small rules come first (matching, distance, picking a colour, finding a
 * possible move), then the whole deal and the single exchange that are built on such rules. Tests
 * that draw random numbers seed the shared generator first, so their results repeat.
 */
#include <gtest/gtest.h>

#include <map>

#include "board/shuffle_color.h"
#include "board_view/item_presenter.h"
#include "core/random_tool.h"

namespace Pelorin::Match3::Presenters {
namespace {

using Grid = ItemPresenter::ColorGrid;
// AB counts as A and as B in a match but not as C, and N matches nothing, not even another N.
constexpr int N = 0, A = 2, B = 3, C = 4, D = 5, E = 6, AB = 23;  // None, Color1.., Color12

/// Rows of values, top row first, turned into the [x][y] grid the deal works on.
Grid FromRows(const std::vector<std::vector<int>>& rows) {
  // Needs at least one row, and no row longer than the first, which sets the number of columns.
  // {{A, B, C}} becomes three columns of one cell, with C at g[2][0].
  Grid g(rows[0].size(), std::vector<std::int32_t>(rows.size()));
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x) g[x][y] = rows[y][x];
  return g;
}

// Equal counts mean that cells were only rearranged. Empty cells are counted too, under 0.
std::map<int, int> Counts(const Grid& g) {
  std::map<int, int> counts;
  for (const auto& column : g)
    for (int v : column) ++counts[v];
  return counts;
}

bool HasMove(const Grid& g) {
  const int w = static_cast<int>(g.size()), h = static_cast<int>(g[0].size());
  Tools::ShuffleColor reader(g, w, h);
  return ItemPresenter::HasPreMatched(g, w, h, reader);
}

TEST(ItemPresenterColours, MatchAndDistanceRules) {
  struct Case {
    int a, b;
    bool match;
  };
  for (const auto& c : {Case{AB, B, true}, Case{A, AB, true}, Case{N, N, false}, Case{1, 1, true},
                        Case{1, C, false}, Case{C, C, true}, Case{AB, C, false}})
    EXPECT_EQ(ItemPresenter::IsColorMatch(c.a, c.b), c.match) << c.a << " vs " << c.b;
  using P = Datas::IntV2;
  EXPECT_TRUE(ItemPresenter::IsDistanceInside(P(0, 0), P(1, 1), 2));
  EXPECT_FALSE(ItemPresenter::IsDistanceInside(P(0, 0), P(3, 0), 2));
  // The sums are 0 + 3 and 3 + 0, so their difference of 0 is within 2 although the cells lie
  // three apart on both axes. The limit itself is still inside: (1, 1) has the sum 2 and passes,
  // (3, 0) has 3 and fails.
  EXPECT_TRUE(ItemPresenter::IsDistanceInside(P(0, 3), P(3, 0), 2)) << "only the sums are compared";

  std::vector<std::int32_t> exclude;
  ItemPresenter::Add2ExcludeColors(exclude, A);
  ItemPresenter::Add2ExcludeColors(exclude, AB);
  EXPECT_EQ(exclude, (std::vector<std::int32_t>{AB, A, B})) << "twins once each";
}

TEST(ItemPresenterColours, PicksFromTheCountsLeft) {
  auto presenter = engine::MakeRef<ItemPresenter>();
  std::vector<Datas::ColorCount> counts{{C, 5}, {A, 2}};
  // C leads with 5 but is excluded, so A wins with 2. With both excluded, -1 says that no colour
  // is left.
  EXPECT_EQ(presenter->GetMostColor(counts, {C}), A);
  EXPECT_EQ(presenter->GetMostColor(counts, {C, A}), -1);

  Tools::RandomTool::SetSeed(7);
  // The first draw after seed 7 is kept for comparison. Getting the same number after
  // GetRandomColor shows that the call left the generator where it was.
  const auto before = Tools::RandomTool::Range(0, 1000);
  Tools::RandomTool::SetSeed(7);
  std::vector<Datas::ColorCount> empty{{A, 0}, {B, 0}};
  EXPECT_EQ(presenter->GetRandomColor(empty), Types::ColorType::None);
  EXPECT_EQ(Tools::RandomTool::Range(0, 1000), before) << "nothing was drawn";
}

TEST(ItemPresenterColours, TooSmallGridsOfferNoMove) {
  EXPECT_FALSE(HasMove(FromRows({{A}})));
  // Four equal colours still offer no move, as a line of three doesn't fit in two columns or two
  // rows.
  EXPECT_FALSE(HasMove(FromRows({{A, A}, {A, A}})));
  EXPECT_FALSE(HasMove(FromRows({{N, N, N}, {N, N, N}, {N, N, N}})));
  // The A at (2, 1) moves up to (2, 0) and completes the top row. In the next grid the A at (1, 1)
  // moves up between the two others.
  EXPECT_TRUE(HasMove(FromRows({{A, A, B}, {C, D, A}, {E, C, D}}))) << "a pair completed beside its far end";
  EXPECT_TRUE(HasMove(FromRows({{A, B, A}, {C, A, D}}))) << "a gap filled from beside it";
}

TEST(ItemPresenterShuffle, KeepsTheColoursTheirNumbersAndTheEmptyCells) {
  auto presenter = engine::MakeRef<ItemPresenter>();
  Tools::RandomTool::SetSeed(42);
  const Grid start = FromRows({{A, B, C, D, E, A, B},
                               {C, D, E, A, B, C, D},
                               {E, A, N, C, D, E, A},
                               {B, C, D, E, A, B, C},
                               {D, E, A, B, C, D, E},
                               {A, B, C, D, E, A, B},
                               {C, D, E, A, B, C, D}});
  const Grid dealt = presenter->ShuffleDatas(start, 5, 7, 7);
  EXPECT_EQ(Counts(dealt), Counts(start));
  EXPECT_EQ(dealt[2][2], N) << "an empty cell stays in place";
  EXPECT_TRUE(HasMove(dealt));
  EXPECT_NE(dealt, start);

  // The first deal has moved the generator on, so it is seeded again before the repeat.
  Tools::RandomTool::SetSeed(42);
  EXPECT_EQ(presenter->ShuffleDatas(start, 5, 7, 7), dealt) << "the same generator state deals the same grid";
}

// A grid on which no arrangement offers a move used to be dealt again without end.
TEST(ItemPresenterShuffle, GivesUpOnAGridThatCanNeverOfferAMove) {
  auto presenter = engine::MakeRef<ItemPresenter>();
  Tools::RandomTool::SetSeed(3);
  // No arrangement of a 2 x 2 grid can pass the move check, so the call has to return without one
  // and still keep the colours.
  const Grid twoByTwo = FromRows({{A, B}, {C, A}});
  const Grid dealt = presenter->ShuffleDatas(twoByTwo, 3, 2, 2);
  EXPECT_EQ(Counts(dealt), Counts(twoByTwo));
  const Grid empty = FromRows({{N, N}, {N, N}});
  EXPECT_EQ(presenter->ShuffleDatas(empty, 3, 2, 2), empty);
}

// Without a partner the exchange used to write anyway and change the colour numbers.
TEST(ItemPresenterShuffle, AnExchangeWithoutAPartnerLeavesTheGridAlone) {
  auto presenter = engine::MakeRef<ItemPresenter>();
  Grid g = FromRows({{A, A, A}});
  Tools::ShuffleColor reader(g, 3, 1);
  presenter->ExchangeColor(g, Datas::IntV2(2, 0), reader, 3, 1);
  EXPECT_EQ(g, FromRows({{A, A, A}}));

  Grid wide = FromRows({{A, A, A, B, C, D}});
  Tools::ShuffleColor wideReader(wide, 6, 1);
  // The A at x = 0 needs a partner. B at x = 3 won't do, since an A there would make three in a
  // row at 1 to 3. C at x = 4 fits, because an A there stands between B and D.
  presenter->ExchangeColor(wide, Datas::IntV2(0, 0), wideReader, 6, 1);
  EXPECT_EQ(wide, FromRows({{C, A, A, B, A, D}})) << "the first far cell that fits both places";
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters
