// Special-item areas of `Match3Util`: which special a match makes and the cells each
// special takes with it. Lists keep the order given here; the chains explode and draw
// in it, and every random draw is one both clients make alike.
#include <algorithm>

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board/match_records.h"
#include "board/route_records.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/cover_views.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "config/datas/battle_datas.h"
#include "core/match3_util.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Utilities {

using Tools::RandomTool;
using Types::ColorType;
using Types::Direction;
using Types::ItemType;
using CellRef = Match3Util::CellRef;
using CellList = Match3Util::CellList;

namespace {
// A step on the board: positive `dx` goes right and positive `dy` goes down, since Up is Y-1.
struct Offset {
  int dx, dy;
};

// Null while there is no battle controller, so callers test the result before reading from it.
engine::Ref<Presenters::LevelPresenter> Level() {
  auto controller = Controllers::Match3Controller::Instance();
  return controller ? controller->LevelPresenter : nullptr;
}
// Looked up afresh on each call rather than kept. It is null when the controller, the level or the
// grid is absent, and the area methods then answer with an empty list.
engine::Ref<Presenters::GridPresenter> Grid() {
  auto level = Level();
  return level ? level->GridPresenter : nullptr;
}
// Falls back to a default-built config, so callers can read the counts without a null test.
engine::Ref<Datas::BattleDatas> Config() {
  auto controller = Controllers::Match3Controller::Instance();
  return controller && controller->BattleConfig ? controller->BattleConfig
                                                : engine::MakeRef<Datas::BattleDatas>();
}

/// The grid cells at these offsets from `cell`, skipping those off the board.
void AppendOffsets(CellList& out, const CellRef& cell, std::initializer_list<Offset> offsets) {
  auto grid = Grid();
  if (!grid) return;
  // The offsets' order becomes the list's order. Nothing is checked for duplicates, so the offsets
  // must not name a cell that `out` already holds.
  for (const auto& o : offsets)
    if (auto at = grid->GetCell(cell->X + o.dx, cell->Y + o.dy)) out.Add(at);
}

// Copies the neighbours into a new list because callers append further cells to the result, which
// must not end up among the cell's own neighbours.
CellList Arounds(const CellRef& cell) {
  auto list = CellList::New();
  if (cell->GetArounds())
    for (const auto& c : cell->GetArounds()) list.Add(c);
  return list;
}

// The 5 x 5 square without corners and centre, after the eight around.
constexpr std::initializer_list<Offset> kDoubleBombRing = {
    {-1, 2}, {0, 2}, {1, 2}, {2, 1}, {2, 0}, {2, -1}, {1, -2}, {0, -2}, {-1, -2}, {-2, -1}, {-2, 0}, {-2, 1}};

// An exact comparison: a Color12 item does not answer for Color1 or Color2, and a cell without an
// item has no colour at all.
bool HasColor(const CellRef& cell, ColorType color) {
  return cell->MatchItem && cell->MatchItem->ColorType == color;
}
}  // namespace

ItemType Match3Util::GetMatchItemType(Types::MatchType matchType) {
  PATCHABLE_STATIC(Match3Util, GetMatchItemType, matchType);
  // While the LightningRounds mode runs every match makes a lightning.
  if (!Tools::SignalBus::OnModeLightningRounds.IsEmpty()) return ItemType::Lightning;
  // The rocket follows the match's line: a vertical four makes a VRocket, a horizontal four an
  // HRocket. A match of any other kind leaves no special behind.
  switch (matchType) {
    case Types::MatchType::Line4V: return ItemType::VRocket;
    case Types::MatchType::Line4H: return ItemType::HRocket;
    case Types::MatchType::TL: return ItemType::Bomb;
    case Types::MatchType::Line5: return ItemType::Lightning;
    default: return ItemType::None;
  }
}

