// The gift offer popups that their scripts fill: a gift offer's art, its goods, the
// countdown to its end and its buy and close buttons. The popup queue starts each by
// handing it to its script ("Init"), which calls `InitGiftData` and `AddRewardItem`;
// the compiled popup then counts down, sells the offer through the shared buy action,
// lets the home's reward flight fly the goods and closes. The select-card offer shows
// its goods as card fans, the skin offer as reward cells; the local ice-break offer
// leaves its cells to its script.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_multiple_card_view.h"
#include "records/lua_datas/gift_records.h"
#include "records/lua_datas/lua_enums.h"
#include "records/purchase_records.h"
#include "script_host/views/popup_window.h"
#include "ui/rewards/reward_item_view.h"

namespace Pelorin::Match3::Views {

class BaseGiftView : public PopupWindow {
 public:
  engine::Ref<RewardItemView> _uIItemTemplateView;
  engine::Ref<engine::SceneObject> _uIItemParent;
  engine::Ref<engine::SceneObject> _uIItemPrizeParent;
  engine::Ref<engine::UiText> _uIEndTimeTxt;
  /// Only the scripts write it.
  engine::Ref<engine::UiText> _uIBuyLimitText;
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Button> _buyBtn;
  engine::Ref<engine::UiImage> _imgBackground;
  engine::Ref<engine::UiImage> _imgTitle;
  engine::Ref<engine::ClipPlayer> _sAnim;
  engine::Ref<engine::SceneObject> lightobj;
  engine::Ref<engine::Tween> _giftTimeDown;
  engine::Ref<LuaDatas::GiftData> _giftItemData;
  std::int32_t GoodsId = 0;
  /// The grant's type for the reward flight, and the commodity type of the purchase.
  LuaDatas::CommodityType GiftType = LuaDatas::CommodityType::None;
  std::vector<engine::Ref<engine::SceneObject>> PrizeList;

  void Awake() override;
  void OnDestroy() override;

  /// Fills and opens the popup, or closes it for no offer or an offer already over.
  virtual void InitGiftData(bool isPositive, Types::PopupWindowType winType,
                            engine::Ref<LuaDatas::GiftData> gift);
  /// Makes the offer's cells; none in the base popup.
  virtual void AddRewardItem(engine::Ref<LuaDatas::GiftData> gift);
  /// The offer's buy action: the shared purchase of the offer's goods.
  virtual void OnClickBuy();
  /// The grant step: counts the buy (the last one ends the offer) and flies the goods.
  void SendReward(engine::Ref<Datas::SPurchaseCommodityResult> result);
  /// The flight's end: the popup closes and the back key works again.
  void FinishFly();
  void Close() override;
  bool MobileBackDismiss() override;

 private:
  bool _closed = false;
};

class UISelectGiftView : public BaseGiftView {
 public:
  engine::Ref<UIMultipleCardView> cardTemplate;
  engine::Ref<engine::UiText> cardName;

  void Awake() override;
  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object> param) override;
  using BaseGiftView::Init;
  /// Hands the offer to the script ("Init" with the flag, then the offer).
  void Init(engine::Ref<LuaDatas::GiftData> data, bool isPositive);
  void InitGiftData(bool isPositive, Types::PopupWindowType winType,
                    engine::Ref<LuaDatas::GiftData> gift) override;
  void AddRewardItem(engine::Ref<LuaDatas::GiftData> gift) override;
  void Close() override;
  /// Runs the grant step on a fixed one-card grant.
  void Debug();
};

class SkinGiftView : public BaseGiftView {
 public:
  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object> param) override;
  using BaseGiftView::Init;
  void Init(bool isPositive);
  void InitGiftData(bool isPositive, Types::PopupWindowType winType,
                    engine::Ref<LuaDatas::GiftData> gift) override;
  void AddRewardItem(engine::Ref<LuaDatas::GiftData> gift) override;
};

class UILocalIceGiftView : public BaseGiftView {
 public:
  /// The card fan template its script fills cells from.
  engine::Ref<UIMultipleCardView> _cardTemplate;

  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object> param) override;
  using BaseGiftView::Init;
  void Init(bool isPositive);
};

}  // namespace Pelorin::Match3::Views
