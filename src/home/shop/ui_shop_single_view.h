// The shop cell of one product shown large: a hero card as a fan of its copies, any
// other good as its icon. A bought card's copies fly from the cell to the counter bar.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/scene/transform.h"
#include "home/cards/ui_click_info_view.h"
#include "home/shop/ui_shop_product_base_view.h"

namespace Pelorin::Match3::Views {

class UIShopSingleView : public UIShopProductBaseView {
 public:
  engine::Ref<UIClickInfoView> _uIClickInfoView;
  engine::Ref<UIMultipleCardView> _multipleCard;
  engine::Ref<engine::Transform> FlyTransform;
  engine::Ref<Datas::CardConfig> _flyCardConfig;
  std::vector<engine::Ref<UICardView>> uIFlyCardList;
  engine::Ref<engine::Sequence> FlyCardSequence;
  engine::Ref<engine::ClipPlayer> selfAnima;

  void Awake() override;
  void OnDestroy() override;
  void Init(engine::Ref<LuaDatas::ShopCommodity> shopCommodity) override;
  void BuySuccess(engine::Ref<Datas::SPurchaseCommodityResult> sPurchaseCommodityResult) override;
  void FinishOpenBox(engine::List<engine::Ref<Datas::Commodity>> commodities) override;
  void RefreshBuyBtn() override;
  /// Removes the flown cards and uncovers the buy button.
  void FinishCardFly();
  void OnClickBuyBtn();

 private:
  /// Flies the first product when it is a card; any other first product ends the
  /// purchase at once (nothing flies, the button is uncovered).
  void FlyFirstProduct(const engine::Ref<Datas::Commodity>& first);
  void ShowFirstProduct(std::int32_t id, std::int32_t count);
};

}  // namespace Pelorin::Match3::Views