// The neighbours come first, then the four cells two steps away in a straight line, 12 in all when
// nothing is off the board. For a cell at 0,0 only the offsets (0,2) and (2,0) of those four
// remain.
CellList Match3Util::GetBombSquare(const CellRef& cell) {
  PATCHABLE_STATIC(Match3Util, GetBombSquare, cell);
  auto list = Arounds(cell);
  AppendOffsets(list, cell, {{0, 2}, {2, 0}, {0, -2}, {-2, 0}});
  return list;
}

// Eight neighbours and twelve ring cells make 20 at most; the bomb's own cell is not among them.
CellList Match3Util::GetDoubleBombSquare(const CellRef& cell) {
  PATCHABLE_STATIC(Match3Util, GetDoubleBombSquare, cell);
  auto list = Arounds(cell);
  AppendOffsets(list, cell, kDoubleBombRing);
  return list;
}

// Extends the double bomb's area by the four cells three steps away, 24 at most, so a change to
// that area or its order changes this one too.
CellList Match3Util::GetPufferSquare(const CellRef& cell) {
  PATCHABLE_STATIC(Match3Util, GetPufferSquare, cell);
  auto list = GetDoubleBombSquare(cell);
  AppendOffsets(list, cell, {{-3, 0}, {3, 0}, {0, -3}, {0, 3}});
  return list;
}

namespace {
/// Distinct cells drawn row first, then column, until `count` are taken. The count is
/// capped at the cells that can be drawn at all, so a small board cannot hang the
/// draw; the draws themselves are unchanged.
template <class Accept>
CellList DrawCells(int count, Accept accept) {
  auto list = CellList::New();
  auto grid = Grid();
  if (!grid || grid->Width <= 0 || grid->Height <= 0) return list;
  int drawable = 0;
  // Counts with the same test the draw uses. If 10 cells are asked for and only 6 pass, the loop
  // below stops at 6 instead of looking for a seventh without end.
  for (const auto& cell : grid->TotalCells)
    if (accept(cell)) ++drawable;
  count = std::min(count, drawable);
  while (list.Count() < count) {
    // Each attempt uses up two draws, row then column, even when the cell is then rejected. The
    // generator's position afterwards therefore depends on the board and on `accept`, and both
    // must be the same on the two clients.
    const int row = RandomTool::Range(0, grid->Height);
    const int column = RandomTool::Range(0, grid->Width);
    auto cell = grid->GetCell(column, row);
    // Rejects gaps, cells already taken and cells the caller rules out, then tries again with new
    // numbers.
    if (!cell || list.Contains(cell) || !accept(cell)) continue;
    list.Add(cell);
  }
  return list;
}
}  // namespace

CellList Match3Util::GetPreLightning() {
  PATCHABLE_STATIC(Match3Util, GetPreLightning);
  auto config = Config();
  // The count is drawn before the cells; changing that order would change which targets come out
  // of the same random sequence.
  const int count = RandomTool::Range(config->LightningCountMin, config->LightningCountMax);
  // A cell without an item is a valid target; only one holding a Bat is passed over.
  auto targets = DrawCells(
      count, [](const CellRef& c) { return !c->MatchItem || c->MatchItem->ItemType != ItemType::Bat; });
  _preLightnings.push_back(targets);
  return targets;
}

CellList Match3Util::GetLightning() {
  PATCHABLE_STATIC(Match3Util, GetLightning);
  // Guarantees an entry for `front()` below. With an empty queue the random draws happen now
  // instead of ahead of time.
  if (_preLightnings.empty()) GetPreLightning();
  auto targets = _preLightnings.front();
  // Each queued set is handed out once: with sets A and B queued, this call gives A and the next
  // one B.
  _preLightnings.erase(_preLightnings.begin());
  return targets;
}

// The queue is static and outlives any one board, so sets left in it would be handed to later
// lightnings. Clearing does not rewind the generator; the next lightning makes new draws.
void Match3Util::ClearPreLightnings() {
  PATCHABLE_STATIC(Match3Util, ClearPreLightnings);
  _preLightnings.clear();
}

