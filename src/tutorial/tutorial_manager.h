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
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/core/event.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "tutorial/tutorial_params.h"
#include "tutorial/tutorial_types.h"

namespace Pelorin::Match3::Services {
class HttpService;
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

  /// Takes the server facade and the stored progress, and the hand hint's parent.
  void Init(engine::Ref<engine::Transform> handParent);
  /// Drops the screens' hooks when the home page goes; progress and flags stay.
  void Clear();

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

  engine::Ref<Datas::TutorialParams> _tutorialData;
  engine::Ref<Services::HttpService> _httpService;
  engine::Weak<engine::Transform> _handParent;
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
