/*
 * Chooses the robot's swap. DetectSwap takes the list of possible swaps, CalScore writes a Score
 * into each record and sorts the list ascending, and GetComboIndex then draws a position in it, so
 * the sort has to come first for a position to mean a strength. The scoring methods judge a swap
 * before it is made, with the items still in their old cells, which is why GetColor and
 * GetCellItemScore allow for the slot's present item.
 */
#include "board/robot_detect.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "battle/battle_records.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board/board_comparers.h"
#include "board/detect_util.h"
#include "config/config_resource_loader.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/sort.h"
#include "engine/platform/random.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Utilities {

using Datas::Combo;
using engine::Ref;
using Pelorin::Tools::PLDebug;
using Tools::SignalBus;
using Types::ColorType;
using Types::ComboType;
using Types::ItemType;

namespace {

using ComboRef = Ref<Combo>;

// Relies on the enum's order: a type whose value lies between Bomb and Lightning counts as a plain
// special.
bool IsPlainSpecial(ItemType type) { return type >= ItemType::Bomb && type <= ItemType::Lightning; }

bool HoldsPlainSpecial(const Ref<Views::CellView>& cell) {
  return cell && cell->MatchItem && IsPlainSpecial(cell->MatchItem->ItemType);
}

/// The play modes' score hooks the robot consults, in the order it adds them.
using ScoreHook = engine::Event<int(ComboRef)>;
// Holds the hooks' addresses, so GetModeScore sees whatever is subscribed at the moment of the
// call.
const ScoreHook* const kModeScoreHooks[] = {
    &SignalBus::OnModeShareEnergy,   &SignalBus::OnModeColorBoom,       &SignalBus::OnModeLightningRounds,
    &SignalBus::OnModeArcadeSlash,   &SignalBus::OnModeScoreLadder,     &SignalBus::OnModeVerticalMultiple,
    &SignalBus::OnModeCrushDown,     &SignalBus::OnModeBountyHunter,    &SignalBus::OnModeBoosted,
    &SignalBus::OnModeRampUp,        &SignalBus::OnModeBombing,         &SignalBus::OnModeGreenBest,
    &SignalBus::OnModeLaserMatches,  &SignalBus::OnModeScoreMarket,     &SignalBus::OnModeColumnMania,
    &SignalBus::OnModeLadderColumns, &SignalBus::OnModeButterflyEffect,
};

/// Colour weights: the robot's own colour scores blue, the other side's red.
struct ColorWeights {
  int color1, color2, color12;
};

bool SharesEnergy() {
  const auto& info = Datas::BattleInfo::InitInfo;
  if (!info) return false;
  const auto& modes = info->modeArray;
  return std::find(modes.begin(), modes.end(), static_cast<std::int16_t>(Types::ModeType::SharedEnergy)) !=
         modes.end();
}

std::string Describe(const Ref<Views::CellView>& cell) {
  if (!cell) return "(null)";
  const auto& item = cell->MatchItem;
  return fmt::format("({0},{1}) {2} {3}", cell->X, cell->Y, item ? static_cast<int>(item->ItemType) : 0,
                     item ? static_cast<int>(item->ColorType) : 0);
}

}  // namespace

RobotDetect::RobotDetect(const Ref<Services::NetService>& netService,
                         const Ref<Controllers::Match3Controller>& match3Controller)
    : _netService(netService), _match3Controller(match3Controller) {
  PATCHABLE_CONSTRUCTOR(netService, match3Controller);
  _isTutorial1 = _netService && _netService->TutorialLevel() == 1;
}

int RobotDetect::BoardHeight() const { return _match3Controller->LevelPresenter->GridPresenter->Height; }

// An empty board gives a blank record, and a cell without neighbours leaves NativeCell null, so
// both cells need a check before use.
Ref<Combo> RobotDetect::RandomSwap() const {
  const auto& cells = _match3Controller->LevelPresenter->GridPresenter->ExistingCells;
  auto combo = engine::MakeRef<Combo>();
  if (cells.IsEmpty()) return combo;
  combo->MovedCell = cells[engine::Random::Range(0, cells.Count())];
  const auto& neighbours = combo->MovedCell->GetNeighbours();
  if (!neighbours.IsEmpty()) combo->NativeCell = neighbours[engine::Random::Range(0, neighbours.Count())];
  return combo;
}

