// The offer popups that their scripts drive: the tear-card offer (the hero card that
// just beat the player, for coins), the double offer (a big and a small pack side by
// side), the device's own select offer and the grand-total activity. The popup queue
// hands each one's opening to its script ("Init"); the fields below are the parts the
// script fills. Only the tear-card offer keeps compiled steps: its card cell, its
// buttons, the "package" record on opening, its close and the end of its grant's flight.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scrollbar.h"
#include "home/cards/ui_card_view.h"
#include "home/cards/ui_multiple_card_view.h"
#include "net/http_service.h"
#include "records/activity_data_records.h"
#include "records/lua_datas/gift_records.h"
#include "records/lua_datas/goods_records.h"
#include "records/lua_datas/lua_enums.h"
#include "records/lua_datas/season_records.h"
#include "records/purchase_records.h"
#include "script_host/views/popup_window.h"
#include "ui/rewards/prize_item_views.h"

namespace Pelorin::Match3::Views {

class TearCardGiftView : public PopupWindow {
 public:
  engine::Ref<UICardView> _cardView;
  engine::Ref<engine::Transform> parentPnl;
  engine::Ref<engine::UiText> _endTimeTxt;
  engine::Ref<engine::UiText> _cardNameTxt;
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Button> _buyBtn;
  engine::Ref<engine::ClipPlayer> sAnim;
  engine::Ref<engine::UiImage> _imgBackground;
  engine::Ref<engine::UiImage> _imgTitle;
  /// The offer shown; the script sets it.
  engine::Ref<LuaDatas::GiftData> _giftActivityData;
  /// The offer's goods id; the script sets it.
  std::int32_t GoodsId = 0;

  void Awake() override;
  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object> param) override;
  using PopupWindow::Init;
  /// Hands the opening to the script: "Init" with the flag, then the offer.
  void Init(engine::Ref<LuaDatas::GiftData> data, bool isPositive);
  /// The offer's hero card as a card cell under `parentPnl`, with its name.
  void InitCardView(engine::Ref<LuaDatas::BaseCommodity> item);
  /// Wires the close and buy buttons; nothing before the script has set the offer.
  void InitGiftView();
  using PopupWindow::Open;
  /// Records the showing ("package", event type 1 when the player opened it, 2 when it
  /// was pushed), then opens.
  void Open(bool isPositive) override;
  /// Starts the clip "Close" and closes at once: the popup's object goes.
  void Close() override;
  bool MobileBackDismiss() override;
  /// The offer's buy action: the shared purchase by the offer's type.
  void OnClickBuy();
  /// The grant step: the goods fly home and the offer counts as ended.
  void SendReward(engine::Ref<Datas::SPurchaseCommodityResult> result);
  /// The end of the grant's flight: the back key works again and the popup closes.
  void FinishFly();

 private:
  engine::Ref<engine::SceneObject> _card;
  bool _closed = false;
};

/// The double offer (and the ranking's gift, which looks the same): two packs, each with
/// its own buy button, price and panel, under one countdown.
class UIDoubleGift : public PopupWindow {
 public:
  engine::Ref<UIMultipleCardView> MultipleCardViewTemplate;
  engine::Ref<engine::Button> _bigBuy;
  engine::Ref<engine::Button> _smallBuy;
  engine::Ref<engine::Button> _close;
  engine::Ref<engine::UiText> _bigSafe;
  engine::Ref<engine::UiText> _smallSafe;
  engine::Ref<engine::UiText> _upTime;
  engine::Ref<engine::SceneObject> ui_bigPanel;
  engine::Ref<engine::SceneObject> ui_smallPanel;
  /// The two packs' goods ids, the big one first.
  std::vector<std::int32_t> GoodId;
  /// The hero cards the packs hold.
  engine::List<std::int32_t> gordCardList = engine::List<std::int32_t>::New();
  engine::Ref<engine::Tween> _timeTrick;
  engine::RoutineHandle Timing;

  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object> param) override;
  using PopupWindow::Init;
  /// Hands the opening to the script ("Init" with the flag).
  void Init(bool isPositive);
  void OnDestroy() override;
};

/// The select offer the device runs by itself: a fan of one hero's cards and their count.
class UILocalSelectGiftView : public PopupWindow {
 public:
  engine::Ref<UIMultipleCardView> _cardTemplate;
  engine::Ref<engine::UiText> _uiDiamondCardCount;

  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object> param) override;
  using PopupWindow::Init;
  /// Hands the opening to the script ("Init" with the flag).
  void Init(bool isPositive);
};

/// The grand-total activity: points earned in battles reach milestones along a bar,
/// each claimed for its prize.
class UIGrandTotalView : public PopupWindow {
 public:
  engine::Ref<engine::ClipPlayer> _sAnim;
  engine::Ref<engine::UiText> _ticket;
  engine::Ref<engine::UiText> _endTime;
  engine::Ref<engine::Scrollbar> _progress;
  engine::Ref<GrandTotalPointItem> _itemTemplate;
  engine::Ref<engine::Button> _uiClaimBtn;
  engine::Ref<engine::Button> _uiBtnUnClaim;
  LuaDatas::ActivityType ActivityId = LuaDatas::ActivityType::GrandTotal;
  engine::Ref<engine::Tween> _timeTrick;
  engine::Ref<Services::HttpService> _httpService;
  engine::Ref<Datas::ActivityGrandTotalData> _activityInfo;
  engine::Ref<LuaDatas::ActivityInfoListV2> _serverInfo;
  std::vector<engine::Ref<GrandTotalPointItem>> _grandItems;
  /// Where each milestone sits along the bar, from 0 to 1.
  std::vector<float> progressSize;
  engine::Ref<engine::Transform> _startTranfore;
  engine::RoutineHandle ActionMove;
  bool isAllClaim = false;

  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object> param) override;
  using PopupWindow::Init;
  /// Hands the opening to the script ("Init" with the flag).
  void Init(bool isPositive);
  void OnDestroy() override;
};

}  // namespace Pelorin::Match3::Views
