// The perk loadout of the home page: two slot buttons show the perks the player takes
// into the next battle; a tap on a slot opens the list of every perk, and a tap on an
// entry opens its info panel, which buys the perk when it is out of stock and puts an
// owned one into the slot. The chosen ids are kept in the preferences ("PropBt1",
// "PropBt2") and copied to the battle session, whose sign-up sends them. Below the
// unlock cups the panel stays shut and the free perks fill the slots by themselves.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/config_state_manager.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "home/perks/perks_use_state.h"
#include "home/perks/ui_perks_info_view.h"
#include "home/perks/ui_prop_item_views.h"
#include "home/perks/ui_prop_select_button.h"
#include "script_host/views/mono_base.h"
#include "tutorial/tutorial_types.h"

namespace Pelorin::Match3::Views {

class UIPropView : public MonoBase {
 public:
  engine::Ref<UIPropFreeItemview> _freeItemTemplate;
  engine::Ref<UIPropPayItemview> _payItemTemplate;
  engine::Ref<engine::Transform> _freeTransform;
  engine::Ref<engine::Transform> _payTransform;
  engine::Ref<engine::Button> _SelectPropBtn0;
  engine::Ref<engine::Button> _SelectPropBtn1;
  engine::Ref<UIPropSelectButton> uIPropSelectButton0;
  engine::Ref<UIPropSelectButton> uIPropSelectButton1;
  engine::Ref<engine::Button> _CloseBtn;
  engine::Ref<UiPropPopView> _perksPopView;
  engine::Ref<UIPerksInfoView> _perkInfoView;
  engine::Ref<engine::Transform> _uiPerksPropBg;
  /// Every list entry, filled once by `Init`.
  std::vector<engine::Ref<UIPropBaseItemview>> _uIPropBaseItemviews;
  /// The entry marked as the other slot's perk while a slot is edited.
  engine::Ref<UIPropBaseItemview> _uIPropItem;
  PropBtnType propBtnType = PropBtnType::None;
  Views::PerkesTutorialType PerkesTutorialType = Views::PerkesTutorialType::None;
  engine::Ref<Datas::BaseCommodity> _hammer;
  engine::Ref<Datas::BaseCommodity> _shuffle;
  /// The slot holds a paid perk whose stock is used up (found by the check at open).
  bool Perkes0UseUp = false;
  bool Perkes1UseUp = false;

  void Awake() override;
  void OnDestroy() override;

  /// Once when the home page is built.
  void Init() override;
  /// Runs the slot check on close and closes the list; the panel stays.
  void Close() override;
  bool IsOpened();
  /// After a battle: the slot check at open, then the change and buy lessons.
  void CheckCountAndTutorial();

  void SelectProp1();
  void SelectProp2();
  void ClickClose();
  /// Opens the list for a slot whose paid perk has run out.
  void OnPerksUsedOver(PropBtnType type);
  void ChangePerksToUsedState(engine::Ref<Datas::PropConfig> config);
  void RefreshPerksDisplayViews();
  void ClosePopView();
  void OnSelectPerk(engine::Ref<UIPropBaseItemview> item);
  void OnUsePerk(engine::Ref<Datas::PropConfig> config, engine::Ref<Datas::BaseCommodity> commodity);
  void OnPurchase(PropBtnType type, engine::Ref<Datas::PropConfig> config);
  void OpendPropBox();

  // ---- The perk lessons (ui_prop_view_tutorial.cpp).
  /// After a normal battle: the first perk lesson, while it is due.
  void CheckTutorial(Managers::BattleType battleType);
  /// After the slot check: the forced buy, the forced change or the repeated change
  /// lesson, for a player who keeps both free perks three battles in a row.
  void CheckChangePerkesTutorial();
  void NormalChangeTutorial();
  void ForceChangeTutorial();
  void ForceBuyPerkesTutorial();
  /// A step the tutorial manager lets through: its highlight, hand and speech.
  void OnTutorialStart(Datas::TutorialType type, engine::Ref<engine::RectTransform> maskRect);
  /// After a purchase: a free Bomb bought in the first lesson leads to its use.
  void TutorialBombUse(std::int32_t perksId);
  /// After a use: the Bomb in a slot ends the first lesson.
  void TutorialBombUseDone(std::int32_t perksId);
  /// Each time the home page shows: the slot check with the change and buy lessons, then
  /// the first lesson, for the kind of battle that was played last.
  void CheckLessonsOnShow();
  /// The forced purchase's perk, by weight: of all paid perks when `isAll`, else of four.
  std::int32_t GetPerkesId(bool isAll);

  /// The slot check at open: used-up or missing paid perks.
  void InitPerkes();
  /// Builds the list entries, once a home page.
  void InitPerksItem();
  /// The slot check on close: duplicates and used-up perks are replaced.
  void CheckProp();

 private:
  struct Slot;
  Slot SlotOf(PropBtnType type);
  void OpenSlot(PropBtnType type);
  void WireButtons();
  void CopySlotsToBattle();
  void CheckSlotAtOpen(const Slot& slot, engine::Ref<Datas::BaseCommodity>& usedUp, bool& useUp);
  std::int32_t ReplaceUsedUp(const Slot& slot, std::int32_t otherId);
  void FillUnlockedFreeSlots(bool onlyMissing);
  engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Button>& button) const;
  // The lessons' steps and hooks.
  void StartLesson(Views::PerkesTutorialType type, Datas::TutorialTrack track, Datas::TutorialType first);
  /// A change or buy lesson is over: the back key and the home page's other offers come back.
  void EndLesson();
  void OnSlot1Tapped();
  void OnPerkEntryTapped(std::int32_t perksId);
  void OnListClosed();
  void ShowBombStep(Datas::TutorialType type);
  void ShowForceBuyStep();
  engine::Ref<UIPropBaseItemview> EntryOf(std::int32_t perksId) const;
  void Highlight(const engine::Ref<engine::RectTransform>& area,
                 const engine::Ref<engine::RectTransform>& hand, bool continuous);
  void DialogBelow(const engine::Ref<engine::RectTransform>& area, float k, const char* key);
  bool _wired = false;
};

}  // namespace Pelorin::Match3::Views
