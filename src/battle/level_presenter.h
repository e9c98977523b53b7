// The battle driver: one component of the battle scene that owns the board's
// presenters, binds itself to board input, the battle session and the hub, creates
// the level and keeps the per-column queues of colours from which refills take
// theirs. Its operations live in topic files: moves and replay
// (level_presenter_moves.cpp), the board's shuffle and skulls (_board.cpp), rounds,
// scores and the end of the battle (_rounds.cpp), and the camera, the shadows and
// masks in front of the board (_view.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "battle/battle_stored_data.h"
#include "board/board_types.h"
#include "board/cell_records.h"
#include "board/match_records.h"
#include "board/robot_detect.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/cover_presenter.h"
#include "board_view/drop/drop_manager.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_presenter.h"
#include "config/datas/battle_datas.h"
#include "config/datas/camera_shake_data.h"
#include "core/date_time.h"
#include "core/lurvik_tools.h"
#include "engine/anim/skeletal_player.h"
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
namespace Pelorin::Match3::Tools {
class BaseModeElement;
class BaseUnusualElement;
}  // namespace Pelorin::Match3::Tools
namespace Pelorin::Match3::Services {
class NetService;
class HttpService;
}  // namespace Pelorin::Match3::Services
namespace Pelorin::Match3::Views {
class FingerView;
class BasePerksView;
}  // namespace Pelorin::Match3::Views
namespace Pelorin::Match3::Datas {
class MoveData;
class CellClickData;
class WBattleOverResult;
class SLocalEndInfoResult;
class SLocalEndInfoParam;
}  // namespace Pelorin::Match3::Datas
namespace Pelorin::Match3 {
class InputManager;
}
namespace Pelorin::Match3::Presenters {
class UIBattlePresenter;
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
  /// The robot's move chooser; made anew by each `CreateLevel`.
  engine::Ref<Utilities::RobotDetect> RobotDetect;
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
  /// The finger that shows the opponent's replayed moves.
  engine::Ref<Views::FingerView> _fingerView;
  engine::Ref<Services::NetService> _netService;
  engine::Ref<Services::HttpService> _httpService;
  engine::Ref<Pelorin::Tools::LurvikTools> _lurvikTools;
  engine::Ref<InputManager> _inputManager;
  engine::Ref<engine::Tween> _maskTweener;
  Presenters::RoundState RoundState = Presenters::RoundState::None;
  Presenters::UserRoundEndState UserRoundEndState = Presenters::UserRoundEndState::None;
  Presenters::OpRoundEndState OpRoundEndState = Presenters::OpRoundEndState::None;
  /// The battle's special element, at most one.
  engine::Ref<Tools::BaseUnusualElement> UnusualElement;
  /// The battle's play modes, in the start record's order.
  engine::List<engine::Ref<Tools::BaseModeElement>> ModeElements =
      engine::List<engine::Ref<Tools::BaseModeElement>>::New();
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
  engine::Ref<Presenters::UIBattlePresenter> _uiBattlePresenter;
  engine::List<engine::Ref<Views::CellView>> ExplodeWithMatchCells =
      engine::List<engine::Ref<Views::CellView>>::New();
  /// The swap's matches, read by the RedDanger mode after a successful swap.
  engine::List<engine::Ref<Datas::MatchCombo>> SwapMatchCombos =
      engine::List<engine::Ref<Datas::MatchCombo>>::New();
  /// Skulls that exploded and wait to fly back onto the board, oldest first.
  engine::List<engine::Ref<Datas::SkullGo>> _skullGos = engine::List<engine::Ref<Datas::SkullGo>>::New();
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

  LevelPresenter();
  ~LevelPresenter() override;

  bool GetIsExtraMoveAvailable() const { return _isExtraMoveAvailable; }
  /// Sets both extra-move flags.
  void SetIsExtraMoveAvailable(bool value);

  // ---- Set-up and teardown.
  /// Takes the controller, its tuning and HUD, makes the grid, sets up the board
  /// presenters and the effects, and binds input, the session and the hub.
  void Init();
  void InitStates();
  void InitInputActions();
  void ClearInputActions();
  /// The driver's handler alone on the input event: the perk views give input back so.
  void BindInputDown();
  void BindInputSwipe();
  void BindInputSwipeDir();
  void BindNetCellClick();
  void InitCallbacks();
  void ClearCallbacks();
  void OnDestroy() override;

