// Carnation: up to three 2 x 2 boxes land on squares drawn by the battle generator,
// then fire together: their rows and columns light up in waves from the boxes to
// the board's edges and explode with the boxes' own cells. The boxes stay for the
// acting player's turn; a swap whose match covers a box fires that box again (the
// battle explodes what the view hands back) and removes it. A change of turn or
// round clears the rest.
#pragma once

#include <climits>
#include <functional>

#include <glm/vec3.hpp>

#include "board/board_types.h"
#include "board/match_records.h"
#include "engine/tween/ease.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class CarnationView : public BaseSkillView {
 public:
  /// One box: its cells (a square adds top-left, top-right, bottom-right, bottom-left),
  /// their centre and bounds, and the object shown over them.
  class CellGroup : public engine::Object {
   public:
    engine::List<engine::Ref<CellView>> SelectedCells = engine::List<engine::Ref<CellView>>::New();
    glm::vec3 Center{0.0f};
    engine::Ref<engine::SceneObject> SelectBox;
    std::int32_t MaxX = -1;
    std::int32_t MaxY = -1;
    std::int32_t MinX = INT_MAX;
    std::int32_t MinY = INT_MAX;
    std::int32_t Count = 0;

    /// Ignores a missing cell or one already in the box.
    void Add(engine::Ref<CellView> cell);
    engine::Ref<CellView> GetChild(std::int32_t index);
    /// Destroys the box object and forgets the cells; the bounds stay as they were.
    void Clear();
    bool Contains(const engine::Ref<CellView>& cell) const;
    /// In one of the box's full columns or rows.
    bool InCross(const engine::Ref<CellView>& cell) const;
  };
  using GroupList = engine::List<engine::Ref<CellGroup>>;
  using ComboList = engine::List<engine::Ref<Datas::MatchCombo>>;
  using SwapMatchDone = std::function<void(CellList, ComboList)>;

  /// Without it the skill would never end; it still does (see IEExecuteCard).
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _backFXTemplate;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _selectBoxTemplate;
  /// The burst at a firing box's centre; plays "Default".
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _selectBoxExplodeTemplate;
  ZIN_SERIALIZED std::int32_t _boxSelectCount = 3;
  ZIN_SERIALIZED float _shakeMultiplier = 0.5f;
  ZIN_SERIALIZED float _shakeMoveRate = -1.0f;
  ZIN_SERIALIZED float _skillMoveItemDelay = 1.5f;  ///< seconds; all timings below are seconds
  ZIN_SERIALIZED float _selectBoxShowInterval = 0.15f;
  ZIN_SERIALIZED float _selectBoxShowScaleDuration = 0.2f;
  ZIN_SERIALIZED engine::Ease _selectBoxShowScaleEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED float _autoMoveMatchItemDelay = 0.5f;
  ZIN_SERIALIZED glm::vec3 _itemScale{1.15f, 1.15f, 1.0f};
  ZIN_SERIALIZED float _itemScaleDuration = 0.2f;
  ZIN_SERIALIZED engine::Ease _itemScaleEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED float _selectBoxCellsLightDelay = 0.25f;
  ZIN_SERIALIZED float _selectBoxTriggerSpreadDelay = 0.25f;
  ZIN_SERIALIZED float _selectBoxTriggerSpreadInterval = 0.25f;
  ZIN_SERIALIZED float _selectBoxTriggerEffectDelay = 1.0f;
  ZIN_SERIALIZED float _selectBoxExplodeDelay = 0.8f;
  ZIN_SERIALIZED float _selectBoxDestroyDelay = 0.25f;
  ZIN_SERIALIZED float _destroyAllExistingCellsDelay = 0.45f;
  /// The boxes in play, in the order placed; none when there is none.
  GroupList _selectCellGroups;

  /// Also finds the hero's own templates by name.
  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void CancelCard() override;
  void QuitCard() override;

  /// Lets go of the hub slots and clears every box.
  void OnTurnOrRoundChange();
  /// Adds boxes to `cellGroups` until it holds `_boxSelectCount`, where room is left.
  void GetNoneMatchedCellGroup(GroupList cellGroups);
  /// The square with `selectCell` at its top left, its cells not in `cellDict`; none otherwise.
  engine::Ref<CellGroup> GetCellSquareGroup(CellRef selectCell, CellList cellDict);
  /// The cells of the boxes' crosses, in waves from the boxes outwards.
  engine::List<CellList> SplitSquareCellGroup(GroupList groups);
  void ScaleTriggerCells(CellList cells, glm::vec3 scale);
  void LightTriggerCells(CellList cells, bool showScale);

  engine::Routine IEExecuteCard();
  engine::Routine IEOnSwapMatch(ComboList matchCombos, SwapMatchDone onComplete);
  engine::Routine IEFinishAnim();
  /// Fires every box for show, without exploding anything; the boxes stay.
  engine::Routine IEFirstCheckExplodeAllCells();
  /// Fires for show the boxes that hold a cell of `matchCells`, moving them to `explodeGroup`.
  engine::Routine IECheckExplodeAllCells(CellList matchCells, GroupList explodeGroup);

 private:
  void HoldSlots();
  void OnSwapMatch(ComboList matchCombos, std::function<void(CellList, ComboList)> onComplete);
  engine::Routine IEShowBoxes();
  /// The firing display; with `clearBoxes` each box goes a moment after its burst.
  engine::Routine IEFire(GroupList groups, engine::List<CellList> waves, bool clearBoxes);
  void Burst(const engine::Ref<CellGroup>& group, bool clearBox);
  GroupList TakeBoxesHolding(const CellList& cells);
  void ShakeCamera();
  static CellList BoxCells(const GroupList& groups);
  static CellList WaveAndBoxCells(const engine::List<CellList>& waves, const GroupList& groups);
};

}  // namespace Pelorin::Match3::Views
