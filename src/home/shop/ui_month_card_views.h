// The month card and the protection card. While a month card runs it gives a daily
// prize of coins and a protection card; a protection card, spent on the lose screen,
// marks the lost battle as protected for the result's handling (the offers read it).
// The home panel claims the daily prize from the server; the lose screen's view spends
// a granted card. Both fly granted goods from
// their start point to the counter bar. Their scripts choose the shown state and wire
// the buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/net_service.h"
#include "engine/scene/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_star_view.h"
#include "net/http_service.h"
#include "records/purchase_records.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

/// The card-return panel of a used protection card; its content is the layout's.
class UIBattleCardReBack : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _lCardBg;
  engine::Ref<engine::UiImage> _rCardBg;
  engine::Ref<engine::UiImage> _lCardPerson;
  engine::Ref<engine::UiImage> _rCardPerson;
  engine::Ref<UICardStarView> UICardStarView;

  void Awake() override;
};

class UIBuyMonthCardView : public MonoBase {
 public:
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Button> _buyBtn;
  engine::Ref<engine::Button> _getPrizeBtn;
  engine::Ref<engine::UiText> _monthCardTimeText;
  engine::Ref<engine::Tween> _moonCardTimeDown;
  engine::Ref<engine::UiText> localizestr;
  /// Set from outside the class.
  engine::Ref<Services::HttpService> _httpService;
  engine::Ref<engine::SceneObject> _buyMonthCard;
  engine::Ref<engine::SceneObject> _GetMonthCardPrize;
  engine::Ref<engine::SceneObject> _EndMonthPrize;
  engine::Ref<engine::Sequence> _flyPrizeSequence;
  engine::Ref<engine::Transform> _startTranfore;
  engine::Ref<engine::Transform> _endTranfore;
  engine::Ref<engine::SceneObject> _flyCoinPrefan;
  engine::Ref<engine::SceneObject> _prizeImgObj;
  std::vector<engine::Ref<engine::SceneObject>> _flyCoinList;
  engine::Ref<engine::SceneObject> _getPrizeMask;

  /// The month card's goods kind.
  static constexpr std::int32_t kClaimType = 10;

  void Awake() override;
  void OnDestroy() override;
  void Init() override;
  void Open() override;
  void Close() override;
  /// The scripts run the remaining-time display with it.
  void MKTimeDown();
  void GetMonthCardDayPrize();
  /// Shows goods of the month card handed in from outside, then the claimed state.
  void FinishBox(std::vector<engine::Ref<Datas::Commodity>> commodities);
  void FlyAnim(std::int32_t idType, engine::Ref<Datas::Commodity> commodity);
  /// Coin pieces for a coin prize: 10 up to 100 coins, else 20.
  std::int32_t PrizeCount(std::int32_t Count);
  void FinishFly();
  void OnClaimSuccess(engine::Ref<Datas::SPurchaseCommodityResult> result);
  /// The end of the UTC day that holds `nowMs` (23:59:59), in milliseconds.
  static std::int64_t EndOfUtcDay(std::int64_t nowMs);

  /// The fly's pending end step.
  ZIN_HIDDEN engine::Ref<engine::Tween> _finishTween;

 private:
  void ShowClaimed();
};

class UIBattleMonthCardView : public MonoBase {
 public:
  engine::Ref<Services::HttpService> _httpService;
  engine::Ref<Services::NetService> _netService;
  engine::Ref<engine::RectTransform> _propProtectBtn;
  engine::Ref<UIBattleCardReBack> _uIBattleCardReBack;
  engine::Ref<engine::Tween> _twpropProtect;
  std::function<void()> OnProtectCard;
  engine::Ref<engine::Sequence> _flyPrizeSequence;
  engine::Ref<engine::Transform> _endTranfore;
  std::vector<engine::Ref<engine::SceneObject>> _flyCoinList;
  engine::Ref<engine::Transform> _startTranfore;
  engine::Ref<engine::SceneObject> _flyCoinPrefan;
  engine::Ref<engine::SceneObject> _prizeImgObj;
  engine::Ref<engine::SceneObject> _buyMonthCardView;
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Button> _propBtn;
  engine::Ref<engine::Button> _buyProtectCard;
  engine::Ref<engine::Button> _buyMonthCard;
  std::int32_t cardId = 0;
  bool SeleProtectState = false;

  /// Seconds the card-return panel shows before the view closes.
  static constexpr float kRepairSeconds = 2.5f;

  void Awake() override;
  void OnDestroy() override;
  void Init() override;
  /// Spends a protection card on the lost battle.
  void RepairCard();
  void DoAppear();
  void DoDisappear();
  void FlyAnim(std::int32_t idType, engine::Ref<Datas::Commodity> commodity);
  std::int32_t PrizeCount(std::int32_t Count);
  /// The fly's end, then the card is spent.
  void FinishFly();

  /// The fly's pending end step.
  ZIN_HIDDEN engine::Ref<engine::Tween> _finishTween;

 private:
  void Slide(float y);
};

}  // namespace Pelorin::Match3::Views
