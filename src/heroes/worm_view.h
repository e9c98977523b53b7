// Worm: a colour and a mirroring are drawn by the battle generator, a road is laid
// across the board from the left edge to the right through every cell of that colour
// (the road grid), a marker walks it cell by cell and every walked cell explodes.
// No target and no cancel. The road search is deterministic, so both clients lose
// the same cells. The battle plays every hero through the skill view base; the worm
// takes its life cycle (set-up, activity flag, quit) from there and leaves the rest
// of the base unused: no script branch, no targeting, no robot pick, no sound.
#pragma once

#include <vector>

#include "board/board_types.h"
#include "board/grid_records.h"
#include "engine/anim/clip_player.h"
#include "heroes/base_skill_view.h"
#include "heroes/road_grid.h"

namespace Pelorin::Match3::Types {
enum class FXType : std::int32_t;
}

namespace Pelorin::Match3::Views {

class WormView : public BaseSkillView {
 public:
  ZIN_SERIALIZED float _moveDelay = 1.0f;     ///< seconds between the intro and the road search
  ZIN_SERIALIZED float _moveDuration = 1.0f;  ///< seconds of one exchange in IESwapCells
  ZIN_SERIALIZED float _endDelay = 1.0f;      ///< seconds between the explosion and the outro
  /// The marker that walks the road.
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _horse;
  ZIN_SERIALIZED engine::Ref<CreateRoad> _pathGenerator;
  /// Effects made by CreateFX; the outro destroys them.
  engine::List<engine::Ref<engine::ClipPlayer>> _fxLights =
      engine::List<engine::Ref<engine::ClipPlayer>>::New();
  engine::Ref<engine::Tween> _horseTweener;  ///< the marker's last exit move

  /// Also "Horse" and "Road" by name.
  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  /// The worm cannot be cancelled.
  void CancelCard() override;
  void FinishCard() override;
  /// The battle ended mid-skill: the lights and the marker go with it.
  void QuitCard() override;

  void MoveHorse(CellRef curCell, CellRef nextCell);
  void CreateFX(CellList rows, Types::FXType targetColorType);
  engine::Routine IESwapCells(CellRef nativeCell, CellRef movedCell);
  engine::Routine IEExecuteCard();
  engine::Routine IEFindPoints();
  engine::Routine IEFinishAnim();

  /// The colours a battle of `colorNum` colours offers the road: the third colour up to
  /// the last one (none below three colours).
  static std::vector<Types::ColorType> RoadColours(std::int32_t colorNum);

 private:
  /// The board cell of a road tile, rows mirrored unless `isInverse`; none off the board.
  CellRef CellOfTile(const Datas::IntV2& tile, bool isInverse) const;
  Datas::IntV2 TileOfCell(const CellRef& cell, bool isInverse) const;
  /// The cells of `colour` in board order, and the road through them; empty when it fails.
  CellList CellsOfColour(Types::ColorType colour) const;
  engine::Routine IEBuildRoad(CellList cells, bool isInverse);
  void ShowLight(Types::FXType type, const CellRef& cell);
  void RemoveLights();
  void HideHorse();
  /// The lights of the running use, blue and yellow.
  std::vector<engine::Ref<engine::ClipPlayer>> lightFXs;
};

}  // namespace Pelorin::Match3::Views
