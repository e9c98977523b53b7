// The four offer packs that need no script: the returning-user pack, the coin pack,
// the ice-break (first purchase) pack and the on-fire daily deal. Each reads its offer
// when the popup queue starts it, shows the goods, counts down to the offer's end and
// sells the pack through the shared buy action; a grant flies home and the pack stays
// open until no buys remain. They share one shape (`OfferPackPopup`); each pack's
// differences are one row of a table.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_view.h"
#include "home/offers/offer_popup_kit.h"
#include "home/offers/ui_login_gift_items.h"
#include "net/http_service.h"
#include "records/lua_datas/gift_records.h"
#include "records/lua_datas/season_records.h"
#include "records/purchase_records.h"
#include "script_host/views/popup_window.h"

namespace Pelorin::Match3::Views {

class OfferPackPopup : public PopupWindow {
 public:
  engine::Ref<UILoginGiftPrizeItemView> _uIGiftPrizeItemView;
  engine::Ref<UICardView> _uICardItemView;
  engine::Ref<engine::SceneObject> _uIGiftCardParent;
  engine::Ref<engine::SceneObject> _uIGiftPrizeParent;
  engine::Ref<engine::UiText> _uITimeDownText;
  engine::Ref<engine::UiText> _uIBuyLimitText;
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Button> _buyBtn;
  std::vector<engine::Ref<engine::SceneObject>> PrizeList;
  engine::Ref<engine::Tween> _giftTimeDown;
  engine::Ref<engine::ClipPlayer> _sAnim;
  std::int32_t GoodsId = 0;

  /// Seconds from the close's start to the popup's removal.
  static constexpr float kCloseSeconds = 0.4f;

  void Awake() override;
  void OnDestroy() override;
  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object> param) override;

  using PopupWindow::Init;
  /// Reads the offer, fills the popup, starts the countdown and opens it; or closes it.
  virtual void Init(bool isPositive);
  /// The remaining buys; none left ends the offer. True when the popup then closes.
  bool RefreshAvailableText();
  void ShowLoginGift(bool isPositive);
  using PopupWindow::Open;
  void Open(bool isPositive) override;
  void Close() override;
  bool MobileBackDismiss() override;
  /// The end of the reward flight: the back key again, and the remaining buys.
  void FinishFly();
  /// The grant step for the goods the buy action bought.
  virtual void SendReward(engine::Ref<Datas::SPurchaseCommodityResult> result);
  /// True once a close has started: later closes do nothing.
  bool IsClosing() const noexcept { return _closing; }

 protected:
  /// Where a pack's "package" record goes in its `Init`.
  enum class ZIN_HIDDEN PackageAt { None, AfterGoodsId, First };
  /// What sets one pack apart from its siblings.
  struct ZIN_HIDDEN Shape {
    Types::PopupWindowType winType;
    PackageAt package;
    /// The remaining buys are read before the goods id (else after the record).
    bool refreshFirst;
    /// The popup opens as pushed whatever its opener said.
    bool alwaysPushed;
    OfferPopupKit::PrizeFill fill;
    /// The grant's type for the reward flight, and the commodity type of the purchase.
    LuaDatas::CommodityType grantType;
    /// The flight's end gives the back key back before the refresh (else after it).
    bool backKeyFirst;
    /// The activity an activity pack shows.
    LuaDatas::ActivityType activity = LuaDatas::ActivityType::None;
    /// An ended offer is stored again under its offer type.
    bool storesEnded = false;
    /// An ended offer's home button goes.
    bool closesButton = false;
  };
  ZIN_HIDDEN virtual const Shape& ShapeOf() const;

  // The offer, whichever record holds it.
  ZIN_HIDDEN virtual bool ReadOffer() { return false; }
  ZIN_HIDDEN virtual std::int32_t OfferGoodsId() const { return 0; }
  ZIN_HIDDEN virtual std::int32_t Bought() const { return 0; }
  ZIN_HIDDEN virtual std::int32_t Limit() const { return 0; }
  ZIN_HIDDEN virtual std::int64_t EndTime() const { return 0; }
  ZIN_HIDDEN virtual std::vector<OfferPopupKit::Good> Goods() const { return {}; }
  ZIN_HIDDEN virtual void CountBuy() {}
  /// What a pack does when no buys remain, before its close.
  ZIN_HIDDEN virtual void EndOffer() {}
  /// The commodity type the server sells the pack by.
  ZIN_HIDDEN virtual LuaDatas::CommodityType PurchaseType() const { return ShapeOf().grantType; }
  /// The pack's own hub events on opening and closing.
  ZIN_HIDDEN virtual void OnOpened() {}
  ZIN_HIDDEN virtual void OnClosing() {}
  /// Hands the grant to the home's reward flight, which ends in `FinishFly`.
  ZIN_HIDDEN void FlyReward(const engine::Ref<Datas::SPurchaseCommodityResult>& result);

 private:
  void WireButtons();
  void OnClickBuy();
  engine::Ref<engine::Tween> _closeTween;
  bool _closing = false;
};

/// A pack whose offer is a cached server activity, of the kind its shape names.
class ActivityOfferPack : public OfferPackPopup {
 public:
  engine::Ref<LuaDatas::RewardActivityResult> _giftActivity;

 protected:
  bool ReadOffer() override;
  std::int32_t OfferGoodsId() const override;
  std::int32_t Bought() const override;
  std::int32_t Limit() const override;
  std::int64_t EndTime() const override;
  std::vector<OfferPopupKit::Good> Goods() const override;
  void CountBuy() override;
  void EndOffer() override;
};

/// A pack whose offer is the gift manager's offer of the gift button tapped last.
class GiftOfferPack : public OfferPackPopup {
 public:
  engine::Ref<LuaDatas::GiftData> _giftActivity;

 protected:
  bool ReadOffer() override;
  std::int32_t OfferGoodsId() const override;
  std::int32_t Bought() const override;
  std::int32_t Limit() const override;
  std::int64_t EndTime() const override;
  std::vector<OfferPopupKit::Good> Goods() const override;
  void CountBuy() override;
  void EndOffer() override;
};

class UIBackGiftView : public ActivityOfferPack {
 protected:
  const Shape& ShapeOf() const override;
  void OnOpened() override;
};

class UICoinGiftView : public GiftOfferPack {
 public:
  engine::Ref<Services::HttpService> _httpService;
  /// Shown while the bought coins arrive.
  engine::Ref<engine::SceneObject> _coinParticle;

  /// Seconds the coin arrival shows.
  static constexpr float kCoinShowSeconds = 2.0f;

  void Awake() override;
  void SendReward(engine::Ref<Datas::SPurchaseCommodityResult> result) override;
  engine::Routine IEShowCoin();

 protected:
  const Shape& ShapeOf() const override;
  LuaDatas::CommodityType PurchaseType() const override;
};

class UIIceBreakGiftView : public GiftOfferPack {
 protected:
  const Shape& ShapeOf() const override;
  void OnClosing() override;
};

class UIOnfireGiftView : public ActivityOfferPack {
 protected:
  const Shape& ShapeOf() const override;
  void OnClosing() override;
};

}  // namespace Pelorin::Match3::Views