Ref<Combo> RobotDetect::DetectSwap(CellRef& native, CellRef& moved, std::int32_t& comboCount) {
  PATCHABLE(DetectSwap, native, moved, comboCount);
  if (RobotLevel == 0) return nullptr;
  auto combos = DetectUtil::DetectPossibleSwaps();
  // A null list means detection failed, an empty one that no swap exists; only the first falls
  // back to a random move.
  if (!combos) return RandomSwap();
  // The result can be ignored because the list is a shared handle that CalScore sorts in place.
  CalScore(combos);
  comboCount = combos.Count();
  if (combos.IsEmpty()) return nullptr;
  const auto combo = combos[GetComboIndex(combos.Count())];
  native = combo->NativeCell;
  moved = combo->MovedCell;
  std::string scores = "机器人排序后分数:";
  for (const auto& c : combos) scores += std::to_string(c->Score) + ",";
  PLDebug::Log(scores);
  PLDebug::Log(fmt::format("机器人 select:  moved ({0},{1}) to native ({2},{3})  score:{4}", moved->X,
                           moved->Y, native->X, native->Y, combo->Score));
  return combo;
}

RobotDetect::Swaps RobotDetect::DetectScoredCombos() {
  PATCHABLE(DetectScoredCombos);
  auto combos = DetectUtil::DetectPossibleSwaps();
  return combos ? CalScore(combos) : combos;
}

RobotDetect::Swaps RobotDetect::CalScore(Swaps combos) {
  PATCHABLE(CalScore, combos);
  for (const auto& combo : combos) {
    const auto [cellScore, itemScore] = GetCellItemScore(combo);
    // The order must match kNames in LogCombo, which pairs names and values by position.
    const std::vector<std::int32_t> terms = {GetPosScore(combo),
                                             GetChainScore(combo),
                                             GetColorScore(combo),
                                             cellScore,
                                             itemScore,
                                             GetPerksScore(combo),
                                             GetSkillScore(combo),
                                             GetSpecialMatchScore(combo),
                                             GetSingleSpecialScore(combo)};
    // These two amounts are not among the logged terms, so the nine values in the log line need
    // not add up to TotalScore.
    std::int32_t total = GetSpecialMatchPosScore(combo) + GetModeScore(combo);
    for (std::int32_t term : terms) total += term;
    combo->Score = total;
    LogCombo(combo, terms);
  }
  // Ties draw from the battle generator, so only the engine's sort may order them.
  if (combos.Count() >= 2) {
    const Tools::ComboScoreComparer comparer;
    engine::Sort(combos, [&](const ComboRef& a, const ComboRef& b) { return comparer.Compare(a, b); });
  }
  return combos;
}

// Needs a count and a RobotLevel of at least 1; DetectSwap returns early on an empty list and on
// level 0.
std::int32_t RobotDetect::GetComboIndex(std::int32_t count) {
  PATCHABLE(GetComboIndex, count);
  const auto& levels = Services::ConfigResourceLoader::Instance()->AILevelConfigs;
  if (!levels) throw std::logic_error("the robot level table is not loaded");
  // A level past the table's end is lowered to the last row, and the field keeps the lowered
  // value.
  if (RobotLevel > levels.Count()) RobotLevel = levels.Count();
  std::int32_t random = 0, index = 0;
  const auto area = GetRandomArea(levels[RobotLevel - 1], random, index);
  const std::int32_t result = GetComboResult(count - 1, area->min / 100.0f, area->max / 100.0f);
  PLDebug::Log(
      fmt::format("机器人随机数:{0}----选择区域序号:{1}--min:{2}--max:{3}--ratio:{4}    选择Index:{5}",
                  random, index, area->min, area->max, area->Ratio, result));
  return result;
}

