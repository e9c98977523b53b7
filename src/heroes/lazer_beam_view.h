// LazerBeam: the acting player picks a cell; a horizontal and a vertical beam slash
// through its row and column and every cell of the cross explodes. The cell travels
// as a click to the other client, so both strike the same cross; nothing is drawn.
#pragma once

#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class LazerBeamView : public BaseSkillView {
 public:
  ZIN_SERIALIZED float _backAnimDelay = 0.75f;  ///< seconds after the click's back animation
  ZIN_SERIALIZED float _chopInterval = 0.4f;    ///< seconds between the two beams
  ZIN_SERIALIZED float _strikeDelay = 0.35f;    ///< seconds between the second beam and the blast
  ZIN_SERIALIZED float _shakeMultiplier = 0.5f;
  ZIN_SERIALIZED float _shakeMoveRate = -1.0f;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _horizontalGo;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _verticalGo;

  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  /// Also gives the own cancel button back.
  void FinishCard() override;
  /// Also fades the tip, hides the back animation and gives the board's clicks back.
  void CancelCard() override;
  void QuitCard() override;
  engine::Routine IEContinueCard(CellRef cell) override;

  engine::Routine IEExecuteCard();
  /// The column's cells, then the row's, each once; "Finish" once they have gone.
  void StrikeBigCrossCell(CellRef cell);
  /// The cross through a cell, as `StrikeBigCrossCell` explodes it.
  CellList CrossCells(CellRef cell);

 private:
  void Chop(const engine::Ref<engine::SceneObject>& beam);
  void HideBeams();
  void HideTip(float delay);
};

}  // namespace Pelorin::Match3::Views