  // ---- Level creation.
  /// Builds the current level's board and its first fill. The order of the steps is
  /// part of what keeps both clients' boards equal: each of them draws.
  void CreateLevel();
  /// The tutorial's first and second levels replace the current level.
  void SelectLevel();
  /// Makes the session's special element, when it has one with a class.
  void CheckUnusual();
  /// Makes the session's play modes that have a class, in order.
  void CheckMode();
  /// `text` is not used.
  void SetRobotLevel(std::int32_t level, const std::string& text);
  /// The grid's cell at column x, row y.
  engine::Ref<Views::CellView> GetGrid(std::int32_t x, std::int32_t y);

  /// One queue per board column, each given a further batch of drawn colours.
  void CreatePreCreatedColors();
  /// Takes the next colour of the column's queue, drawing a batch first when it is empty.
  Types::ColorType GetPreCreatedColor(std::int32_t startCellX);

  // ---- Moves and their replay (level_presenter_moves.cpp).
  using CellRef = engine::Ref<Views::CellView>;
  using TransformRef = engine::Ref<engine::Transform>;
  /// A press on a cell squeezes its item; nothing is sent.
  void HandleClick(TransformRef tsfm);
  /// The finger moved from one cell onto another: a neighbour becomes a move.
  void HandleSwipe(TransformRef tsfm0, TransformRef tsfm1);
  /// The finger moved from a cell in a screen direction.
  void HandleSwipe(TransformRef tsfm, Types::Direction direction);
  bool IsCellCanBeMoved(CellRef cell0, CellRef cell1);
  /// The one way a swap runs, own and replayed: locked or moving cells refuse it.
  void ExecSwipe(CellRef cell0, CellRef cell1);
  /// Swaps two items with no match check and sends nothing.
  void OnlySwipe(CellRef cell0, CellRef cell1);
  /// Offers the swap's matches to the hero that asked for them (`OnSkillCarnation`):
  /// the cells it hands back explode with the match and the matches it hands back
  /// make no special. `onReady` runs once it answered, at once when none asked.
  void HandSwapMatchesToSkill(std::function<void()> onReady);
  /// A move on the own turn under a perk lesson's tip: the lesson is stored as seen
  /// (the hammer's first), the tip goes a second later and the paused battle goes on.
  void HidePerksTip();
  /// The opponent's swap, shown by the finger and then executed; a move naming a cell
  /// off the board or two cells that are not neighbours is dropped.
  void HandleNetMove(engine::Ref<Datas::MoveData> moveData);
  /// The opponent's press; one off the board is dropped.
  void HandleNetClick(engine::Ref<Datas::CellClickData> cellClickData);
  void FingerSwipe(glm::vec3 fromPos, glm::vec3 toPos, std::function<void()> swipeAction);
  void FingerClick(glm::vec3 pos, std::function<void()> onComplete);
  /// Fires a hero card when its side's energy is exactly full.
  void Card(std::string userId);
  void CancelCard(std::string userId);
  /// A perk that still waits for its target is cancelled here and on the opponent's client.
  void TryCancelPerks(engine::Ref<Views::BasePerksView> perks);

  // ---- The board's shuffle and skulls (level_presenter_board.cpp).
  /// Moves the items so the colours are dealt anew; the seconds the animation takes.
  float ShuffleItems(bool isImmediately);
  void HandleExplodeSkull(CellRef cell);
  void CreateSkulls(engine::List<CellRef> cells);
  /// Flies the waiting skulls onto the board; false when none waited.
  bool FlySkulls();
  void RemoveSkullGo(engine::Ref<Datas::SkullGo> skullGo);
  void ClearSkullGos();
  void LateRemoveTsfm(TransformRef tsfm, float duration);
  /// Announces that a drop has landed; true when a handler asks for another drop.
  bool CallDropEnd();