CellList Match3Util::GetMonsterRandoms(const CellRef& cell) {
  PATCHABLE_STATIC(Match3Util, GetMonsterRandoms, cell);
  auto config = Config();
  // Equal bounds give the count without touching the generator, so whether a draw is used here
  // depends on the config.
  const int count = config->MonsterCountMin == config->MonsterCountMax
                        ? config->MonsterCountMin
                        : RandomTool::Range(config->MonsterCountMin, config->MonsterCountMax);
  // The monster's own cell is excluded; cells without an item may be drawn.
  return DrawCells(count, [cell](const CellRef& c) { return c != cell; });
}

// Takes the cells from the arrow's neighbour up to the first place where the grid has no cell,
// nearest first. An arrow at X 2 pointing Right gives X 3, 4, 5 and so on, without its own cell.
CellList Match3Util::GetArrowCells(const CellRef& cell) {
  PATCHABLE_STATIC(Match3Util, GetArrowCells, cell);
  auto list = CellList::New();
  auto grid = Grid();
  if (!grid || !cell->MatchItem) return list;
  int dx = 0, dy = 0;
  switch (cell->MatchItem->Direction) {
    case Direction::Up: dy = -1; break;
    case Direction::Down: dy = 1; break;
    case Direction::Left: dx = -1; break;
    case Direction::Right: dx = 1; break;
    // Must leave here: with both steps at 0 the walk below would find the same cell again and
    // never end.
    default: return list;
  }
  for (auto at = grid->GetCell(cell->X + dx, cell->Y + dy); at; at = grid->GetCell(at->X + dx, at->Y + dy))
    list.Add(at);
  return list;
}

namespace {
/// Two groups of arms, each walked outwards one step at a time over k = 1 .. width-1.
struct SkullPattern {
  ColorType color;
  // The whole of `first` is listed, out to its full reach, before `second` begins.
  std::initializer_list<Offset> first, second;
};
// Color3 makes a plus, row before column; Color4 the two upper diagonals, then straight down;
// Color5 all four diagonals, the upper ones first; Color6 the two lower diagonals, then straight
// up. A skull of another colour takes no cells.
const SkullPattern kSkullPatterns[] = {
    {ColorType::Color3, {{-1, 0}, {1, 0}}, {{0, -1}, {0, 1}}},
    {ColorType::Color4, {{-1, -1}, {1, -1}}, {{0, 1}}},
    {ColorType::Color5, {{-1, -1}, {1, -1}}, {{-1, 1}, {1, 1}}},
    {ColorType::Color6, {{-1, 1}, {1, 1}}, {{0, -1}}},
};

// The arms of a group advance together: left and right with a reach of 2 give left 1, right 1,
// left 2, right 2. A step without a cell is skipped and does not end its arm, so cells beyond a
// gap are still taken. Callers must first make sure there is a grid.
void AppendArms(CellList& out, const CellRef& cell, std::initializer_list<Offset> arms, int reach) {
  auto grid = Grid();
  for (int k = 1; k <= reach; ++k)
    for (const auto& a : arms)
      if (auto at = grid->GetCell(cell->X + a.dx * k, cell->Y + a.dy * k)) out.Add(at);
}
}  // namespace

CellList Match3Util::GetSkullCells(const CellRef& cell) {
  PATCHABLE_STATIC(Match3Util, GetSkullCells, cell);
  auto list = CellList::New();
  auto grid = Grid();
  if (!grid || !cell->MatchItem) return list;
  for (const auto& pattern : kSkullPatterns) {
    if (pattern.color != cell->MatchItem->ColorType) continue;
    // The board's width bounds every arm, the vertical ones too.
    AppendArms(list, cell, pattern.first, grid->Width - 1);
    AppendArms(list, cell, pattern.second, grid->Width - 1);
  }
  return list;
}

