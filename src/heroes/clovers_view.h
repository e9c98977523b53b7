// Clovers: every uncovered item of the hero's colour spreads that colour to one or two
// of the plain or special items beside it, one source after another. A clover flies
// to each chosen item, which gives way to a fresh item of its kind in the hero's
// colour. Nothing explodes or drops and the skill scores nothing itself; the choices
// draw only from the battle generator.
#pragma once

#include "board/board_types.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class ItemView;

class CloversView : public BaseSkillView {
 public:
  /// Flies from a source to each changed cell; plays "Hide" on landing.
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _cloverTemplate;
  ZIN_SERIALIZED float _endDelay = 1.0f;  ///< seconds
  /// Not on the layout: the hero's colour is always Color4.
  Types::ColorType _targetColorType = Types::ColorType::Color4;
  CellList _availableCells = CellList::New();
  /// The pending clover flights, which quitting kills.
  engine::List<engine::Ref<engine::Tween>> _animTweeners = engine::List<engine::Ref<engine::Tween>>::New();

  /// Also finds the hero's own templates by name.
  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void FinishCard() override;
  void CancelCard() override;
  void QuitCard() override;

  /// The neighbours of `cell` (left, right, up, down) whose colour may change.
  CellList GetAvailableCells(CellRef cell);
  CellList GetAvailableCells(std::int32_t x, std::int32_t y);
  /// One or two of the candidates, drawn by the battle generator; one alone costs no draw.
  CellList GetRandomCells(CellList availableCells);

  engine::Routine IEExecuteCard();
  engine::Routine IEChangeColor();

 private:
  void ChangeCell(const CellRef& source, const CellRef& cell);
  void FlyClover(engine::Ref<engine::SceneObject> clover, CellRef cell, engine::Ref<ItemView> item,
                 Types::ColorType formerColor, Types::ItemType formerType);
};

}  // namespace Pelorin::Match3::Views
