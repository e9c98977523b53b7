// The info and purchase panel of the perk loadout: the perk's name, its description
// and its state. An owned perk goes into the slot being edited at once; a perk out of
// stock is offered as a pack for coins (or free during the first perk lesson). The
// server's answer is applied through the hub, then the loadout hears of the purchase.
#pragma once

#include <functional>

#include "config/datas/config_rows.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "home/perks/perks_use_state.h"
#include "home/perks/ui_prop_item_views.h"
#include "records/purchase_records.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UIPerksInfoView : public MonoBase {
 public:
  /// The template of each picture in the pack row.
  engine::Ref<UIPropsItem> _perkItemTemplate;
  engine::Ref<engine::UiText> _perkNameTxt;
  engine::Ref<engine::UiText> _perkDescTxt;
  /// The state line; its parent is shown and hidden with it.
  engine::Ref<engine::UiText> _perkUseStateTxt;
  engine::Ref<engine::UiText> _purchasePriceTxt;
  engine::Ref<engine::Button> _purchaseBtn;
  /// Hidden in every state but `None`, and without an action.
  engine::Ref<engine::Button> _selectBtn;
  engine::Ref<engine::Button> _freeBtn;
  engine::Ref<engine::RectTransform> _perksContainer;
  /// Distance between two pictures of the row, in canvas pixels.
  float _perkGap = 10.0f;
  /// The area the perk lesson highlights.
  engine::Ref<engine::RectTransform> TutorialPerksDescArea;
  /// Set by the loadout: put this perk into the slot being edited.
  std::function<void(engine::Ref<Datas::PropConfig>, engine::Ref<Datas::BaseCommodity>)> OnUsePerks;
  /// Set by the loadout: a purchase has succeeded.
  std::function<void(PropBtnType, engine::Ref<Datas::PropConfig>)> OnPurchasePerks;
  engine::Ref<Datas::BaseCommodity> _commodity;
  PropBtnType _propBtnType = PropBtnType::None;
  engine::Ref<Datas::PropConfig> _config;
  /// The last picture of the row, which carries the count.
  engine::Ref<UIPropsItem> _perkLastItem;
  Datas::PerksUseState _useState = Datas::PerksUseState::None;
  /// A purchase request is under way.
  bool _purchasing = false;

  void Awake() override;
  virtual void Open(engine::Ref<Datas::PropConfig> row, Datas::PerksUseState state,
                    engine::Ref<Datas::BaseCommodity> record, PropBtnType slot);
  engine::Ref<engine::RectTransform> GetPurchaseBtnRect();
  /// Redraws the panel for `state`; `None` puts the perk into the edited slot.
  void UpdateUseState(Datas::PerksUseState state);
  void OnClickPurchase();
  void OnClickFreePurchase();
  void OnPurchaseDone(engine::Ref<Datas::SPurchaseCommodityResult> result);

 private:
  using MonoBase::Open;
  void BuildPackRow(std::int32_t count, float scale);
  void ShowStateLine(const std::string& key);
  void ShowLastItemCount(std::int32_t count);
  void SetPurchaseInteractable(bool interactable);
  void OnPurchaseFailed(std::int32_t code);
  engine::Ref<Datas::SPurchaseCommodityParam> PurchaseParam(LuaDatas::CommodityType type) const;
};

}  // namespace Pelorin::Match3::Views
