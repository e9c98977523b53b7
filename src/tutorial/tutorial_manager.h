// The feature tutorials: each home-page feature is a track of steps, each step one
// highlighted control. The manager holds the step tables, the stored progress of every
// track, the gates that decide whether a track is due for the player's cups and
// account, the rebuilding of progress from the server's state after a reinstall, the
// battle perk tips' one-shot flags and the analytics of the steps. It shows nothing
// itself: a screen asks whether a step is due, `ShowNextTutorial` raises
// `OnTutorialStart`, and the screen that owns the control shows the overlay and
// reports the step done. The manager lives for the whole process; `Init` runs each
// time the home page or a battle starts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/board_types.h"
#include "core/singleton.h"
#include "engine/core/event.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "tutorial/tutorial_params.h"
#include "tutorial/tutorial_types.h"

namespace Pelorin::Match3::Services {
class HttpService;
}
namespace Pelorin::Match3::Views {
class UITutorialClickView;
}

namespace Pelorin::Match3::Managers {

class TutorialManager : public Pelorin::Tools::Singleton<TutorialManager> {
 public:
  using TutorialTrack = Datas::TutorialTrack;
  using TutorialType = Datas::TutorialType;

  TutorialManager();
  static engine::Ref<TutorialManager> Instance() { return Singleton::Instance(); }

  /// Master switch: while false every gate but the sticker one answers "done", no
  /// progress is stored and no step starts.
  bool enabled = true;
  /// The first-run battles' trainer: the stick-man (hero 131), else the cowboy (101).
  bool IsStickManTutorial = true;
  /// A forced tutorial is running on the home page.
  bool IsTutorialing = false;
  /// An overlay is up; no next step starts meanwhile.
  bool IsShowing = false;

  /// Hides the overlay between two steps of the perk loadout.
  static inline std::function<void()> OnHideTutorialPrevToNext;
  /// Hides the overlay; screens, the skip button and the battle raise it.
  static inline std::function<void()> OnHideTutorial;
  /// Hides the hand hint; the tab bar raises it on every page change.
  static inline std::function<void()> OnHideHandTip;
  /// A step is due: the screen that owns its control shows it over `maskTarget`.
  static inline engine::Event<void(Datas::TutorialType, engine::Ref<engine::RectTransform>)> OnTutorialStart;

  /// Takes the server facade and the stored progress, binds the two hiding hooks to
  /// the overlay, and keeps the hand hint's parent.
  void Init(engine::Ref<engine::Transform> handParent);
  /// Drops the screens' hooks and the overlay when the home page goes; progress,
  /// flags and the step-to-step hiding hook stay.
  void Clear();

  // ---- The overlay of the feature steps (one per scene, made on first need). The
  // requests that open a step refuse while one shows; a refused request does nothing.
  engine::Ref<Views::UITutorialClickView> GetTipView();
  /// Fills the parent: unit scale, anchors 0..1, no offsets.
  static void StretchTransform(engine::Ref<engine::RectTransform> transform);
  /// Opens the overlay under `viewParent` with a rounded hole over `highlightArea` and
  /// the hand on `handTarget`; `continuous` keeps the last step's parts and only swaps the target.
  void ShowTutorialView(engine::Ref<engine::RectTransform> highlightArea,
                        engine::Ref<engine::Transform> viewParent, glm::vec2 centerOffset,
                        engine::Ref<engine::RectTransform> handTarget, bool continuous, glm::vec3 handSize);
  void ShowTutorialView(engine::Ref<engine::RectTransform> highlightArea,
                        engine::Ref<engine::Transform> viewParent,
                        engine::Ref<engine::RectTransform> handTarget, bool continuous, glm::vec3 handSize);
  /// As `ShowTutorialView`, with a round hole.
  void ShowTutorialViewCircle(engine::Ref<engine::RectTransform> highlightArea,
                              engine::Ref<engine::Transform> viewParent, glm::vec2 centerOffset,
                              engine::Ref<engine::RectTransform> handTarget, bool continuous,
                              glm::vec3 handSize);
  void ShowHandClick(engine::Ref<engine::RectTransform> target, glm::vec3 handsize);
  void SetHighlightedSizeScale(glm::vec2 sizeScale);
  void ShowDialogPop(glm::vec2 worldPos, std::string text, Types::Direction arrowDir, float arrowX,
                     bool skipPivot);
  /// The tapping hand alone, with no hole; it neither waits for nor marks a step.
  void ShowHandClickTip(engine::Ref<engine::RectTransform> target, engine::Ref<engine::Transform> parent,
                        bool disableScroll, glm::vec3 handSize);
  /// A battle perk's tip: a hole over the perk, its text, and any touch calls `onClick` and closes.
  void ShowPerksTip(engine::Ref<engine::RectTransform> target, engine::Ref<engine::Transform> parent,
                    std::string localKey, std::function<void()> onClick);
  void SetTouchAny(std::function<void()> onClicked);
  void SetTouchAnyEnable(bool enable, bool showTxt, std::function<void()> touchEnd);
  /// The guide walks in with a line; a touch anywhere calls `onClick`.
  void ShowRoleAsideView(engine::Ref<engine::Transform> parent, std::string localKey,
                         std::function<void()> onClick, Types::Direction dir);
  /// As `ShowRoleAsideView`; reopening moves the continue caption beside the sticker book.
  void ShowRoleAsideViewStickerEnd(engine::Ref<engine::Transform> parent, std::string localKey,
                                   std::function<void()> onClick, Types::Direction dir);
  void ShowRoleAsideViewStickerTaskEnd(engine::Ref<engine::Transform> parent, std::string localKey,
                                       std::function<void()> onClick, Types::Direction dir);
  void SetHandTarget(engine::Ref<engine::RectTransform> target);
  /// Offers the skip button: it stores `type` as done on `track` and hides the overlay.
  void ShowJumpTutorial(TutorialTrack track, TutorialType type);
  /// The hand slides from `from` to `to`, over the whole dimmed screen.
  void DragTip(glm::vec3 from, glm::vec3 to, engine::Ref<engine::Transform> parent);
  /// The hand slides over a hole of kind `maskType` around `maskTarget`.
  void ForceDragTip(engine::Ref<engine::RectTransform> maskTarget, glm::vec3 from, glm::vec3 to,
                    engine::Ref<engine::Transform> parent, std::int32_t maskType);
  void ShowSpecialItemsMergeTip(std::string txt, glm::vec3 itemPosition, Types::Direction direction);
  /// Ends the step: scroll views come back, the overlay closes.
  void HideClickView();
  /// Ends the step between two steps of one track; the next hole slides from this one.
  void HideToNextClickView();

