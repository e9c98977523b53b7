// Woolly: the player picks a cell; every item of its colour hops in turn to its left,
// right, upper and lower neighbour and dyes that neighbour's item in the picked colour.
// The battle resolves the matches this makes, then the skill detonates every uncovered
// bomb, rocket and lightning on the board. The pick travels as a cell click; the rest
// draws no number, so both clients end alike. Only the robot's pick uses the
// unsynchronised generator (robot battles run on one client).
#pragma once

#include <vector>

#include "board/board_types.h"
#include "engine/anim/clip_player.h"
#include "engine/tween/ease.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class ItemView;

class WoollyView : public BaseSkillView {
 public:
  ZIN_SERIALIZED float _backShowDelay = 0.2f;  ///< seconds between the pick and the portrait
  ZIN_SERIALIZED float _moveDelay = 0.5f;      ///< seconds of one hop out, and of the way back
  ZIN_SERIALIZED float _jumpDelay = 1.5f;      ///< seconds between two hop directions
  ZIN_SERIALIZED float _endDelay = 0.0f;       ///< seconds between the portrait's hide and the end
  ZIN_SERIALIZED engine::Ease _moveEase = engine::Ease::InQuad;
  ZIN_SERIALIZED glm::vec3 _itemScale{1.0f, 1.0f, 1.0f};  ///< an item's scale while it hops
  ZIN_SERIALIZED float _itemScaleDuration = 0.2f;         ///< seconds
  /// The colour lights on the target items.
  engine::List<engine::Ref<engine::ClipPlayer>> _fxLights =
      engine::List<engine::Ref<engine::ClipPlayer>>::New();
  float _distanceX = 0.0f;  ///< world units between neighbouring columns' centres
  float _distanceY = 0.0f;  ///< between neighbouring rows' centres

  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void FinishCard() override;
  void CancelCard() override;
  /// The battle ended mid-skill: the lights go, the items settle on their cells.
  void QuitCard() override;
  void OnClickCell(engine::Ref<engine::Transform> tsfm) override;
  engine::Routine IEContinueCard(CellRef cell) override;
  void SelectItemAndClick() override;

  engine::Routine IEExecuteCard();
  /// The cell pitch of the centred board.
  void GetDistance();
  /// The robot's pick: a cell of the colour whose cells score most, low rows counting more.
  CellRef GetMaxScoreColorIndex(CellList selectableCells);
  /// Dyes one neighbour in the target colour, keeping its type, cover and direction.
  void CreatItem(CellRef cellview, Types::ColorType targetColorType);
  static bool IsSkipInfectCell(const CellRef& cellView);
  static bool IsSkipClickCell(const CellRef& cellView);
  void CreateFX(CellList cells, Types::ColorType targetColorType);
  /// The second stage, once the battle has settled the board.
  void ContinueSkill();
  engine::Routine IEContinueSkill();
  engine::Routine IEFinishCard();
  engine::Routine IEPlayMoveAudio();

  /// The cells of the picked colour, in board order: the items that hop.
  CellList TargetCells(Types::ColorType color);
  /// The uncovered bombs, rockets and lightnings, in board order: the second stage's blasts.
  CellList SpecialCells();
  /// Seconds between the starts of two hop directions.
  float HopInterval() const { return 2 * _moveDelay + _jumpDelay + 2 * _itemScaleDuration; }

 private:
  engine::Routine IEHop(engine::Ref<ItemView> item, glm::vec3 home, Types::ColorType color, int hop);
  void GiveInputBack(bool clicksToo);
  void RemoveLights();
};

}  // namespace Pelorin::Match3::Views
