#include "board_soak.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "board/detect_util.h"
#include "board_picture.h"

namespace Pelorin::Match3::Soak {

namespace {

using Types::ComboType;
using Types::MatchType;
using Utilities::DetectUtil;

struct Pos {
  int x = 0, y = 0;
  auto operator<=>(const Pos&) const = default;
};
using Swap = std::pair<Pos, Pos>;  // the smaller position first

constexpr char kHole = '#';

std::string Text(const Picture& rows) {
  std::string out;
  for (const auto& row : rows) out += (out.empty() ? "" : "/") + row;
  return out;
}

std::string Text(Pos p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

int Width(const Picture& rows) { return static_cast<int>(rows[0].size()); }
int Height(const Picture& rows) { return static_cast<int>(rows.size()); }
char At(const Picture& rows, Pos p) { return rows[p.y][p.x]; }
bool Inside(const Picture& rows, Pos p) {
  return p.x >= 0 && p.y >= 0 && p.x < Width(rows) && p.y < Height(rows);
}

/// Positions of the maximal straight runs of three or more of one letter.
std::vector<std::vector<Pos>> Runs(const Picture& rows, bool horizontal) {
  std::vector<std::vector<Pos>> runs;
  const Pos step = horizontal ? Pos{1, 0} : Pos{0, 1};
  for (int x = 0; x < Width(rows); ++x)
    for (int y = 0; y < Height(rows); ++y) {
      const Pos start{x, y}, before{x - step.x, y - step.y};
      const char c = At(rows, start);
      if (c == kHole || (Inside(rows, before) && At(rows, before) == c)) continue;
      std::vector<Pos> run;
      for (Pos p = start; Inside(rows, p) && At(rows, p) == c; p = {p.x + step.x, p.y + step.y})
        run.push_back(p);
      if (run.size() >= 3) runs.push_back(run);
    }
  return runs;
}

bool HasRun(const Picture& rows) { return !Runs(rows, true).empty() || !Runs(rows, false).empty(); }

// ---- matches

/// One match: its shape, colour letter and cells in position order as comparable
/// text, and the cells its target may be ("-" for none).
struct MatchText {
  std::string key;
  std::set<std::string> targets;
};

std::string MatchKey(MatchType type, char letter, std::vector<Pos> cells) {
  std::sort(cells.begin(), cells.end());
  std::string key = std::to_string(static_cast<int>(type)) + " " + letter + " [";
  for (Pos p : cells) key += Text(p) + " ";
  return key + "]";
}

/// Labels each cell with its area: the cells of one letter joined through neighbours.
std::map<Pos, int> Areas(const Picture& rows) {
  std::map<Pos, int> area;
  int next = 0;
  for (int x = 0; x < Width(rows); ++x)
    for (int y = 0; y < Height(rows); ++y) {
      if (At(rows, {x, y}) == kHole || area.count({x, y})) continue;
      std::vector<Pos> stack{{x, y}};
      area[{x, y}] = next;
      while (!stack.empty()) {
        const Pos p = stack.back();
        stack.pop_back();
        for (Pos d : {Pos{0, 1}, Pos{1, 0}, Pos{0, -1}, Pos{-1, 0}}) {
          const Pos n{p.x + d.x, p.y + d.y};
          if (!Inside(rows, n) || area.count(n) || At(rows, n) != At(rows, p)) continue;
          area[n] = next;
          stack.push_back(n);
        }
      }
      ++next;
    }
  return area;
}

/// Straight runs that cross no run of their area are matches of their own; all runs of
/// an area that cross another form one match, whose target is the first cell of a
/// line of five in it (which one, when there are several, follows the check's order).
std::vector<MatchText> BruteForceMatches(const Picture& rows) {
  const auto area = Areas(rows);
  struct Run {
    std::vector<Pos> cells;
    bool horizontal;
  };
  std::map<int, std::vector<Run>> byArea;
  for (bool horizontal : {true, false})
    for (auto& cells : Runs(rows, horizontal)) byArea[area.at(cells[0])].push_back({cells, horizontal});

  std::vector<MatchText> out;
  for (const auto& [id, runs] : byArea) {
    const auto shares = [](const Run& a, const Run& b) {
      return std::any_of(a.cells.begin(), a.cells.end(), [&](Pos p) {
        return std::find(b.cells.begin(), b.cells.end(), p) != b.cells.end();
      });
    };
    std::set<Pos> crossingCells;
    std::set<std::string> fiveStarts;
    for (const auto& run : runs) {
      const bool crosses = std::any_of(runs.begin(), runs.end(), [&](const Run& other) {
        return other.horizontal != run.horizontal && shares(run, other);
      });
      const char letter = At(rows, run.cells[0]);
      if (!crosses) {
        const int n = static_cast<int>(run.cells.size());
        const MatchType type = n >= 5   ? MatchType::Line5
                               : n == 4 ? (run.horizontal ? MatchType::Line4V : MatchType::Line4H)
                                        : MatchType::Line3;
        out.push_back({MatchKey(type, letter, run.cells), {"-"}});
        continue;
      }
      crossingCells.insert(run.cells.begin(), run.cells.end());
      if (run.cells.size() >= 5) fiveStarts.insert(Text(run.cells[0]));
    }
    if (crossingCells.empty()) continue;
    const MatchType type = fiveStarts.empty() ? MatchType::TL : MatchType::Line5;
    out.push_back(
        {MatchKey(type, At(rows, *crossingCells.begin()), {crossingCells.begin(), crossingCells.end()}),
         fiveStarts.empty() ? std::set<std::string>{"-"} : fiveStarts});
  }
  return out;
}

char LetterOf(Types::ColorType color) {
  if (color == Types::ColorType::Color12) return 'B';
  return static_cast<char>('a' + (static_cast<int>(color) - static_cast<int>(Types::ColorType::Color1)));
}

void CheckMatches(const Picture& rows, Summary& summary) {
  auto board = Testing::MakeBoard(rows);
  DetectUtil::Init(board, false);
  const auto combos = DetectUtil::CheckMatch();
  std::multimap<std::string, std::string> got;  // key -> target
  for (const auto& combo : combos ? combos : DetectUtil::Combos::New()) {
    std::vector<Pos> cells;
    for (const auto& cell : combo->ComboCells) cells.push_back({cell->X, cell->Y});
    const auto target = combo->TargetCell ? Text(Pos{combo->TargetCell->X, combo->TargetCell->Y}) : "-";
    got.insert({MatchKey(combo->MatchType, LetterOf(combo->ColorType), cells), target});
  }
  DetectUtil::Release();
  summary.matches += static_cast<int>(got.size());
  if (!combos) {
    summary.faults.push_back("match check failed on " + Text(rows));
    return;
  }
  const auto want = BruteForceMatches(rows);
  bool agree = want.size() == got.size();
  for (const auto& w : want) {
    const auto it = got.find(w.key);
    agree = agree && it != got.end() && w.targets.count(it->second);
    if (it != got.end()) got.erase(it);
  }
  if (!agree) summary.faults.push_back("match check disagrees on " + Text(rows));
}

// ---- swaps

/// The board as one bean colour reads it: the scans see every bean as `letter`.
Picture AsBeanColour(Picture rows, char letter) {
  for (auto& row : rows) std::replace(row.begin(), row.end(), 'B', letter);
  return rows;
}

std::vector<Picture> BeanReadings(const Picture& rows) {
  const bool beans =
      std::any_of(rows.begin(), rows.end(), [](const std::string& r) { return r.find('B') != r.npos; });
  if (!beans) return {rows};
  return {AsBeanColour(rows, 'a'), AsBeanColour(rows, 'b')};
}

Picture Swapped(Picture rows, Pos a, Pos b) {
  std::swap(rows[a.y][a.x], rows[b.y][b.x]);
  return rows;
}

/// Whether a straight run of three or more of one letter passes through `p`.
bool RunThrough(const Picture& rows, Pos p) {
  const char c = At(rows, p);
  if (c == kHole) return false;
  for (Pos d : {Pos{1, 0}, Pos{0, 1}}) {
    int n = 1;
    for (Pos q{p.x + d.x, p.y + d.y}; Inside(rows, q) && At(rows, q) == c; q = {q.x + d.x, q.y + d.y}) ++n;
    for (Pos q{p.x - d.x, p.y - d.y}; Inside(rows, q) && At(rows, q) == c; q = {q.x - d.x, q.y - d.y}) ++n;
    if (n >= 3) return true;
  }
  return false;
}

/// Every swap of two neighbours after which a run passes through one of them. With
/// `intoHoles` a hole counts as an empty position an item can be swapped into.
std::set<Swap> BruteForceSwaps(const Picture& rows, bool intoHoles) {
  std::set<Swap> swaps;
  for (int x = 0; x < Width(rows); ++x)
    for (int y = 0; y < Height(rows); ++y)
      for (Pos d : {Pos{1, 0}, Pos{0, 1}}) {
        const Pos a{x, y}, b{x + d.x, y + d.y};
        if (!Inside(rows, b)) continue;
        const int holes = (At(rows, a) == kHole) + (At(rows, b) == kHole);
        if (holes == 2 || (holes == 1 && !intoHoles)) continue;
        const auto after = Swapped(rows, a, b);
        if (RunThrough(after, a) || RunThrough(after, b)) swaps.insert({a, b});
      }
  return swaps;
}

struct Listed {
  Pos mover, slot;
  ComboType type;
  std::vector<Pos> cells;
};

std::vector<Listed> Scan(const Picture& rows, bool useNewDetect, bool& failed, bool& quickAnswer) {
  auto board = Testing::MakeBoard(rows);
  DetectUtil::Init(board, useNewDetect);
  const auto swaps = DetectUtil::DetectPossibleSwaps();
  failed = !swaps;
  std::vector<Listed> out;
  for (const auto& s : swaps ? swaps : DetectUtil::Swaps::New()) {
    Listed l{{s->MovedCell->X, s->MovedCell->Y}, {s->NativeCell->X, s->NativeCell->Y}, s->ComboType, {}};
    for (const auto& cell : s->ComboCells) l.cells.push_back({cell->X, cell->Y});
    out.push_back(l);
  }
  quickAnswer = DetectUtil::DetectAvailableSwaps();
  DetectUtil::Release();
  return out;
}

std::size_t CellCount(ComboType type) {
  switch (type) {
    case ComboType::Line3H:
    case ComboType::Line3V: return 3;
    case ComboType::Line4H:
    case ComboType::Line4V: return 4;
    default: return 5;
  }
}

bool Straight(const std::vector<Pos>& cells) {
  const auto sameX = [&](Pos p) { return p.x == cells[0].x; };
  const auto sameY = [&](Pos p) { return p.y == cells[0].y; };
  return std::all_of(cells.begin(), cells.end(), sameX) || std::all_of(cells.begin(), cells.end(), sameY);
}

/// After the swap, the listed cells hold one letter, include a swapped cell, and have
/// the size and the straightness of the named shape.
bool MakesItsShape(const Listed& l, const Picture& reading) {
  const auto after = Swapped(reading, l.mover, l.slot);
  const bool oneLetter = std::all_of(l.cells.begin(), l.cells.end(), [&](Pos p) {
    return At(after, p) != kHole && At(after, p) == At(after, l.cells[0]);
  });
  const bool touches =
      std::any_of(l.cells.begin(), l.cells.end(), [&](Pos p) { return p == l.slot || p == l.mover; });
  const bool corner = l.type == ComboType::Bomb5T || l.type == ComboType::Bomb5L;
  return oneLetter && touches && l.cells.size() == CellCount(l.type) && Straight(l.cells) != corner;
}

void CheckScan(const Picture& rows, bool useNewDetect, Summary& summary) {
  const char* name = useNewDetect ? "pattern scan" : "pair scan";
  bool failed = false, quick = false;
  const auto listed = Scan(rows, useNewDetect, failed, quick);
  if (failed) {
    summary.faults.push_back(std::string(name) + " failed on " + Text(rows));
    return;
  }
  (useNewDetect ? summary.patternScanSwaps : summary.pairScanSwaps) += static_cast<int>(listed.size());

  const auto readings = BeanReadings(rows);
  std::set<Swap> want, got;
  for (const auto& reading : readings) {
    const auto found = BruteForceSwaps(reading, useNewDetect);
    want.insert(found.begin(), found.end());
  }
  for (const auto& l : listed) {
    const Swap s = std::minmax(l.mover, l.slot);
    // Only the pair scan lists a swap again when it finds a stronger shape for it.
    if (!got.insert(s).second && useNewDetect)
      summary.faults.push_back(std::string(name) + " lists " + Text(l.mover) + " twice on " + Text(rows));
    const bool real =
        std::any_of(readings.begin(), readings.end(), [&](const Picture& r) { return MakesItsShape(l, r); });
    if (!real)
      summary.faults.push_back(std::string(name) + " names a shape the swap " + Text(l.mover) + ">" +
                               Text(l.slot) + " does not make on " + Text(rows));
  }
  if (got != want)
    summary.faults.push_back(std::string(name) + " finds " + std::to_string(got.size()) +
                             " swaps, brute force " + std::to_string(want.size()) + ", on " + Text(rows));
  // With beans the quick test compares every cell with one cell only, so it may
  // also answer yes for a bean pair whose movers carry different colours.
  const bool beans = readings.size() > 1;
  if (useNewDetect && (beans ? (!listed.empty() && !quick) : (listed.empty() == quick)))
    summary.faults.push_back("the quick swap test disagrees with the pattern scan on " + Text(rows));
}

}  // namespace

void Summary::Add(const Summary& other) {
  boards += other.boards;
  stillBoards += other.stillBoards;
  matches += other.matches;
  pairScanSwaps += other.pairScanSwaps;
  patternScanSwaps += other.patternScanSwaps;
  faults.insert(faults.end(), other.faults.begin(), other.faults.end());
}

Picture RandomBoard(std::mt19937& random) {
  static const std::string letters = "aaaaabbbbbcccccddddBBee##";
  const int w = 3 + static_cast<int>(random() % 7), h = 3 + static_cast<int>(random() % 7);
  Picture rows(h, std::string(w, 'a'));
  for (auto& row : rows)
    for (char& c : row) c = letters[random() % letters.size()];
  return rows;
}

Summary CheckBoard(const Picture& rows) {
  Summary summary;
  summary.boards = 1;
  CheckMatches(rows, summary);
  // The scans pair up only the first two cells of a standing line, so swaps are
  // compared on boards where no reading holds one.
  const auto readings = BeanReadings(rows);
  if (std::any_of(readings.begin(), readings.end(), HasRun)) return summary;
  summary.stillBoards = 1;
  CheckScan(rows, false, summary);
  CheckScan(rows, true, summary);
  return summary;
}

Summary RunBoards(int count, std::uint32_t seed) {
  std::mt19937 random(seed);
  Summary total;
  for (int i = 0; i < count; ++i) total.Add(CheckBoard(RandomBoard(random)));
  return total;
}

}  // namespace Pelorin::Match3::Soak
