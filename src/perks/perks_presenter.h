// The battle's perk buttons: the player's two and the opponent's two. It makes their
// views from the battle records, keeps whether each may still be used, marks a used
// perk in the battle's statistics, replays and cancels the opponent's perks as the
// battle session reports them, and deals once, at battle start, the shared random
// lists of the gem-maker and mini-wand perks, so both clients hold the same lists.
// It also shows the hammer and shuffle lessons over the own perk's slot, with the
// battle paused until the player taps.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "tutorial/tutorial_types.h"

namespace Pelorin::Match3::Datas {
class PlayerData;
}
namespace Pelorin::Match3::Views {
class BasePerksView;
}
namespace Pelorin::Match3::Services {
class NetService;
}

namespace Pelorin::Match3::Presenters {

class LevelPresenter;

/// What decides, at the start of the player's turn, whether a perk lesson is due.
struct PerkLessonFacts {
  bool isRobotBattle = false;
  bool isTutorialBattle = false;
  bool isNetwork = false;
  bool hammerDone = false;
  bool shuffleDone = false;
  bool hasHammer = false;
  bool hasShuffle = false;
};

class PerksPresenter : public engine::Component {
 public:
  using ViewRef = engine::Ref<Views::BasePerksView>;

  ViewRef UserPerks1;
  ViewRef UserPerks2;
  ViewRef OpPerks1;
  ViewRef OpPerks2;
  /// The layer in front of the board for perk effects and the tutorial tip.
  ZIN_SERIALIZED engine::Ref<engine::Transform> FrontParent;
  ZIN_SERIALIZED engine::Ref<engine::Transform> _userPerks1Parent;
  ZIN_SERIALIZED engine::Ref<engine::Transform> _userPerks2Parent;
  ZIN_SERIALIZED engine::Ref<engine::Transform> _opPerks1Parent;
  ZIN_SERIALIZED engine::Ref<engine::Transform> _opPerks2Parent;
  bool IsUserPerks1Available = false;
  bool IsUserPerks2Available = false;
  bool IsOpPerks1Available = false;
  bool IsOpPerks2Available = false;
  /// The perk the player is using; the views read and write it.
  ViewRef CurPerks;

  // Out of line: the views are only declared here.
  PerksPresenter();
  ~PerksPresenter() override;

  void Awake() override;
  void OnDestroy() override;

  /// Takes the session and the driver and listens for the opponent's perks and for
  /// the perk lessons.
  void Init();
  /// Makes the four views, then deals the shared random lists.
  void CreatePerks();
  /// Only an own view whose slot may still be used.
  bool IsPerksAvailable(ViewRef perks);
  void SetPerksAvailable(ViewRef perks);
  void SetPerksUnAvailable(ViewRef perks);
  /// The opponent's perk: taken on the opponent's turn for an unused slot that is
  /// not already running.
  void OnExecOtherPerks(std::int32_t perksId);
  /// The opponent's cancel: taken only while its perk waits or is armed.
  void OnCancelOtherPerks(std::int32_t perksId);
  /// The hammer or shuffle lesson: the battle pauses under a tip over the own slot
  /// that holds the perk, and a tap resumes it and stores the lesson as seen. Other
  /// steps, and a player without that perk, are left alone. `maskRect` is not used.
  void OnTutorialStart(Datas::TutorialType type, engine::Ref<engine::RectTransform> maskRect);
  /// At the start of the player's turn, raises the perk lesson that is due, if any.
  void RaiseDueLesson();
  /// The lesson due for `facts`: only in a robot battle, the hammer's before the
  /// shuffle's (one lesson a turn, so the shuffle's comes at a later turn), and only for
  /// a perk the player brought; `None` when none is.
  static Datas::TutorialType DueLesson(const PerkLessonFacts& facts);
  /// Stops the clock and the board for a lesson; the HUD's buttons stay open.
  void PauseFSM();
  void ContinueFSM();

  /// The view of a slot: 0, 1 own; 2, 3 the opponent's.
  ViewRef SlotView(std::int32_t slot) const;
  /// The slot of a view, -1 when it holds none.
  std::int32_t SlotOf(const ViewRef& perks) const;

 private:
  ViewRef CreateSlot(std::int32_t perksId, bool unlocked, const engine::Ref<engine::Transform>& parent,
                     bool isSelf);
  void BindViewEvents(const ViewRef& view);
  void DealRandomLists();
  bool* AvailabilityOf(std::int32_t slot);
  /// The unused opponent view holding `perksId`, first slot first.
  ViewRef FindOpView(std::int32_t perksId) const;
  void FindSlots();
  /// The own slot whose perk is `perksId` (slot 1 first), locked or not; null for none.
  engine::Ref<engine::RectTransform> LessonSlot(std::int32_t perksId) const;

  engine::Ref<Services::NetService> _netService;
  engine::Ref<LevelPresenter> _levelPresenter;
  /// The turn (round * 2 + side) that last raised a lesson: the tip's own pause sends
  /// the board back to its input state, and that must not raise a second one.
  std::int32_t _lessonTurn = -1;
};

}  // namespace Pelorin::Match3::Presenters