  // ---- Camera, shadows, masks and saturation (level_presenter_view.cpp).
  /// A 9:16 screen or a wider one sees the board at 9.6 units half height; a narrower
  /// one sees more height.
  void AdjustCamera();
  /// Hands the shake description to the board camera's shaker, when it has one.
  void SetShakeData(engine::Ref<Datas::CameraShakeData> shakeData);
  /// Lays the shadows and masks over the board and hides them.
  void InitMask();
  void ShowMask();
  void HideMask();
  void ShowSkillMask();
  void HideSkillMask();
  /// Fades the dark shadow in to 0.8; the fade it replaces never completes.
  void FadeShowMask(float duration, std::function<void()> onComplete);
  /// Fades the dark shadow out, completes, then turns it off.
  void FadeHideMask(float duration, std::function<void()> onComplete);
  void StopMaskTweener();
  void FadeHideMaskThenResetRole(float time, engine::Ref<engine::SkeletalPlayer> role);
  /// Up to `destAlpha` and back down, `halfDuration` seconds each way.
  void FlashWhite(float halfDuration, float destAlpha);
  /// Takes the first item's material and dims it to half saturation.
  void InitElementMat();
  void InitElementMat(TransformRef item);
  void SetElementsMat(float val);
  void BrightenElements();
  void DarkenElements();

  // ---- Turns, rounds, scores and the end of the battle (level_presenter_rounds.cpp).
  using ItemRef = engine::Ref<Views::ItemView>;
  /// The turn's clock ran out: input closes and the banner shows on the mover's side.
  void ShowTimeup();
  void HandleTimeup();
  /// The time-up is definite: it is sent and the turn is marked timed out.
  void TrueTimeup();
  /// The opponent's time-up: the banner, then the turn is marked timed out.
  void HandleReceivedTimeup();
  void ShowOpTimeoutCountdown(std::int32_t timeLeft);
  void ShowUserTimeoutCountdown(std::int32_t timeLeft);
  void StopUserTimeoutCountdown();
  void StopOpTimeoutCountdown();
  /// The clocks run again unless a skill or a perk holds them.
  void CheckContinueTime();
  /// Remembers the round, side and scores of a round-switch request; logs a new one.
  void RequestSwitchRound();
  void RequestConfirmBattleEnd();
  /// Ends the round's banner and raises "Next" once the round gate opens.
  void GotoNextRound();
  /// The round's expected score, for explosions that fly no score of their own.
  void AddRoundScore(CellRef cell);
  void AddRoundScore(ItemRef item);
  std::int32_t GetScoreMultiple();
  /// The round's delivered score, as the score flights land.
  void AddFXScore(bool isUser);
  void AddFXScore(bool isUser, std::int32_t score);
  /// Every announced point of the turn has been delivered.
  bool IsRoundScoreFinished();
  void ResetRoundScore();
  /// The battle is left: a robot battle settles with the server.
  void HandleSettlement(bool isConcede, bool isNormal);
  void HandleSurrender();
  /// The battle is over; only the first result reaches the state machine.
  void HandleEndBattle(engine::Ref<Datas::WBattleOverResult> result);
  void HandleNetErrors();
  void Back2Main();
  void IELoadMainPage();

 private:
  /// Lets go of the board's element and the play modes, which hold this driver.
  void ReleaseElements();
  /// Time-up: the own waiting perks, or (in a robot battle) the robot's.
  void CancelWaitingPerks(bool opponent);
  bool IsPerksExecuting() const;
  /// The running turn, both sides' steps and the opponent's queue, for time-up log lines.
  std::string TurnOfTimeup() const;
  bool ReadDetectFlag();
  void TweenSaturation(float target);
  /// Not a network battle, a local robot's, and not a tournament's.
  bool IsRobotBattle() const;
  void RequestLocalSettlement(bool isConcede, bool isNormal);
  static engine::Ref<Datas::WBattleOverResult> MakeBattleOverResult(const Datas::SLocalEndInfoResult& answer,
                                                                    const Datas::SLocalEndInfoParam& request);
  /// 1000 colours drawn from the battle generator, never the same twice in a row.
  void AppendColorBatch(ColorQueue& queue);
};

}  // namespace Pelorin::Match3::Presenters
