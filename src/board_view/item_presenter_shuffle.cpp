// Re-dealing a grid of colour values: the same colours in the same numbers, dealt at
// random, steered away from threes, the remaining threes repaired once, and dealt again
// until the grid offers a move. Both clients run it on the same grid with the battle's
// generator in the same state, so the order of every draw below is part of the game.
#include <algorithm>

#include "board/detect_util.h"
#include "board/shuffle_color.h"
#include "board_view/item_presenter.h"
#include "core/pl_debug.h"
#include "core/random_tool.h"
#include "engine/core/sort.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Presenters {

namespace {

constexpr std::int32_t kNone = static_cast<std::int32_t>(Types::ColorType::None);
constexpr std::int32_t kColor1 = static_cast<std::int32_t>(Types::ColorType::Color1);
constexpr std::int32_t kColor2 = static_cast<std::int32_t>(Types::ColorType::Color2);
// The one value that matches other values than itself: it pairs with Color1 and with Color2, which
// do not pair with each other. Every rule below that treats colours as equal has to allow for
// this.
constexpr std::int32_t kColor12 = static_cast<std::int32_t>(Types::ColorType::Color12);

bool IsBeanHalf(std::int32_t c) { return c == kColor1 || c == kColor2; }

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Keeps exclusion lists free of duplicates, since the same colour is often barred by several
// neighbouring pairs.
void AddOnce(std::vector<std::int32_t>& list, std::int32_t value) {
  if (!Contains(list, value)) list.push_back(value);
}

/// The value at (x, y) through the reader; false outside its size.
bool Read(Tools::ShuffleColor& reader, int x, int y, std::int32_t& value) {
  bool inside = false;
  value = reader.GetColorData(x, y, inside);
  return inside;
}

}  // namespace

// Matching is symmetric but not transitive: 1 matches 12 and 12 matches 2, yet 1 does not match 2.
// Testing a three therefore takes more than comparing neighbours. None matches nothing, not even
// another None, so holes never form a three.
bool ItemPresenter::IsColorMatch(std::int32_t color1, std::int32_t color2) {
  PATCHABLE_STATIC(ItemPresenter, IsColorMatch, color1, color2);
  if (color1 == kNone || color2 == kNone) return false;
  if (color1 == color2) return true;
  return (color1 == kColor12 && IsBeanHalf(color2)) || (color2 == kColor12 && IsBeanHalf(color1));
}

bool ItemPresenter::IsDistanceInside(Datas::IntV2 sourcePoint, Datas::IntV2 targetPoint,
                                     std::int32_t nDistance) {
  PATCHABLE_STATIC(ItemPresenter, IsDistanceInside, sourcePoint, targetPoint, nDistance);
  return std::abs((sourcePoint.X + sourcePoint.Y) - (targetPoint.X + targetPoint.Y)) <= nDistance;
}

// Largest count first; of two equal counts the first asked goes first. The comparer
// never answers "equal", which only the engine's sort is safe with.
void ItemPresenter::SortCounts(std::vector<Datas::ColorCount>& colorCounts) {
  // Sorts in place, and the order reached stays in the list for the next call, where it can decide
  // between equal counts. An extra or missing call can therefore change which colour a later draw
  // lands on, and both clients must make the same calls.
  engine::Sort(colorCounts, [](const Datas::ColorCount& a, const Datas::ColorCount& b) {
    return a.Count >= b.Count ? -1 : 1;
  });
}

// Draws among the colours still left, not among the pieces: with counts 4, 2, 1 and 0 the draw is
// over three entries, and the count of 4 gives its colour no extra weight. With nothing left it
// returns None without touching the generator.
Types::ColorType ItemPresenter::GetRandomColor(std::vector<Datas::ColorCount>& colorCounts) {
  PATCHABLE(GetRandomColor, colorCounts);
  SortCounts(colorCounts);
  int n = 0;
  while (n < static_cast<int>(colorCounts.size()) && colorCounts[static_cast<std::size_t>(n)].Count != 0) ++n;
  if (n == 0) return Types::ColorType::None;
  return static_cast<Types::ColorType>(
      colorCounts[static_cast<std::size_t>(Tools::RandomTool::Range(0, n))].Color);
}