// Adds up the chances until the sum reaches the draw. With chances 20, 30 and 50, a draw of 45
// passes 20 and stops at 50, so the second band is returned with index 2. The row needs at least
// one band, since the fallback takes the last.
Ref<Datas::AIAreaRatio> RobotDetect::GetRandomArea(const Ref<Datas::AILevelConfig>& config,
                                                   std::int32_t& random, std::int32_t& index) {
  PATCHABLE(GetRandomArea, config, random, index);
  const auto& bands = config->AreaRatios;
  random = engine::Random::Range(1, 101);
  std::int32_t sum = 0;
  for (int i = 0; i < bands.Count(); ++i) {
    sum += bands[i]->Ratio;
    if (sum >= random) {
      index = i + 1;
      return bands[i];
    }
  }
  index = 0;
  return bands[bands.Count() - 1];
}

// Rounds the lower edge down and the upper edge up, so neighbouring bands can share a position.
// With 11 swaps highestIndex is 10, and rates of 0.25 and 0.75 give floor(2.5) = 2 and ceil(7.5) =
// 8, a draw from 2 to 8 inclusive.
std::int32_t RobotDetect::GetComboResult(std::int32_t highestIndex, float minRate, float maxRate) {
  PATCHABLE(GetComboResult, highestIndex, minRate, maxRate);
  const float n = static_cast<float>(highestIndex);
  const auto lo = static_cast<std::int32_t>(std::floor(n * minRate));
  const auto hi = static_cast<std::int32_t>(std::ceil(n * maxRate));
  // A rate above 1 is cut to the last index, and start is then held at or below upper so that the
  // range is never empty.
  const std::int32_t upper = std::min(highestIndex, hi);
  const std::int32_t start = std::min(lo, upper);
  return engine::Random::Range(start, upper + 1);
}

// Each cell gives its Y plus 1, and 4 more until the first cell that has a list cell in an
// adjoining row; from there on the bonus stops, so the list's order matters. Three cells in row 5
// give 3 * (5 + 1 + 4) = 30; three in rows 3, 4 and 5 give 4 + 5 + 6 = 15.
std::int32_t RobotDetect::GetPosScore(const ComboRef& combo) {
  PATCHABLE(GetPosScore, combo);
  const auto& cells = combo->ComboCells;
  const auto hasNeighbourRow = [&](const CellRef& cell) {
    return std::any_of(cells.begin(), cells.end(),
                       [&](const CellRef& other) { return std::abs(other->Y - cell->Y) == 1; });
  };
  std::int32_t score = 0;
  bool spread = true;  // no cell so far has a cell of the swap in the row next to it
  for (const auto& cell : cells) {
    score += cell->Y + _posXAdditionScore;
    if (spread && hasNeighbourRow(cell)) spread = false;
    if (spread) score += _posYScore;
  }
  return score;
}

// A constant 0, like the perks and skill terms below; each still fills its position among the nine
// that CalScore passes to LogCombo.
std::int32_t RobotDetect::GetChainScore(const ComboRef& combo) {
  PATCHABLE(GetChainScore, combo);
  return 0;
}

std::int32_t RobotDetect::GetPerksScore(const ComboRef& combo) {
  PATCHABLE(GetPerksScore, combo);
  return 0;
}

std::int32_t RobotDetect::GetSkillScore(const ComboRef& combo) {
  PATCHABLE(GetSkillScore, combo);
  return 0;
}

std::int32_t RobotDetect::GetColorScore(const ComboRef& combo) {
  PATCHABLE(GetColorScore, combo);
  if (_isTutorial1) return 0;
  const bool leads = _netService->IsLeader();
  // Matters only against the robot. For a leading client there, Color1 weighs 20, or 40 with
  // shared energy, while Color2 and Color12 weigh 40 either way. Over the network a leader's
  // Color1 weighs 40, Color2 20 and Color12 0.
  const int shared = SharesEnergy() ? _blueScore : _redScore;
  // Over the battle link the leader's colour is the robot's own; against the robot
  // this client plays the robot's opponent, so the weights turn round.
  const ColorWeights weights =
      _netService->IsNetwork()
          ? (leads ? ColorWeights{_blueScore, _redScore, 0} : ColorWeights{_redScore, _blueScore, 0})
          : (leads ? ColorWeights{shared, _blueScore, _blueScore}
                   : ColorWeights{_blueScore, shared, _blueScore});
  switch (GetColor(combo->ComboCells)) {
    case ColorType::Color1: return weights.color1;
    case ColorType::Color2: return weights.color2;
    case ColorType::Color12: return weights.color12;
    default: return 0;
  }
}

