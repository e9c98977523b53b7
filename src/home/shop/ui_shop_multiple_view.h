// The shop cell of up to three products side by side, each in its slot: hero cards as
// fans, other goods as icons with their count. An offer of several purchases buys
// through a second button. Bought cards fly to the counter bar, and so do spins and
// on-fire games, as the cell's own icon.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/transform.h"
#include "home/cards/ui_click_info_view.h"
#include "home/shop/ui_shop_product_base_view.h"

namespace Pelorin::Match3::Views {

class UIShopMultipleView : public UIShopProductBaseView {
 public:
  /// One image and one count text for each product slot.
  std::vector<engine::Ref<engine::UiImage>> _notCardImgs;
  std::vector<engine::Ref<engine::UiText>> _notCardCount;
  engine::Ref<engine::Button> _buyTimesBtn;
  engine::Ref<engine::UiText> _priceText2;
  engine::Ref<UIClickInfoView> _uIClickInfoView;
  engine::Ref<Datas::CardConfig> _flyCardConfig;
  engine::Ref<engine::Transform> FlyTransform;
  engine::Ref<engine::Sequence> FlyCoinSequence;
  std::vector<engine::Ref<engine::SceneObject>> uIFlyCardList;
  /// Kept for the scripts; the cell itself never fills it.
  std::vector<engine::Ref<Datas::Commodity>> Commods;
  engine::Ref<engine::Sequence> FlySpin;
  engine::Ref<Datas::SPurchaseCommodityResult> _sPurchaseCommodityResult;
  bool _hasSpin = false;

  /// Product slots the cell shows; later products of an offer are left out.
  static constexpr std::size_t kSlots = 3;

  void Awake() override;
  void OnDestroy() override;
  void Init(engine::Ref<LuaDatas::ShopCommodity> shopCommodity) override;
  void BuySuccess(engine::Ref<Datas::SPurchaseCommodityResult> sPurchaseCommodityResult) override;
  void FinishOpenBox(engine::List<engine::Ref<Datas::Commodity>> commodities) override;
  void RefreshBuyBtn() override;
  /// Removes what flew, uncovers the buy button and reports the end (and the spins).
  void FinishCardFly();
  /// Removes what flew and uncovers the buy button.
  void FinishSpinFly();
  void OnClickBuyBtn();
  void OnClickBuyTimesBtn();

 private:
  void ShowSlot(std::size_t slot, std::int32_t id, std::int32_t count);
  void OpenTip(std::int32_t id, std::int32_t count, float x);
  /// The flight of one product from its slot; false when nothing of it flies.
  void FlyProduct(std::size_t slot, const engine::Ref<Datas::Commodity>& product, bool sequencePerCopy);
  /// The cell's icon flies to the counter bar for spins and on-fire games.
  void FlySpinIcon();
  void Buy();

  /// The fans made by the last `Init`, replaced by the next.
  std::vector<engine::Ref<UIMultipleCardView>> _fans;
  /// A card of the current purchase is in the air.
  bool _cardsFlying = false;
};

}  // namespace Pelorin::Match3::Views
