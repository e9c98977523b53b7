// The layout of one battle level as its level file carries it. Keys are the field
// names exactly. Cell arrays run column by column: cell (X, Y) is entry X * Height + Y.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Pelorin::Match3::Datas {

/// One cell's floor (a `CellType`; 0 leaves a hole) and its drop direction (a `Direction`).
struct TileElement {
  std::int32_t TileBlock = 0;
  std::int32_t Direction = 0;
};

struct TileLayer {
  std::vector<TileElement> TileElements;
};

/// `ColorBlock` is a start colour when the level is all locked; otherwise 1 marks a
/// cell whose colour is dealt. `MatchBlock` is carried but not read.
struct MatchElement {
  std::int32_t MatchBlock = 0;
  std::int32_t ColorBlock = 0;
};

struct MatchLayer {
  std::vector<MatchElement> MatchElements;
};

struct CoverLayer {
  std::vector<std::int32_t> CoverElements;
};

/// The cell indices where new items enter the board, strictly ascending.
struct StartArea {
  std::vector<std::int32_t> StartPoints;
};

/// Only the length of `LockItems` matters: the number of cells left out of the deal.
struct DefaultLocker {
  bool IsAllLocked = false;
  std::vector<std::int32_t> LockItems;
};

struct Step {
  std::string StepName;
  Datas::TileLayer TileLayer;
  Datas::MatchLayer MatchLayer;
  Datas::CoverLayer CoverLayer;
  Datas::StartArea StartArea;
  Datas::DefaultLocker DefaultLocker;
};

/// A level file: one JSON object. `Version` and `ColorCount` are not read by the
/// board; a battle's colour count comes from the battle info.
struct BattleLevel {
  std::string Version;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t ColorCount = 0;
  Datas::Step Step0;
};

}  // namespace Pelorin::Match3::Datas
