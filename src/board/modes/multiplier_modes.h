// The play modes that change what an exploding item is worth: by its column
// (growing with matches, or a fixed ladder), by its colour (a market that moves every
// move, or fixed bounties), and the one that resets the mover's score multiplier each
// turn. The tables belong to the classes; each multiplier is 1 while its mode's hook
// slot is empty, so a battle without the mode is untouched.
#pragma once

#include <cstdint>

#include "board/modes/base_mode_element.h"
#include "board/swap_records.h"
#include "board_view/cell_view.h"
#include "engine/core/list.h"

namespace Pelorin::Match3::Tools {

class ModeColumnMania : public BaseModeElement {
 public:
  static constexpr std::int32_t DefaultMultiple = 1;
  static constexpr std::int32_t MaxMultiple = 10;
  /// One multiplier for each of the columns 0 to 6.
  static inline engine::List<std::int32_t> ColumnMultiples =
      engine::List<std::int32_t>{DefaultMultiple, DefaultMultiple, DefaultMultiple, DefaultMultiple,
                                 DefaultMultiple, DefaultMultiple, DefaultMultiple};
  /// Columns that had matched cells since the last update.
  static inline engine::List<std::int32_t> ColumnSet = engine::List<std::int32_t>::New();

  static std::int32_t GetColumnMultiple(std::int32_t x);
  /// Notes the column of every cell that holds an item.
  static void AddColumns(const engine::List<engine::Ref<Views::CellView>>& cells);
  /// The end of a move: each noted column gains one, up to the maximum, unless a perk is in use.
  void AutoUpdateCellMultiple();
  /// Called with no swap, the end-of-move update; rates every swap 0.
  int OnModeColumnMania(engine::Ref<Datas::Combo> combo);

  void Init(const engine::Ref<Datas::ModeData>& modeData) override;
  void Release() override;
};

class ModeLadderColumns : public BaseModeElement {
 public:
  /// Column x is worth x + 1.
  static inline const engine::List<std::int32_t> ColumnMultiples =
      engine::List<std::int32_t>{1, 2, 3, 4, 5, 6, 7};

  static std::int32_t GetColumnMultiple(std::int32_t x);
  int OnModeLadderColumns(engine::Ref<Datas::Combo> combo);

  void Init(const engine::Ref<Datas::ModeData>& modeData) override;
  void Release() override;
};

class ModeScoreMarket : public BaseModeElement {
 public:
  static constexpr std::int32_t DefaultScore = 3;
  static constexpr std::int32_t MaxScore = 10;
  static constexpr std::int32_t MinScore = 1;
  static inline engine::Map<Types::ColorType, std::int32_t> ItemScoreDict = [] {
    auto dict = engine::Map<Types::ColorType, std::int32_t>::New();
    for (auto c : {Types::ColorType::Color3, Types::ColorType::Color4, Types::ColorType::Color5,
                   Types::ColorType::Color6})
      dict.Set(c, DefaultScore);
    return dict;
  }();
  /// Colours that had matched items since the last update.
  static inline engine::List<Types::ColorType> ColorSet = engine::List<Types::ColorType>::New();

  static std::int32_t GetColorTypeItemMultiple(Types::ColorType colorType);
  static void AddColors(const engine::List<engine::Ref<Views::CellView>>& cells);
  /// The end of a move: matched colours fall to the minimum, the others rise by one.
  void AutoUpdateItemScoreDict();
  int OnModeScoreMarket(engine::Ref<Datas::Combo> combo);

  void Init(const engine::Ref<Datas::ModeData>& modeData) override;
  void Release() override;
};

class ModeBountyHunter : public BaseModeElement {
 public:
  static inline const engine::Map<Types::ColorType, std::int32_t> ItemScoreDict = [] {
    auto dict = engine::Map<Types::ColorType, std::int32_t>::New();
    dict.Set(Types::ColorType::Color3, 2);
    dict.Set(Types::ColorType::Color6, 3);
    dict.Set(Types::ColorType::Color5, 4);
    dict.Set(Types::ColorType::Color4, 5);
    return dict;
  }();

  static std::int32_t GetColorTypeItemMultiple(Types::ColorType colorType);
  int OnBountyHunter(engine::Ref<Datas::Combo> combo);

  void Init(const engine::Ref<Datas::ModeData>& modeData) override;
  void Release() override;
};

class ModeMovesMultiplier : public BaseModeElement {
 public:
  /// Each turn and round change: the player to move starts again at multiplier 1.
  void OnTurnChange();
  int OnModeMovesMultiplier(engine::Ref<Datas::Combo> combo);

  void Init(const engine::Ref<Datas::ModeData>& modeData) override;
  void Release() override;
};

}  // namespace Pelorin::Match3::Tools