ColorType RobotDetect::GetColor(const Cells& cells) {
  PATCHABLE(GetColor, cells);
  if (!cells || cells.IsEmpty() || !cells[0] || !cells[0]->MatchItem) return ColorType::None;
  const ColorType first = cells[0]->MatchItem->ColorType;
  // The first cell counts itself, so two or more means another cell shares its colour. For Color2,
  // Color1, Color1 the count is 1 and the second cell's Color1 is returned.
  const auto carries = std::count_if(cells.begin(), cells.end(), [&](const CellRef& cell) {
    return cell && cell->MatchItem && cell->MatchItem->ColorType == first;
  });
  // A list that starts with the slot starts with the slot's present item, not the match colour.
  if (carries >= 2) return first;
  if (cells.Count() < 2 || !cells[1] || !cells[1]->MatchItem) return ColorType::None;
  return cells[1]->MatchItem->ColorType;
}

std::pair<std::int32_t, std::int32_t> RobotDetect::GetCellItemScore(const ComboRef& combo) {
  PATCHABLE(GetCellItemScore, combo);
  // Shares the list with the record, so the entry replaced below must be put back before the other
  // terms read it.
  auto cells = combo->ComboCells;
  int at = cells.IndexOf(combo->NativeCell);
  CellRef replacement = combo->MovedCell;
  // When the list lacks NativeCell, the roles turn round: MovedCell is the slot and NativeCell
  // takes its place in the count.
  if (at < 0) {
    at = cells.IndexOf(combo->MovedCell);
    replacement = combo->NativeCell;
  }
  if (at < 0) throw std::invalid_argument("a swap's cells hold neither of its two cells");
  // Counted as after the swap, with the list itself changed only for the count.
  const CellRef original = cells[at];
  cells[at] = replacement;
  std::int32_t cellScore = 0, itemScore = 0;
  try {
    for (const auto& cell : cells) {
      cellScore += GetCellScore(cell);
      if (cell->MatchItem) itemScore += GetItemScore(combo->ComboType, cell->MatchItem);
    }
  } catch (...) {
    // Restored on failure too, or the record would keep a cell that is not part of its match.
    cells[at] = original;
    throw;
  }
  cells[at] = original;
  return {cellScore, itemScore};
}

std::int32_t RobotDetect::GetCellScore(const CellRef& cell) {
  PATCHABLE(GetCellScore, cell);
  if (!cell || !cell->Cover) return 0;
  switch (cell->Cover->CoverType) {
    case Types::CoverType::DoubleScore: return _unusualDouble;
    case Types::CoverType::Rainbow: return _unusualRainbow;
    case Types::CoverType::Bullseye: return _unusualBullseye;
    default: return 0;
  }
}

// The four elements in the switch return before the item's Cover is looked at, so a cover cancels
// only the plain special bonus.
std::int32_t RobotDetect::GetItemScore(ComboType comboType, const Ref<Views::ItemView>& item) {
  PATCHABLE(GetItemScore, comboType, item);
  switch (item->ItemType) {
    case ItemType::Crown: return _unusualCrown;
    case ItemType::Monster: return _unusualMonster;
    case ItemType::Crystal: return item->Score + _unusualCrystal;
    case ItemType::Arrow: return _unusualArrow;
    default: break;
  }
  if (!IsPlainSpecial(item->ItemType) || item->Cover) return 0;
  // A SingleSpecial swap gets its bonus from GetSingleSpecialScore instead, and only if its first
  // two cells both hold plain specials.
  return comboType == ComboType::SingleSpecial ? 0 : _specialScore;
}

// A type given a positive score here also gets the position bonus, since GetSpecialMatchPosScore
// tests this result.
std::int32_t RobotDetect::GetSpecialMatchScore(const ComboRef& combo) {
  PATCHABLE(GetSpecialMatchScore, combo);
  switch (combo->ComboType) {
    case ComboType::Line4H:
    case ComboType::Line4V: return _line4Score;
    case ComboType::Bomb5T:
    case ComboType::Bomb5L: return _bomb5Score;
    case ComboType::Line5H:
    case ComboType::Line5V: return _line5Score;
    default: return 0;
  }
}