// Takes up to three steps along each diagonal, 12 cells at most, whatever the items there are. The
// upper pair is finished before the lower one starts.
CellList Match3Util::GetMusicalNoteExplodeCells(const CellRef& cell) {
  PATCHABLE_STATIC(Match3Util, GetMusicalNoteExplodeCells, cell);
  auto list = CellList::New();
  if (!Grid()) return list;
  AppendArms(list, cell, {{-1, -1}, {1, -1}}, 3);
  AppendArms(list, cell, {{-1, 1}, {1, 1}}, 3);
  return list;
}

CellList Match3Util::GetRainbowCells(const CellRef& cell) {
  PATCHABLE_STATIC(Match3Util, GetRainbowCells, cell);
  auto list = CellList::New();
  auto grid = Grid();
  if (!grid) return list;
  static constexpr Offset kArms[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};  // Left, Down, Right, Up
  for (const auto& arm : kArms) {
    for (int k = 1; k <= 2; ++k) {
      auto at = grid->GetCell(cell->X + arm.dx * k, cell->Y + arm.dy * k);
      // Ends this arm only. The second cell is taken just when the first one qualified, so a
      // blocked neighbour also shields the cell behind it.
      if (!at || !IsItemViewEnable(at)) break;
      list.Add(at);
    }
  }
  return list;
}

// Takes the item's colour as it stands, with no special case for Color12: such an item gathers
// only other Color12 items. The given cell is not filtered out.
CellList Match3Util::GetMushroomSameColor(const CellRef& cell) {
  PATCHABLE_STATIC(Match3Util, GetMushroomSameColor, cell);
  auto list = CellList::New();
  auto grid = Grid();
  if (!grid || !cell->MatchItem) return list;
  const ColorType color = cell->MatchItem->ColorType;
  for (const auto& c : grid->ExistingCells)
    if (HasColor(c, color)) list.Add(c);
  return list;
}

namespace {
// None and Any name no particular colour, so they cannot serve as the colour to gather.
bool IsRealColor(ColorType color) { return color != ColorType::None && color != ColorType::Any; }
}  // namespace

CellList Match3Util::GetAllSameColorCells(const engine::Ref<Presenters::GridPresenter>& grid,
                                          const engine::Ref<Views::ItemView>& item) {
  PATCHABLE_STATIC(Match3Util, GetAllSameColorCells, grid, item);
  auto list = CellList::New();
  if (!item || !IsRealColor(item->ColorType)) return list;
  for (const auto& c : grid->ExistingCells) {
    if (!c->MatchItem) continue;
    const ColorType color = c->MatchItem->ColorType;
    // A Color12 item gathers both Color1 and Color2. For any other colour the comparison is exact,
    // so a Color1 item does not gather Color12 ones.
    const bool same = item->ColorType == ColorType::Color12
                          ? color == ColorType::Color1 || color == ColorType::Color2
                          : color == item->ColorType;
    if (same) list.Add(c);
  }
  return list;
}

// `item` only decides whether there is a result. Given a real colour, the list holds all Color1
// and Color2 items and all beans, whichever colour `item` has.
CellList Match3Util::GetBatBeanCells(const engine::Ref<Presenters::GridPresenter>& grid,
                                     const engine::Ref<Views::ItemView>& item) {
  PATCHABLE_STATIC(Match3Util, GetBatBeanCells, grid, item);
  auto list = CellList::New();
  if (!item || !IsRealColor(item->ColorType)) return list;
  for (const auto& c : grid->ExistingCells) {
    if (!c->MatchItem) continue;
    const auto& other = c->MatchItem;
    if (other->ColorType == ColorType::Color1 || other->ColorType == ColorType::Color2 ||
        other->ItemType == ItemType::Bean)
      list.Add(c);
  }
  return list;
}

CellList Match3Util::GetSameColorCells(const engine::Ref<Presenters::GridPresenter>& grid,
                                       const CellRef& cell) {
  PATCHABLE_STATIC(Match3Util, GetSameColorCells, grid, cell);
  auto list = CellList::New();
  if (!cell->MatchItem || !IsRealColor(cell->MatchItem->ColorType)) return list;
  ColorType color = cell->MatchItem->ColorType;
  // Here Color12 stands for Color1 alone, whereas `GetAllSameColorCells` takes Color2 as well.
  if (color == ColorType::Color12) color = ColorType::Color1;
  for (const auto& c : grid->ExistingCells)
    if (HasColor(c, color)) list.Add(c);
  return list;
}

