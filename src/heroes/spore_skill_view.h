// The base of the heroes whose spores land on one colour of a checkerboard laid over
// the board (BlockHead, MatchstickMen, Cupid). It holds what their rule shares: the
// board's size, read again at each use because a hero is set up before its board is
// built; the candidates (plain uncovered items not of the acting player's colour);
// the pick of targets from the battle generator; the tweens that quitting kills; and
// the grow phase that starts one target after another and waits for all of them;
// and the refill that follows.
#pragma once

#include <functional>
#include <vector>

#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class SporeSkillView : public BaseSkillView {
 public:
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _sporesTemplate;
  ZIN_SERIALIZED std::int32_t _sporesCount = 6;
  std::int32_t MaxWidth = 0;
  std::int32_t MaxHeight = 0;
  /// Every flight and tracked delayed call of the use, so that quitting can kill them.
  engine::List<engine::Ref<engine::Tween>> _animTweeners = engine::List<engine::Ref<engine::Tween>>::New();

 protected:
  /// One target's grow step; it calls `done` when the target has gone.
  using GrowStep = std::function<engine::Routine(int index, Action done)>;

  void ReadBoardSize();
  /// Drops the last use's tweens and reads the board's size (the start of a use).
  void BeginUse();
  /// Kills the use's tweens, then quits as every hero does.
  void QuitUse();
  /// Keeps `tween` with the use: finishing forgets it, quitting and cancelling kill it.
  void Keep(engine::Ref<engine::Tween> tween);

  /// A plain uncovered item not of the acting player's colour (the leader plays Color1,
  /// the other Color2; each client works the actor out from its own side).
  bool IsOtherPlainItem(const CellRef& cell) const;
  /// The cells of one checkerboard colour (one draw decides which) that `qualifies`
  /// accepts, column by column.
  CellList CheckerboardCells(const std::function<bool(const CellRef&)>& qualifies);
  /// Shuffles `candidates`, draws up to `_sporesCount` of them and puts them in board
  /// order (by column, then row); every draw comes from the battle generator.
  CellList DrawTargets(CellList candidates);

  /// Runs `grow` for each of `count` targets, `interval` seconds apart, and waits until
  /// every one has called its `done`.
  engine::Routine GrowInTurn(int count, float interval, GrowStep grow);
  /// Unlocks every cell, then lets the board drop and refill once.
  engine::Routine RefillBoard();

  /// The spores of the current use; quitting destroys those still on screen.
  std::vector<engine::Ref<engine::SceneObject>> _spores;
  void DestroySpores();
};

}  // namespace Pelorin::Match3::Views