// Favours small Y, against the pull of GetPosScore. At height 8 a cell at Y 0 adds 15 and one at Y
// 7 adds 1; with the Y + 1 from GetPosScore that makes 16 and 9, so the smaller Y wins for these
// shapes.
std::int32_t RobotDetect::GetSpecialMatchPosScore(const ComboRef& combo) {
  PATCHABLE(GetSpecialMatchPosScore, combo);
  if (GetSpecialMatchScore(combo) <= 0) return 0;
  const int height = BoardHeight();
  std::int32_t score = 0;
  for (const auto& cell : combo->ComboCells) score += 2 * (height - cell->Y) - 1;
  return score;
}

std::int32_t RobotDetect::GetSingleSpecialScore(const ComboRef& combo) {
  PATCHABLE(GetSingleSpecialScore, combo);
  const auto& cells = combo->ComboCells;
  if (combo->ComboType != ComboType::SingleSpecial || cells.Count() < 2) return 0;
  return HoldsPlainSpecial(cells[0]) && HoldsPlainSpecial(cells[1]) ? _specialSingleScore : 0;
}

std::int32_t RobotDetect::GetModeScore(const ComboRef& combo) {
  PATCHABLE(GetModeScore, combo);
  std::int32_t score = 0;
  for (const ScoreHook* hook : kModeScoreHooks)
    if (*hook) score += hook->Invoke(combo);
  return score;
}

void RobotDetect::LogCombo(const ComboRef& combo, const std::vector<std::int32_t>& scores) {
  PATCHABLE(LogCombo, combo, scores);
  static const char* const kNames[] = {"PosScore",   "ChainScore",        "ColorScore",
                                       "CellScore",  "ItemScore",         "PerksScore",
                                       "SkillScore", "SpecialMatchScore", "SingleSpecialScore"};
  std::string line = fmt::format(
      "机器人 matchtype:{0}  moved:{1}  native:{2}  ComboCells:", static_cast<int>(combo->ComboType),
      Describe(combo->MovedCell), Describe(combo->NativeCell));
  for (const auto& cell : combo->ComboCells) line += Describe(cell) + " ";
  // Stops at the shorter of the two lengths, so neither the names nor the scores are read past
  // their end.
  for (std::size_t i = 0; i < scores.size() && i < std::size(kNames); ++i)
    line += fmt::format("  {0}:{1}", kNames[i], scores[i]);
  line += fmt::format("  TotalScore:{0}", combo->Score);
  PLDebug::Log(line);
}

// Works down the list on one board, so when two swaps share a cell, the later one moves whatever
// the earlier one left there.
RobotDetect::Swaps RobotDetect::ExchangeItems(Swaps combos) {
  PATCHABLE(ExchangeItems, combos);
  for (const auto& combo : combos) DetectUtil::ExchangeItem(combo->NativeCell, combo->MovedCell);
  return combos;
}

// Tests only entries that follow each other, so a column's cells must stand together with Y
// falling by one: (2,5), (2,4), (2,3) is found, while (2,3), (2,4), (2,5) is not.
void RobotDetect::GetVerticalCells(const Cells& sortedCells, Cells& result) {
  PATCHABLE(GetVerticalCells, sortedCells, result);
  const auto climbs = [](const CellRef& lower, const CellRef& upper) {
    return upper->X == lower->X && upper->Y == lower->Y - 1;
  };
  for (int i = 0; i + 2 < sortedCells.Count(); ++i) {
    if (climbs(sortedCells[i], sortedCells[i + 1]) && climbs(sortedCells[i + 1], sortedCells[i + 2])) {
      result = Cells{sortedCells[i], sortedCells[i + 1], sortedCells[i + 2]};
      return;
    }
  }
  PLDebug::LogError("GetVerticalCells: no three cells climb one column");
  result = Cells::New();
  for (int i = 0; i < sortedCells.Count() && i < 3; ++i) result.Add(sortedCells[i]);
}

// The row part of GetPosScore for one cell; the 1 is written out here, so a change of
// _posXAdditionScore does not reach it.
std::int32_t RobotDetect::GetPosHScore(const CellRef& cell) {
  PATCHABLE(GetPosHScore, cell);
  return cell->Y + 1;
}

}  // namespace Pelorin::Match3::Utilities
