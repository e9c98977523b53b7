// The shop tab's product cells: one offer each, with its goods, price, purchases left
// and a purchased mark. A buy click checks the coins and covers the button; the shop
// page sends the purchase and hands the answer back, and the cell applies the granted
// goods, flies the bought cards to the counter bar and tells the page when it is done.
// This base holds what every kind of cell shares; its hooks are the scripts' too.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/list.h"
#include "engine/core/script_marks.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_view.h"
#include "home/cards/ui_click_info_view.h"
#include "home/cards/ui_multiple_card_view.h"
#include "records/lua_datas/shop_records.h"
#include "records/purchase_records.h"

namespace Pelorin::Match3::Views {

class UIShopProductBaseView : public engine::Component {
 public:
  /// Template of the fan of card copies a hero card is shown as.
  engine::Ref<UIMultipleCardView> _uIMultipleCardView;
  engine::Ref<engine::UiImage> NotCardImg;
  engine::Ref<engine::UiText> AvailableText;
  engine::Ref<engine::UiText> titleLocalize;
  engine::Ref<engine::UiText> _titleText;
  engine::Ref<engine::Button> BuyBtn;
  engine::Ref<engine::UiText> PriceText;
  engine::Ref<engine::SceneObject> PurchasedImg;
  /// Template of the card widget that flies.
  engine::Ref<UICardView> _uICardView;
  /// Covers the buy button from an accepted click until the purchase's end.
  engine::Ref<engine::SceneObject> MaskBuyBtn;
  engine::Ref<engine::SceneObject> _uiBuyItemCoins;
  engine::Ref<LuaDatas::ShopCommodity> ShopCommodity;
  std::function<void()> OnClickBuy;
  /// A purchase that held spins has finished flying.
  std::function<void()> OnSpinBuySuccess;
  /// The purchase's presentation has finished.
  std::function<void()> OnfinishBuy;

  /// Most card copies that fly for one product; the whole count is still granted.
  static constexpr std::int32_t kMaxFlyCards = 10;

  /// Takes the parts the layout did not name from its children, by name.
  void Awake() override;

  virtual void Init(engine::Ref<LuaDatas::ShopCommodity> shopCommodity);
  virtual void AddBuyCount();
  virtual void BuySuccess(engine::Ref<Datas::SPurchaseCommodityResult> sPurchaseCommodityResult);
  virtual void FinishOpenBox(engine::List<engine::Ref<Datas::Commodity>> commodities);
  virtual void RefreshBuyBtn();
  /// Hides the cell.
  virtual void Close();
  virtual void SetLockTitle(std::int32_t idx);
  /// The price into `priceText` (or `PriceText`): the coins, or the free text for 0.
  void RefreshPriceText(engine::Ref<engine::UiText> priceText);
  /// "purchases left / limit".
  void RefreshAvailableText();

  /// One flight of card copies: a scatter, the flight to the bar and a shrink to nothing.
  /// A range given as {a, b} is drawn per copy; `flyAt` absent starts the flight when
  /// the scatter ends.
  struct ZIN_HIDDEN CardFlight {
    float scatter;
    glm::vec2 scatterSeconds;
    glm::vec2 target;
    std::optional<float> flyAt;
    glm::vec2 flySeconds;
    float shrinkSeconds;  // 0: as long as the flight
    bool eased;
  };

 protected:
  /// Writes the granted goods' new totals into the player's records through the hub.
  void ApplyPurchaseResult(const Datas::SPurchaseCommodityResult& result);
  /// The buy click's coin check: too few coins show the prompt and answer false.
  bool CanAfford();
  /// A fan of `count` copies of card `cardId` under the cell at `anchor`'s position; a
  /// tap on it opens `tooltip`.
  engine::Ref<UIMultipleCardView> MakeCardFan(std::int32_t cardId, std::int32_t count,
                                              const engine::Ref<engine::UiImage>& anchor, float tipScale,
                                              const engine::Ref<UIClickInfoView>& tooltip);
  /// Loads a good's icon into `image`; `onLoaded` runs once it is set.
  void LoadGoodsIcon(std::int32_t id, const engine::Ref<engine::UiImage>& image,
                     std::function<void()> onLoaded);
  /// Makes `copies` (at most `kMaxFlyCards`) flying cards of `cardId` from `source`, their
  /// tweens in `sequence`.
  std::vector<engine::Ref<UICardView>> FlyCardCopies(std::int32_t cardId, std::int32_t copies,
                                                     const engine::Ref<engine::UiImage>& source,
                                                     const CardFlight& flight,
                                                     const engine::Ref<engine::Sequence>& sequence);
  /// The home page's counter bar that goods fly to, looked up by its tag.
  engine::Ref<engine::Transform> FindFlyTransform();
  void ShowMask(bool shown);
  void RunFinishBuy();
};

}  // namespace Pelorin::Match3::Views