std::int32_t ItemPresenter::GetMostColor(std::vector<Datas::ColorCount>& colorCounts,
                                         const std::vector<std::int32_t>& excludeColors) {
  PATCHABLE(GetMostColor, colorCounts, excludeColors);
  SortCounts(colorCounts);
  // The list is sorted, so the first colour not excluded has the most left, and if its count is 0
  // the later ones have none either. With 5 left four times, 3 twice and 1 not at all, excluding 5
  // gives 3, and excluding 5 and 3 gives -1.
  for (const auto& entry : colorCounts) {
    if (Contains(excludeColors, entry.Color)) continue;
    return entry.Count <= 0 ? -1 : entry.Color;
  }
  return -1;
}

// Bars a colour together with those it can match. This is stricter than a pairwise test: a pair of
// 12 and 1 bars 1, 2 and 12, although 2 does not match 1.
void ItemPresenter::Add2ExcludeColors(std::vector<std::int32_t>& excludeColor, std::int32_t targetColor) {
  PATCHABLE_STATIC(ItemPresenter, Add2ExcludeColors, excludeColor, targetColor);
  if (IsBeanHalf(targetColor)) AddOnce(excludeColor, kColor12);
  if (targetColor == kColor12) {
    AddOnce(excludeColor, kColor1);
    AddOnce(excludeColor, kColor2);
  }
  AddOnce(excludeColor, targetColor);
}

// Lists the values that must not be placed at the point. Its own colour and that colour's matches
// are barred because placing them would leave the three standing, None because a hole must not
// move, and then whatever would complete a three with two matching neighbours.
std::vector<std::int32_t> ItemPresenter::Add2Exclude(std::int32_t oriColor, Datas::IntV2 point2Moved,
                                                     Tools::ShuffleColor& shuffleColor) {
  PATCHABLE_STATIC(ItemPresenter, Add2Exclude, oriColor, point2Moved, shuffleColor);
  std::vector<std::int32_t> exclude{oriColor, kNone};
  if (IsBeanHalf(oriColor)) AddOnce(exclude, kColor12);
  if (oriColor == kColor12) {
    AddOnce(exclude, kColor1);
    AddOnce(exclude, kColor2);
  }
  const int x = point2Moved.X, y = point2Moved.Y;
  // Each guard cell, then the two pairs through it that would make a three with p.
  struct Pair {
    int ax, ay, bx, by;
  };
  struct Guard {
    int gx, gy;
    Pair pairs[2];
  };
  const Guard guards[] = {
      {x, y + 1, {{x, y + 1, x, y + 2}, {x, y + 1, x, y - 1}}},
      {x, y - 1, {{x, y - 1, x, y - 2}, {x, y - 1, x, y + 1}}},
      {x - 1, y, {{x - 1, y, x - 2, y}, {x - 1, y, x + 1, y}}},
      {x + 1, y, {{x + 1, y, x + 2, y}, {x + 1, y, x - 1, y}}},
  };
  for (const auto& guard : guards) {
    std::int32_t unused = 0;
    if (!Read(shuffleColor, guard.gx, guard.gy, unused)) continue;
    // Both cells of a pair must lie inside the grid. The pair that straddles the point is met from
    // both sides, which is harmless because the list takes each colour once.
    for (const auto& pair : guard.pairs) {
      std::int32_t a = 0, b = 0;
      if (!Read(shuffleColor, pair.ax, pair.ay, a) || !Read(shuffleColor, pair.bx, pair.by, b)) continue;
      if (!IsColorMatch(a, b)) continue;
      Add2ExcludeColors(exclude, a);
      Add2ExcludeColors(exclude, b);
    }
  }
  return exclude;
}

