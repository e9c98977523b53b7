// The battle driver: one component of the battle scene that owns the board's
// presenters, creates the level and keeps the per-column queues of colours from
// which refills take theirs. The board presenters reach each other through it.
// Its move, replay, round, score and end-of-battle operations build on this.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "battle/battle_stored_data.h"
#include "board/board_types.h"
#include "board/match_records.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/cover_presenter.h"
#include "board_view/drop/drop_manager.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_presenter.h"
#include "config/datas/battle_datas.h"
#include "core/date_time.h"
#include "core/lurvik_tools.h"
#include "engine/core/list.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Pelorin::Match3::Controllers {
class Match3Controller;
}

namespace Pelorin::Match3::Presenters {

enum class RoundState : std::int32_t { None = 0, Start = 1, Running = 2, End = 3 };
/// The own side's progress at a round's end.
enum class UserRoundEndState : std::int32_t { None = 0, SendLatestSeq = 1, SendMissedData = 2, RoundEnd = 3 };
/// The opponent side's progress at a round's end.
enum class OpRoundEndState : std::int32_t { None = 0, SendMissedSeq = 1, ExecuteAll = 2, RoundEnd = 3 };

class LevelPresenter : public engine::Component {
 public:
  using ColorQueue = engine::List<Types::ColorType>;

  engine::Ref<Presenters::GridPresenter> GridPresenter;
  engine::Ref<Presenters::FXPresenter> FXPresenter;
  /// This battle's statistics, made anew each time the driver initialises.
  engine::Ref<Datas::BattleStoredData> BattleStoredData;
  engine::Ref<Presenters::CellPresenter> CellPresenter;
  engine::Ref<Presenters::ItemPresenter> ItemPresenter;
  engine::Ref<Presenters::CoverPresenter> CoverPresenter;
  engine::Ref<Managers::DropManager> DropManager;
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::SpriteRenderer> _blackShadow;
  engine::Ref<engine::SpriteRenderer> _whiteShadow;
  engine::Ref<engine::SpriteMask> _frontMask;
  engine::Ref<engine::SpriteMask> _skillMask;
  /// Shared by the item sprites; its "_Sat" sets their saturation.
  engine::Ref<engine::Material> _elementMat;
  engine::Ref<Pelorin::Tools::LurvikTools> _lurvikTools;
  engine::Ref<engine::Tween> _maskTweener;
  Presenters::RoundState RoundState = Presenters::RoundState::None;
  Presenters::UserRoundEndState UserRoundEndState = Presenters::UserRoundEndState::None;
  Presenters::OpRoundEndState OpRoundEndState = Presenters::OpRoundEndState::None;
  bool _isExtraMoveAvailable = true;
  /// Extra moves from modes and elements may be granted.
  bool IsModeExtraMoveAvailable = true;
  bool IsUnusualItemScoreAvailable = true;
  bool IsStraightCheckMatch = false;
  /// The FreelyMove play mode is active.
  bool IsFreelyMove = false;
  bool IsSkillNoEffected = true;
  bool IsTimeup = false;
  bool IsImmediateTimeUp = false;
  bool IsExChange = false;
  bool IsTimePaused = false;
  std::int32_t PreUserScore = 0;
  std::int32_t PreOpScore = 0;
  bool IsCardUpdateAvailable = false;
  bool IsPerksUpdateAvailable = false;
  engine::List<engine::Ref<Datas::MatchCombo>> MatchCombos;
  /// One colour queue per board column, oldest first; refills take from the front.
  engine::List<ColorQueue> PreCreatedColors = engine::List<ColorQueue>::New();
  engine::Weak<Controllers::Match3Controller> _match3Controller;
  engine::Ref<Datas::BattleDatas> _battleConfig;
  engine::List<engine::Ref<Views::CellView>> ExplodeWithMatchCells =
      engine::List<engine::Ref<Views::CellView>>::New();
  /// The swap's matches, read by the RedDanger mode after a successful swap.
  engine::List<engine::Ref<Datas::MatchCombo>> SwapMatchCombos =
      engine::List<engine::Ref<Datas::MatchCombo>>::New();
  std::int32_t _preRound = 0;
  std::int32_t _preSide = 0;
  std::int32_t _preRoundUserScore = 0;
  std::int32_t _preRoundOpScore = 0;
  std::int32_t _roundScore = 0;
  std::int32_t _roundFXScore = 0;
  Pelorin::Tools::DateTime GameStartTime;
  bool IsUserTimeoutCountdown = false;
  bool IsOpTimeoutCountdown = false;
  bool isDebugOver = false;

  /// The colour count of the battle; the start record sets it. Draws keep it within 2 to 6.
  std::int32_t ColorNum = 6;

  bool GetIsExtraMoveAvailable() const { return _isExtraMoveAvailable; }
  /// Sets both extra-move flags.
  void SetIsExtraMoveAvailable(bool value);

  /// Takes the controller and its tuning, makes the grid, and sets up the board presenters.
  void Init();
  void InitStates();
  /// Builds the current level's board and its first fill. The order of the steps is
  /// part of what keeps both clients' boards equal: each of them draws.
  void CreateLevel();
  /// The tutorial's first and second levels replace the current level.
  void SelectLevel();
  /// The grid's cell at column x, row y.
  engine::Ref<Views::CellView> GetGrid(std::int32_t x, std::int32_t y);

  /// One queue per board column, each given a further batch of drawn colours.
  void CreatePreCreatedColors();
  /// Takes the next colour of the column's queue, drawing a batch first when it is empty.
  Types::ColorType GetPreCreatedColor(std::int32_t startCellX);

 private:
  /// 1000 colours drawn from the battle generator, never the same twice in a row.
  void AppendColorBatch(ColorQueue& queue);
  std::int32_t ClampedColorNum() const;
};

}  // namespace Pelorin::Match3::Presenters