CellList Match3Util::FindProperPreSkulls(std::int32_t count) {
  PATCHABLE_STATIC(Match3Util, FindProperPreSkulls, count);
  auto result = CellList::New();
  auto grid = Grid();
  if (!grid) return result;
  std::vector<CellRef> candidates;
  for (const auto& c : grid->ExistingCells) {
    // Only plain, uncovered items of the four colours in `kSkullPatterns` qualify, so each chosen
    // cell's colour has a pattern. The range test relies on Color3 to Color6 being consecutive in
    // the enum.
    const auto& item = c->MatchItem;
    if (item && item->ItemType == ItemType::NormalColor && !item->Cover &&
        item->ColorType >= ColorType::Color3 && item->ColorType <= ColorType::Color6)
      candidates.push_back(c);
  }
  // With fewer candidates than asked for, all of them are returned, in drawn order.
  const int n = std::min<int>(count, static_cast<int>(candidates.size()));
  for (int i = 0; i < n; ++i) {
    const int pick = RandomTool::Range(0, static_cast<int>(candidates.size()));
    result.Add(candidates[static_cast<std::size_t>(pick)]);
    // Removing the pick prevents a second draw of the same cell and keeps the others in order. The
    // next draw's bound shrinks with it: 5 candidates are drawn with a bound of 5, then 4.
    candidates.erase(candidates.begin() + pick);
  }
  return result;
}

namespace {
/// The groups (rows or columns) holding two of `cells` that sit next to each other
/// along the group.
template <class Group, class Along, class Across>
std::vector<CellList> ArcadeGroups(const engine::List<engine::Ref<Group>>& groups, const CellList& cells,
                                   Along along, Across across) {
  std::vector<CellList> hits;
  if (!groups) return hits;
  for (const auto& group : groups) {
    std::vector<CellRef> inside;
    for (const auto& c : cells)
      if (group->Cells.Contains(c)) inside.push_back(c);
    if (inside.size() < 2) continue;
    // After sorting, only consecutive entries need comparing: positions 5, 1, 4 become 1, 4, 5,
    // and the step from 4 to 5 is found.
    std::sort(inside.begin(), inside.end(), [&](const CellRef& a, const CellRef& b) {
      return along(a) != along(b) ? along(a) < along(b) : across(a) < across(b);
    });
    for (std::size_t i = 1; i < inside.size(); ++i) {
      if (along(inside[i]) - along(inside[i - 1]) == 1) {
        // The whole row or column is hit, not just the adjacent pair. Leaving the loop adds it
        // once, however many pairs it holds.
        hits.push_back(group->Cells);
        break;
      }
    }
  }
  return hits;
}

// Rows come before columns, and both callers pass that order on. Cells (2,4), (3,4) and (4,4) give
// the row at Y 4 only, since each of their columns holds just one of them.
std::vector<CellList> ArcadeLines(const CellList& cells) {
  auto level = Level();
  if (!level || !level->CellPresenter) return {};
  const auto& presenter = level->CellPresenter;
  auto x = [](const CellRef& c) { return c->X; };
  auto y = [](const CellRef& c) { return c->Y; };
  auto lines = ArcadeGroups(presenter->CellRows, cells, x, y);
  auto columns = ArcadeGroups(presenter->CellColumns, cells, y, x);
  lines.insert(lines.end(), columns.begin(), columns.end());
  return lines;
}
}  // namespace

// Merges the lines into one list; a cell where a row and a column cross is kept at its first
// place.
CellList Match3Util::GetArcadeRowColumnCells(const CellList& cells) {
  PATCHABLE_STATIC(Match3Util, GetArcadeRowColumnCells, cells);
  auto result = CellList::New();
  for (const auto& line : ArcadeLines(cells))
    for (const auto& c : line)
      if (!result.Contains(c)) result.Add(c);
  return result;
}

