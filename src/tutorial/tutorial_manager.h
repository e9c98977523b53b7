// The feature tutorials' gates and the home page's tutorial state: which track is due
// for the player's cups and stored progress, whether a forced tutorial holds the home
// page, and the hooks the screens that own tutorial controls set and raise. The
// manager lives for the whole process; `Init` runs each time the home page or a
// battle starts.
#pragma once

#include <cstdint>
#include <functional>

#include "core/singleton.h"
#include "engine/scene/transform.h"
#include "tutorial/tutorial_params.h"

namespace Pelorin::Match3::Managers {

class TutorialManager : public Pelorin::Tools::Singleton<TutorialManager> {
 public:
  static engine::Ref<TutorialManager> Instance() { return Singleton::Instance(); }

  /// Master switch: while false every gate but the sticker one answers "done".
  bool enabled = true;
  /// A forced tutorial is running on the home page.
  bool IsTutorialing = false;
  /// An overlay is up.
  bool IsShowing = false;

  /// Hides the overlay; screens, the skip button and the battle raise it.
  static inline std::function<void()> OnHideTutorial;
  /// Hides the hand hint; the tab bar raises it on every page change.
  static inline std::function<void()> OnHideHandTip;

  /// Takes the stored progress and the hand hint's parent.
  void Init(engine::Ref<engine::Transform> handParent);
  /// Drops the screens' hooks when the home page goes; progress and flags stay.
  void Clear();

  // Gates: true when there is nothing to start.
  bool IsLadderRewardStartDone();
  bool IsSeasonPassStartDone();
  bool IsStickerStartDone();
  bool IsShopStartDone();
  /// False only while the first perk lesson is still to start: at or above the perk
  /// unlock cups, with a stock of perks, no progress on its track and a slot unset or
  /// both slots on free perks.
  bool IsPerksStartDone();
  /// True when a forced tutorial is due: the ladder, season-pass and sticker gates in
  /// that order, each later one asked only when the earlier ones are done.
  bool IsTutorialWillForceStarting();

 private:
  engine::Ref<Datas::TutorialParams> _tutorialData;
  engine::Weak<engine::Transform> _handParent;
};

}  // namespace Pelorin::Match3::Managers
