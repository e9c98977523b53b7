// Cobra: a direction and three columns are drawn by the battle generator; the items
// of each picked column are copied and the copies slide one column over, replacing
// the items there, column after column. The picked columns keep their own items;
// nothing explodes or drops and the skill scores nothing itself.
#pragma once

#include "board/board_types.h"
#include "board/route_records.h"
#include "engine/anim/clip_player.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class ItemView;

class CobraView : public BaseSkillView {
 public:
  /// The copies made for one picked column, top to bottom.
  class MoveColumn : public engine::Object {
   public:
    std::int32_t ColumnIndex = 0;
    engine::List<engine::Ref<ItemView>> Items = engine::List<engine::Ref<ItemView>>::New();
  };
  static constexpr std::int32_t kLeftward = 0;
  static constexpr std::int32_t kRightward = 1;

  ZIN_SERIALIZED float _endDelay = 1.0f;  ///< seconds; all timings are seconds
  /// This use's direction: 0 copies onto the column to the left, 1 to the right; -1 before any use.
  ZIN_SERIALIZED std::int32_t direction = -1;
  std::int32_t maxX = 0;
  ZIN_SERIALIZED engine::List<engine::Ref<Datas::CellColumn>> _copyColumns =
      engine::List<engine::Ref<Datas::CellColumn>>::New();
  engine::List<engine::Ref<engine::ClipPlayer>> _fxLights =
      engine::List<engine::Ref<engine::ClipPlayer>>::New();
  engine::List<engine::Ref<MoveColumn>> _moveColumns = engine::List<engine::Ref<MoveColumn>>::New();
  ZIN_SERIALIZED float _itemsBackDuration = 0.5f;
  ZIN_SERIALIZED float _itemsMoveToTargetDuration = 0.3f;
  ZIN_SERIALIZED float _itemsGroupLightShowInterval = 0.2f;

  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void FinishCard() override;
  void CancelCard() override;
  /// Also takes copies still sliding and the lights off the board.
  void QuitCard() override;

  /// Draws the direction and the three columns from the board's columns.
  void GetRow(engine::List<engine::Ref<Datas::CellColumn>> columns);
  /// The copies of every picked column's qualifying rows.
  void CreatMoveIteam();
  void CreateFadeFX(CellRef cell, glm::vec3 position, engine::Ref<ItemView> item, std::int32_t order);
  void CreateFX(CellRef cell, glm::vec3 position, engine::Ref<ItemView> item, std::int32_t order);

  engine::Routine IEExecuteCard();
  engine::Routine IEFinishAnim();

  /// The three picked column indices a draw of the battle generator gives on a board `width` wide.
  static std::vector<std::int32_t> DrawColumns(std::int32_t dir, std::int32_t width);

 private:
  std::int32_t TargetX(std::int32_t x) const { return direction == kLeftward ? x - 1 : x + 1; }
  CellRef TargetOf(const CellRef& cell) const;
  static bool CanCopy(const CellRef& cell);
  void KeepLight(const engine::Ref<engine::ClipPlayer>& light, const engine::Ref<ItemView>& item);
  void Slide(const engine::Ref<ItemView>& copy, const CellRef& source);
  void LightsOff();
  /// Takes the copies still sliding and every light off the board (a cancel or a quit).
  void ClearSlides();
};

}  // namespace Pelorin::Match3::Views
