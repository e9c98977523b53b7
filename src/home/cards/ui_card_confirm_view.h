// The play confirmation of a card in its cooldown: how long the cooldown still lasts,
// and two ways to play the card now, coins (a price that shrinks with the time left)
// or a rewarded advert, three a day, that gets the card from the server for free. It
// counts down every second and closes itself when the cooldown is over.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "config/datas/config_rows.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "net/http_service.h"
#include "records/lua_datas/goods_records.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UICardConfirmView : public MonoBase {
 public:
  /// Free cards a calendar day.
  static constexpr std::int32_t kDailyAds = 3;

  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Button> _addCoinBtn;
  engine::Ref<engine::Button> _buyPlayBtn;
  engine::Ref<engine::Button> _adPlayBtn;
  engine::Ref<engine::UiText> _coinText;
  engine::Ref<engine::UiText> _remainTimeText;
  engine::Ref<engine::UiText> _buyCoinText;
  engine::Ref<engine::UiText> _adTimesLeftText;
  engine::Ref<engine::UiImage> _backImg;
  engine::Ref<engine::UiImage> _roleImg;

  engine::Ref<Datas::CardConfig> _cardConfig;
  /// Whole seconds until the card can be played again.
  std::int64_t _unLockTime = 0;
  std::int32_t CardPrice = 0;
  engine::Ref<engine::Tween> _ctTimeDowns;
  std::string _localizedRemainTimeStr;
  std::string _localizedAdTimesLeftStr;
  engine::Ref<Services::HttpService> _httpService;

  // Set by the page script.
  std::function<void(engine::Ref<Datas::CardConfig>, std::int32_t)> OnBuyPlayCard;
  std::function<void()> OnAddCoin;
  std::function<void()> OnClickAD;

  void Awake() override;
  void Init() override;
  void Open(engine::Ref<Datas::CardConfig> cardConfig, engine::Ref<LuaDatas::CardCommodity> cardCommodity,
            std::int32_t cardCoin, std::int64_t unloucktime);
  void Open() override;
  void Close() override;
  bool MobileBackDismiss() override;
  void HandleAdLeft();
  void UpdateAdLeftDisplay();
  void WatchAdVideo();
  void OnDestroy() override;

  /// The advert placement of a card: "Freecard1" to "Freecard3" for 101 to 103, else
  /// `otherwise` ("Freecard" for analytics, "" for the advert itself).
  static std::string Placement(std::int32_t cardId, const std::string& otherwise);
  /// The price of playing now: ceil(left / cooldown x whole price), in single precision.
  static std::int32_t PriceNow(std::int64_t secondsLeft, std::int32_t cooldown, std::int32_t cardCoin);
  /// The time left as "{minutes}m {seconds}s", every whole minute counted.
  static std::string RemainText(std::int64_t secondsLeft);

 private:
  void FindParts();
  void Tick();
  void LogOpening();
  void OnFreeCard(const engine::Ref<Datas::SPurchaseCommodityResult>& result);
  bool _rewarded = false;
};

}  // namespace Pelorin::Match3::Views
