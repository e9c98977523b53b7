// The perk loadout of the home page: two slot buttons show the perks the player takes
// into the next battle; a tap on a slot opens the list of every perk, and a tap on an
// entry opens its info panel, which buys the perk when it is out of stock and puts an
// owned one into the slot. The chosen ids are kept in the preferences ("PropBt1",
// "PropBt2") and copied to the battle session, whose sign-up sends them. Below the
// unlock cups the panel stays shut and the free perks fill the slots by themselves.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "home/perks/perks_use_state.h"
#include "home/perks/ui_perks_info_view.h"
#include "home/perks/ui_prop_item_views.h"
#include "home/perks/ui_prop_select_button.h"
#include "script_host/views/mono_base.h"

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
  bool _wired = false;
};

}  // namespace Pelorin::Match3::Views