engine::List<CellList> Match3Util::GetArcadeRowColumnSplitCells(const CellList& cells) {
  PATCHABLE_STATIC(Match3Util, GetArcadeRowColumnSplitCells, cells);
  auto result = engine::List<CellList>::New();
  // Copies the line because it is the row's or column's own `Cells` list. A crossing cell appears
  // in both lines here.
  for (const auto& line : ArcadeLines(cells)) result.Add(CellList(std::vector(line.begin(), line.end())));
  return result;
}

engine::List<CellList> Match3Util::GetLaserMatchesStartAndEnd(
    const engine::List<engine::Ref<Datas::MatchCombo>>& combos) {
  PATCHABLE_STATIC(Match3Util, GetLaserMatchesStartAndEnd, combos);
  auto pairs = engine::List<CellList>::New();
  static constexpr Direction kDirections[] = {Direction::Up, Direction::Down, Direction::Left,
                                              Direction::Right};
  for (const auto& combo : combos) {
    for (const auto& cell : combo->ComboCells) {
      for (const Direction direction : kDirections) {
        // Cells inside the combo are tried too, but toward a fellow combo cell of their colour the
        // answer is null, so only lasers that leave the combo remain.
        auto end = GetMatchCell4DirEndCell(combo, cell, direction);
        if (!end) continue;
        const bool vertical = direction == Direction::Up || direction == Direction::Down;
        const bool cellFirst = vertical ? cell->Y < end->Y : cell->X < end->X;
        // The smaller coordinate comes first, whichever way the search went: a cell at X 5 with
        // its end at X 2 gives {X 2, X 5}. Pairs are not checked for duplicates, so two combos
        // facing each other can give the same pair twice.
        pairs.Add(cellFirst ? CellList({cell, end}) : CellList({end, cell}));
      }
    }
  }
  return pairs;
}

// Finds the nearest cell of the start's colour in one direction, looking past items of other
// colours. For a combo at X 2, 3 and 4 with a matching item at X 6, going Right from X 4 answers X
// 6, while from X 3 it meets X 4 and answers null.
CellRef Match3Util::GetMatchCell4DirEndCell(const engine::Ref<Datas::MatchCombo>& combo, const CellRef& start,
                                            Direction direction) {
  PATCHABLE_STATIC(Match3Util, GetMatchCell4DirEndCell, combo, start, direction);
  if (!start->MatchItem) return nullptr;
  ColorType color = start->MatchItem->ColorType;
  // A bean counts as the mover's colour: the leader's (Color1) when the leader moves.
  // Both clients agree on who moves, while each is the leader on only one of them.
  if (color == ColorType::Color12) {
    const auto session = Services::NetService::Instance();
    // In the leader's turn both calls are true on the leader's client and both false on the other,
    // so both clients get Color1. In the other player's turn they differ on each client, which
    // gives Color2.
    color = session->IsSelfTurn() == session->IsLeader() ? ColorType::Color1 : ColorType::Color2;
  }
  auto grid = Grid();
  if (!grid) return nullptr;
  int dx = 0, dy = 0;
  switch (direction) {
    case Direction::Up: dy = -1; break;
    case Direction::Down: dy = 1; break;
    case Direction::Left: dx = -1; break;
    case Direction::Right: dx = 1; break;
    default: return nullptr;
  }
  for (auto cell = grid->GetCell(start->X + dx, start->Y + dy); cell;
       cell = grid->GetCell(cell->X + dx, cell->Y + dy)) {
    // A cell without an item (a hole, an empty cell) is passed: only colours end a laser.
    if (!HasColor(cell, color)) continue;
    // The first matching colour settles the search either way. If it belongs to the combo, that
    // cell's own search covers what lies beyond it.
    return combo->ComboCells.Contains(cell) ? nullptr : cell;
  }
  return nullptr;
}

}  // namespace Pelorin::Match3::Utilities
