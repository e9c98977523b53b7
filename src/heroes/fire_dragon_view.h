// FireDragon: one extra swap of two neighbouring items, chosen by a swipe. It counts
// only if it makes a match; then flames run from every matched cell across its line,
// up to three cells each way, and those cells explode with the match. The swipe
// travels to the opponent as an ordinary move and is replayed there through the same
// match test, so both boards accept or undo it alike; the robot swipes the last
// possible swap. Nothing on this path draws a random number.
#pragma once

#include "board/board_types.h"
#include "board/match_records.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Datas {
class MoveData;
}

namespace Pelorin::Match3::Types {
/// The line along which a dragon's flames run from a matched cell.
enum class SkillOrientation : std::int32_t { None = 0, Horizontal = 1, Vertical = 2, HV = 3 };
}  // namespace Pelorin::Match3::Types

namespace Pelorin::Match3::Datas {
/// A matched cell from which flames run, and their line.
class DragonSkillCell : public engine::Object {
 public:
  engine::Ref<Views::CellView> CenterCell;
  Types::SkillOrientation SkillOrientation = Types::SkillOrientation::None;
};
}  // namespace Pelorin::Match3::Datas

namespace Pelorin::Match3::Views {

class FireDragonView : public BaseSkillView {
 public:
  using DragonCells = engine::List<engine::Ref<Datas::DragonSkillCell>>;
  using Combos = engine::List<engine::Ref<Datas::MatchCombo>>;

  /// Laid over every item the flames mark; it moves and goes with the item.
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _maskColorTemplate;
  /// One flame; each matched cell gets two, back to back along its line.
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _fireTemplate;
  ZIN_SERIALIZED float _backShowDelay = 0.2f;  ///< seconds that open the burn
  engine::List<engine::Ref<engine::SceneObject>> _particleFires =
      engine::List<engine::Ref<engine::SceneObject>>::New();
  CellRef _cell0;  ///< the current swipe's start
  CellRef _cell1;  ///< and its target

  /// Also "MaskColorTemplate" and "FireTemplate" by name.
  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void FinishCard() override;
  void CancelCard() override;
  /// The battle ended: the flames go with the skill.
  void QuitCard() override;
  void CheckAIInput() override;

  engine::Routine IEExecuteCard();
  void StartCheckingMove();
  void HandleSwipe(engine::Ref<engine::Transform> tsfm0, engine::Ref<engine::Transform> tsfm1);
  void HandleSwipe(engine::Ref<engine::Transform> tsfm0, Types::Direction dir);
  /// One swap when both cells exist, are free, still and side by side; false when refused.
  bool ExecSwipe(CellRef cell0, CellRef cell1, Action onSwapFinished);
  void ReExecSwipe(CellRef cell0, CellRef cell1, Action onSwapFinished);
  void HandleNetMove(engine::Ref<Datas::MoveData> moveData);
  /// A swap has ended: a match accepts the swipe, none swaps back.
  void CheckMatch();
  void SwipeSuccess();
  using BaseSkillView::IEContinueCard;  // the cell-targeted one, which this hero never uses
  /// The burn, up to the battle's match; the skill's end is parked for the battle.
  engine::Routine IEContinueCard();
  /// The battle has settled the burn: the skill's parts hide and it finishes.
  void ContinueSkill();
  engine::Routine IEEndSkill();
  /// The burn cells of the matches (never a matched cell); fills the flames' centres.
  CellList GetFireDragonSquare(Combos matchCombos, DragonCells dragonSkillCells);
  void AddHorizontals(CellList cells, CellList burn, DragonCells dragonSkillCells);
  void AddVerticals(CellList cells, CellList burn, DragonCells dragonSkillCells);
  void AddTLs(CellList cells, CellList burn, DragonCells dragonSkillCells);
  /// Adds the board position's cell (holes too) once; nothing off the board.
  void Add2Cells(std::int32_t x, std::int32_t y, CellList cells);
  void ExecAIInput();
  /// Waits for an open battle link, then swipes for the robot.
  engine::Routine IECheckWSState();

 private:
  void AddLine(CellList cells, CellList burn, DragonCells dragonSkillCells,
               Types::SkillOrientation orientation);
  void GiveSwipesBack();
  void TakeSwipes();
  void MarkItem(const CellRef& cell);
  bool _holdsMove = false;
};

}  // namespace Pelorin::Match3::Views