  std::int32_t BattleCount() const { return _battleCount; }

  // ---- Steps and progress.
  /// The position of `type` in the step table of `track` (Ladder to Shop); -1 otherwise.
  std::int32_t GetTypeIndex(TutorialTrack track, TutorialType type);
  /// Raises the stored progress of `track` to the index of `type`; never lowers it.
  void SaveTutorialProgress(TutorialTrack track, TutorialType type);
  bool IsTutorialDone(TutorialTrack track, TutorialType type);
  /// The stored progress of Team to Shop; 0 for the other tracks.
  std::int32_t GetProgress(TutorialTrack track);
  /// Raises `OnTutorialStart` when `type` is a step of `track` beyond its progress.
  void ShowNextTutorial(TutorialTrack track, TutorialType type, engine::Ref<engine::RectTransform> maskRect);

  // ---- Gates: true when there is nothing to start.
  bool IsLadderRewardStartDone();
  bool IsSeasonPassStartDone();
  /// The one gate that does not look at `enabled`.
  bool IsStickerStartDone();
  bool IsStickerBookStartDone();
  bool IsShopStartDone();
  /// False only while the first perk lesson is still to start: at or above the perk
  /// unlock cups, with a stock of perks, no progress on its track and a slot unset or
  /// both slots on free perks.
  bool IsPerksStartDone();
  bool IsTeamUnlockStartDone();
  /// True when a forced tutorial is due: the ladder, season-pass and sticker gates in
  /// that order, each later one asked only when the earlier ones are done.
  bool IsTutorialWillForceStarting();

  /// Rebuilds the progress a reinstall lost from the account the login returned.
  void RecoveryData();
  /// Marks the ladder, season-pass, perk, shop and sticker tracks complete.
  void CompleteAllTutorial();

  // ---- Battle perk tips (these ignore `enabled`).
  void SetHammerState(std::int32_t state);
  void SetShuffleState(std::int32_t state);
  void SetSpecialExchangeState(std::int32_t state);
  bool IsHammerDone();
  bool IsShuffleDone();
  bool IsSpecialExchangeDone();

  /// Sends the analytics record of a feature step; the steps without a text send nothing.
  void LogEvent(TutorialType type);
  /// The analytics text of `type`; empty for the steps that send nothing.
  static std::string NewGuideText(TutorialType type);
  /// Kept for the scripts: the perk lessons start from their screens.
  void DispatchPerksTutorial();

 private:
  using StepTable = std::vector<TutorialType>;

  /// The record, loaded on first need; progress saved in one scene is seen in the next.
  Datas::TutorialParams& Data();
  void Store();
  /// The step table of `track` for Ladder to ForceBuyPerks; null otherwise.
  const StepTable* StepsOf(TutorialTrack track) const;
  /// The progress field of `track` for Ladder to ForceBuyPerks; null otherwise.
  std::int32_t* ProgressOf(TutorialTrack track);
  bool IsStoredTrack(TutorialTrack track) const;
  bool IsPerkTipDone(std::int32_t perkId, std::int32_t flag);
  void SetFlag(std::int32_t Datas::TutorialParams::* field, std::int32_t state);
  bool HasReceivedLadderReward60();

  void OpenStep(const engine::Ref<engine::RectTransform>& highlightArea,
                const engine::Ref<engine::Transform>& viewParent, glm::vec2 centerOffset,
                const engine::Ref<engine::RectTransform>& handTarget, bool continuous, glm::vec3 handSize,
                std::int32_t maskType);
  /// Under `parent`, filling it, drawn last, reset and open.
  void PlaceAndOpen(Views::UITutorialClickView& view, const engine::Ref<engine::Transform>& parent);
  void ShowRoleAside(engine::Ref<engine::Transform> parent, std::string localKey,
                     std::function<void()> onClick, Types::Direction dir, bool shiftContinueText);
  /// Remembers the highlighted control; `lockScroll` switches off the scroll views above it.
  void SetClickTarget(const engine::Ref<engine::RectTransform>& target, bool lockScroll);
  /// The scroll views above the last highlighted control scroll again; it is forgotten.
  void ReleaseClickTarget();
  void EndStep(bool toNext);

  engine::Weak<Views::UITutorialClickView> _tipView;
  engine::Weak<engine::RectTransform> _clickTarget;

  engine::Ref<Datas::TutorialParams> _tutorialData;
  engine::Ref<Services::HttpService> _httpService;
  engine::Weak<engine::Transform> _handTipParent;
  std::int32_t _battleCount = 0;

  StepTable _ladderRewardList;
  StepTable _seasonPassList;
  StepTable _stickerList;
  StepTable _stickerTaskList;
  StepTable _perksList;
  StepTable _shopList;
  StepTable _forceChangeList;
  StepTable _changePerkesList;
  StepTable _forceBuyPerkes;
};

}  // namespace Pelorin::Match3::Managers