void ItemPresenter::ExchangeColor(ColorGrid& colorDatas, Datas::IntV2 point2Moved,
                                  Tools::ShuffleColor& shuffleColor, std::int32_t width,
                                  std::int32_t height) {
  PATCHABLE(ExchangeColor, colorDatas, point2Moved, shuffleColor, width, height);
  // An earlier exchange in the same deal may have changed the grid, so the reader gets the current
  // one before any neighbour is read.
  shuffleColor.SetDatas(colorDatas);
  const std::int32_t ori =
      colorDatas[static_cast<std::size_t>(point2Moved.X)][static_cast<std::size_t>(point2Moved.Y)];
  const auto exclude = Add2Exclude(ori, point2Moved, shuffleColor);
  // Takes the first cell that fits, column by column from (0, 0), without a random draw, so the
  // scan order decides the result.
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const std::int32_t other = colorDatas[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
      const Datas::IntV2 target(x, y);
      // Add2Exclude reads at most two cells away along a row or column, where the coordinate sum
      // differs by at most 2. Skipping those sums keeps either cell out of the other's
      // neighbourhood, so both lists still hold after the exchange. For (3, 3) the sums 4 to 8 are
      // skipped: (0, 6) is passed over, (0, 0) may be used.
      if (Contains(exclude, other) || IsDistanceInside(point2Moved, target, 2)) continue;
      // The check runs the other way too: the colour moved out must not complete a three at its
      // new place.
      if (Contains(Add2Exclude(other, target, shuffleColor), ori)) continue;
      colorDatas[static_cast<std::size_t>(point2Moved.X)][static_cast<std::size_t>(point2Moved.Y)] = other;
      colorDatas[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = ori;
      return;
    }
  }
  // No cell fits both places: writing anyway would change how many of each colour the
  // grid holds, so the three stays as it is.
}

// True when moving one cell a single step sideways into a line would complete a three there.
// ShuffleDatas uses the answer to decide whether to deal again.
bool ItemPresenter::HasPreMatched(const ColorGrid& colorDatas, std::int32_t width, std::int32_t height,
                                  Tools::ShuffleColor& shuffleColor) {
  PATCHABLE_STATIC(ItemPresenter, HasPreMatched, colorDatas, width, height, shuffleColor);
  shuffleColor.SetDatas(colorDatas);
  // One axis at a time: `at(i, j, v)` reads cell j along line i, false outside; the
  // side cells lie on the lines i - 1 and i + 1. Columns first, then rows.
  auto scan = [&](int lines, int length, auto at) {
    for (int i = 0; i < lines; ++i) {
      for (int j = 0; j < length; ++j) {
        std::int32_t a = 0, b = 0, c = 0, s = 0;
        if (!at(i, j, a) || !at(i, j + 1, b)) continue;
        if (IsColorMatch(a, b)) {
          // Two matching neighbours, as in 3 3 _: the third cell only has to exist, and its value
          // is not compared. A matching cell beside it could step in.
          if (!at(i, j + 2, c)) continue;
          for (int k : {-1, 1})
            if (at(i + k, j + 2, s) && IsColorMatch(a, s) && IsColorMatch(s, b)) return true;
        } else {
          // A gap in the middle, as in 3 _ 3: the outer two must match, and the cell beside the
          // gap must match both, because 1 and 2 each match 12 but not each other.
          if (!at(i, j + 2, c) || !IsColorMatch(a, c)) continue;
          for (int k : {-1, 1})
            if (at(i + k, j + 1, s) && IsColorMatch(a, s) && IsColorMatch(s, c)) return true;
        }
      }
    }
    return false;
  };
  auto columns = [&](int x, int y, std::int32_t& v) { return Read(shuffleColor, x, y, v); };
  // The line index is now y and the position along it x, so the arguments swap before the read and
  // the same scan serves both axes.
  auto rows = [&](int y, int x, std::int32_t& v) { return Read(shuffleColor, x, y, v); };
  return scan(width, height, columns) || scan(height, width, rows);
}

// ---- The deal

