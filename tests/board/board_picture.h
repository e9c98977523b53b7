// Boards for tests, drawn as rows of letters: 'a' to 'f' are items of the six
// colours, 'B' a two-colour bean, '#' a hole and '_' a cell without an item.
#pragma once

#include <string>
#include <vector>

#include "board_view/grid_presenter.h"

namespace Pelorin::Match3::Testing {

inline Types::ColorType ColorOfLetter(char c) {
  if (c == 'B') return Types::ColorType::Color12;
  if (c >= 'a' && c <= 'f')
    return static_cast<Types::ColorType>(static_cast<int>(Types::ColorType::Color1) + (c - 'a'));
  return Types::ColorType::None;
}

/// Row 0 is the top row; every row must have the same length.
inline engine::Ref<Presenters::GridPresenter> MakeBoard(const std::vector<std::string>& rows) {
  auto grid = engine::MakeRef<Presenters::GridPresenter>();
  const int height = static_cast<int>(rows.size());
  const int width = height ? static_cast<int>(rows[0].size()) : 0;
  grid->Resize(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const char c = rows[y][x];
      auto cell = grid->GetCell(x, y);
      if (c == '#') continue;
      cell->Exists = true;
      cell->CellType = Types::CellType::Normal;
      cell->Direction = Types::Direction::Down;
      if (c == '_') continue;
      auto item = engine::MakeRef<Views::ItemView>();
      item->ColorType = ColorOfLetter(c);
      item->ItemType = c == 'B' ? Types::ItemType::Bean : Types::ItemType::NormalColor;
      item->ItemState = States::ItemState::Normal;
      item->Cell = cell;
      cell->MatchItem = item;
    }
  }
  grid->RebuildLinks();
  return grid;
}

}  // namespace Pelorin::Match3::Testing
