// The cells of an offer's goods and the offer item widgets. A prize cell shows a good's
// icon (a skin its prize view) with "x{count}"; a card cell shows a hero card with its
// grade, stars and count. Tapping either tells what the good is. The coin and on-fire
// items of the shop are filled by their scripts.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_star_view.h"
#include "home/cards/ui_click_info_view.h"
#include "net/http_service.h"
#include "records/lua_datas/goods_records.h"
#include "script_host/views/mono_base.h"
#include "ui/rewards/ui_prop_prize_view.h"

namespace Pelorin::Match3::Views {

class UILoginGiftPrizeItemView : public engine::Component {
 public:
  engine::Ref<engine::UiImage> _uiPrizebgImage;
  engine::Ref<UIPropPrizeView> _uiPropPrize;
  engine::Ref<engine::UiText> _uiPrizeCountText;
  engine::Ref<UIClickInfoView> uIClickInfoView;
  engine::Ref<engine::Button> _uiPrizeClick;

  void Awake() override;
  /// A goods record: a skin shows its prize view, anything else its icon.
  void ShowItem(engine::Ref<LuaDatas::BaseCommodity> commodity);
  /// A reward row: always the icon.
  void ShowItemByReward(engine::Ref<LuaDatas::RewardListItem> item);
  /// Both forms: `skinAware` picks the goods record's way.
  ZIN_HIDDEN void Show(std::int32_t id, std::int32_t count, bool skinAware);
};

class UILoginGiftCardItemView : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _uiCardbgImage;
  engine::Ref<engine::UiImage> _uiCardPersonImage;
  engine::Ref<engine::UiImage> _uiCountObj;
  engine::Ref<engine::UiText> _uiCountText;
  engine::Ref<UIClickInfoView> uIClickInfoView;
  engine::Ref<engine::Button> _uiPrizeClick;
  engine::Ref<Pelorin::Match3::Views::UICardStarView> UICardStarView;

  void Awake() override;
  void ShowItem(engine::Ref<LuaDatas::RewardListItem> rewardList);
};

/// A coin offer of the shop; its script fills and resets it.
class UICoinItemView : public MonoBase {
 public:
  std::int32_t GoodsId = 0;
  std::int32_t DisplayCoin = 0;
  engine::Ref<engine::Button> _backBtn;
  engine::Ref<engine::Button> _btn;
  engine::Ref<engine::UiText> _displayCoinText;
  engine::Ref<engine::UiText> _saleCoinText;
  engine::Ref<engine::SceneObject> _salebg;
  engine::Ref<Services::HttpService> _httpService;
  std::function<void()> OnBuyCoinFinish;
  std::int32_t PageCoins = 0;

  /// The script's "ResetCoinsData": the offer back to its amount without the sale.
  void ResetCoinsData();
};

/// An on-fire offer item; wholly its script's.
class UIOnfireItemView : public MonoBase {
 public:
  std::int32_t GoodsId = 0;
  std::int32_t _extra = 0;
  std::int32_t index = 0;
  engine::Ref<engine::Button> _btn;
  engine::Ref<engine::UiText> _txtExtra;
  engine::Ref<engine::UiText> _txtExtra2;
  engine::Ref<engine::Transform> _startTranfore;
};

}  // namespace Pelorin::Match3::Views