void ItemPresenter::CountColors(const ColorGrid& itemDatas) {
  _colorCounts.clear();
  _persistColors.clear();
  for (std::size_t x = 0; x < itemDatas.size(); ++x) {
    for (std::size_t y = 0; y < itemDatas[x].size(); ++y) {
      const std::int32_t v = itemDatas[x][y];
      if (v == kNone) {
        _persistColors.push_back({kNone, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
        continue;
      }
      auto it = std::find_if(_colorCounts.begin(), _colorCounts.end(),
                             [v](const Datas::ColorCount& c) { return c.Color == v; });
      if (it == _colorCounts.end())
        _colorCounts.push_back({v, 1});
      else
        ++it->Count;
    }
  }
}

bool ItemPresenter::TakePersist(std::int32_t x, std::int32_t y) {
  auto it = std::find_if(_persistColors.begin(), _persistColors.end(),
                         [x, y](const Datas::PosedColor& p) { return p.X == x && p.Y == y; });
  if (it == _persistColors.end()) return false;
  _persistColors.erase(it);
  return true;
}

// Holes have no entry in the counts, so spending None changes nothing.
void ItemPresenter::SpendColor(std::int32_t color) {
  auto it = std::find_if(_colorCounts.begin(), _colorCounts.end(),
                         [color](const Datas::ColorCount& c) { return c.Color == color; });
  if (it != _colorCounts.end()) --it->Count;
}

// Deals one grid cell by cell, then repairs its threes once. `width` and `height` must be the size
// of `itemDatas`: the counts come from that whole grid and each filled cell spends one, so they
// run out exactly at the last cell.
ItemPresenter::ColorGrid ItemPresenter::DealOnce(const ColorGrid& itemDatas, std::int32_t width,
                                                 std::int32_t height) {
  ColorGrid grid(static_cast<std::size_t>(width),
                 std::vector<std::int32_t>(static_cast<std::size_t>(height), 0));
  CountColors(itemDatas);
  Tools::ShuffleColor reader(itemDatas, width, height);
  reader.SetDatas(grid);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      reader.SetDatas(grid);
      // A hole takes no draw, so the generator advances only for cells that receive a colour.
      std::int32_t v = TakePersist(x, y) ? kNone : static_cast<std::int32_t>(GetRandomColor(_colorCounts));
      // `vertical` remembers a value from below for the row check: the one two cells down if the
      // cell directly below matches, otherwise the one directly below.
      std::int32_t r = -1, vertical = -1;
      if (Read(reader, x, y - 1, r) && IsColorMatch(v, r)) {
        const bool inside = Read(reader, x, y - 2, r);
        vertical = r;
        if (inside && IsColorMatch(v, r)) {
          const std::int32_t g = GetMostColor(_colorCounts, {r});
          // With no other colour left the drawn one stays, and a three it forms is left to the
          // exchanges after the deal.
          if (g != -1) v = g;
        }
      } else {
        vertical = r;
      }
      std::int32_t h = -1;
      if (Read(reader, x - 1, y, h) && IsColorMatch(v, h)) {
        std::int32_t h2 = -1;
        if (Read(reader, x - 2, y, h2) && IsColorMatch(v, h2)) {
          std::vector<std::int32_t> exclude{h2};
          // Keeps the row's correction from undoing the column's. With 3, 3 below and 4, 4 to the
          // left, a drawn 3 may become 4; the row check then bars both 4 and 3, and 5 can be taken
          // if any is left.
          if (vertical != kNone && !IsColorMatch(vertical, h2)) exclude.push_back(vertical);
          const std::int32_t g = GetMostColor(_colorCounts, exclude);
          if (g != -1) v = g;
        }
      }
      grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = v;
      // Spent only now, because the checks above may have replaced the drawn colour; only the
      // colour actually written may be deducted.
      SpendColor(v);
    }
  }
  _points2Moved.clear();
  Utilities::DetectUtil::DetectShuffleMatch3(grid, width, height, _points2Moved);
  // The points were found before any exchange, so each is handled even if an earlier exchange
  // already broke its three. Exchanges only swap two cells, so the colour totals hold.
  for (const auto& point : _points2Moved) ExchangeColor(grid, point, reader, width, height);
  return grid;
}

ItemPresenter::ColorGrid ItemPresenter::ShuffleDatas(const ColorGrid& itemDatas, std::int32_t maxColorCount,
                                                     std::int32_t width, std::int32_t height) {
  PATCHABLE(ShuffleDatas, itemDatas, maxColorCount, width, height);
  ColorGrid grid = itemDatas;
  for (int deal = 0; deal < kMaxShuffleDeals; ++deal) {
    // Each repeat deals from the previous result, not from `itemDatas`. The totals and holes are
    // the same, while the order colours are first met and the generator's state have moved on. At
    // least one deal is made, even if the given grid already offers a move.
    grid = DealOnce(grid, width, height);
    Tools::ShuffleColor reader(grid, width, height);
    if (HasPreMatched(grid, width, height, reader)) return grid;
  }
  Pelorin::Tools::PLDebug::LogWarning("ItemPresenter : ShuffleDatas found no move after " +
                                      std::to_string(kMaxShuffleDeals) + " deals");
  return grid;
}

}  // namespace Pelorin::Match3::Presenters
