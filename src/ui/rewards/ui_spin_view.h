// The spin popup: the normal and the super prize wheel with their lamp rings and prize
// slots, the player's coins and spins, and one spin for a watched advert when no normal
// spin is left. Each turn spends a spin on the server, which names the prize slot; the
// wheel eases onto it and the prize flies to the counter bar (or a box opens).
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/routine/routine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_view.h"
#include "records/purchase_records.h"
#include "script_host/views/popup_window.h"
#include "ui/rewards/prize_item_views.h"
#include "ui/rewards/spin_lights.h"
#include "ui/rewards/spin_wheels.h"

namespace Pelorin::Match3::Views {

class UISpinView : public PopupWindow {
 public:
  using PopupWindow::Init;
  using PopupWindow::Open;

  engine::Ref<engine::SceneObject> CoinParticle;
  std::vector<engine::Ref<engine::SceneObject>> flyCoinList;
  engine::Ref<engine::Sequence> FlycardSequence;
  engine::Ref<engine::Sequence> FlyfireSequence;
  bool hasbox = false;
  /// The wheel that ended last, as the box opening's reward type: 5 normal, 7 super.
  LuaDatas::CommodityType spinrtype = LuaDatas::CommodityType::Spine;
  bool FinishRotSpin = true;
  /// The once-a-second countdown of the watch-ad offer, while it runs.
  engine::RoutineHandle ActionMove;

  void Awake() override;
  void OnDestroy() override;
  void Init() override;
  void Open(bool isPositive) override;
  void OpenSpinView();
  void GetRotSpinRequest(std::int32_t RotType);
  void EndRotGetPrize();
  void WatchAdSuccess();
  engine::Routine IEShowCoin();
  void finishFlyCoin();
  void finishFlyCard();
  void finishFlyfire();
  void FadeChangeCoin();
  bool MobileBackDismiss() override;
  void Close() override;
  void FlyCard(engine::Ref<Datas::CardConfig> cardConfig, std::int32_t CardCount);
  void FlyFire(engine::Ref<Datas::IdConfig> idConfig);
  void WatchAdVideo();

  std::int32_t NormalSpinCount() const noexcept { return _normalSpincount; }
  std::int32_t SuperSpinCount() const noexcept { return _superSpincount; }

  /// Most pieces one flight makes; the granted count is applied whatever flies.
  static constexpr std::int32_t kMaxPieces = 20;
  /// Seconds the coin effect shows.
  static constexpr float kCoinSeconds = 2.0f;
  /// The placement and the scene the watch-ad spin reports.
  ZIN_HIDDEN static constexpr const char* kAdPlacement = "SpinView";
  ZIN_HIDDEN static constexpr const char* kAdPosition = "ShopSpin";

 protected:
  bool fristShowSpin = false;

 private:
  void BindParts();
  /// The close button: as the back key, it waits for a turn to end.
  void MobileBackDismissClick();
  void WireButtons();
  void FillSlots();
  void NormalTurn();
  void SuperTurn();
  void BuySuperPack();
  void ShowWheel(bool super);
  void OfferAdSpin();
  void AdCountdown();
  void StopCountdown();
  void WheelEnded(bool super);
  /// A turn or claim the server refused: the wheel stops, the spin comes back, input too.
  void TurnFailed(std::int32_t RotType);
  void ApplySpinTotals(const Datas::SPurchaseCommodityResult& result);
  void PresentEntry(const engine::Ref<Datas::Commodity>& entry, bool& flies);
  void SetCountText(const engine::Ref<engine::UiText>& label, std::int32_t count);
  engine::Ref<engine::Sequence> FlyPieces(
      const engine::Ref<engine::SceneObject>& original, std::int32_t count,
      const std::function<void(const engine::Ref<engine::SceneObject>&)>& dress);
  void EndFlight(engine::Ref<engine::Sequence>& sequence);

  engine::Ref<engine::SceneObject> _spinMask;
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Button> _normalSpinBtn;
  engine::Ref<engine::Button> _superSpinBtn;
  engine::Ref<UINormalSpinView> _normalSpin;
  engine::Ref<UISuperSpinView> _superSpin;
  engine::Ref<UISpinLightView> _normalSpinLight;
  engine::Ref<UISpinLightView> _superSpinLight;
  std::vector<engine::Ref<UISpinPrizeView>> _normalSpinPrize;
  std::vector<engine::Ref<UISpinPrizeView>> _superSpinPrize;
  std::vector<engine::Ref<LuaDatas::SpinCommodity>> _normalSpinPrizeList;
  std::vector<engine::Ref<LuaDatas::SpinCommodity>> _superSpinPrizeList;
  engine::Ref<engine::UiText> _userCoin;
  engine::Ref<engine::UiText> _normalSpinIndex;
  engine::Ref<engine::UiText> _superSpinIndex;
  engine::Ref<engine::UiImage> _normalBtnMask;
  engine::Ref<engine::UiImage> _superBtnMask;
  engine::Ref<engine::Button> _btnWatchAd;
  engine::Ref<engine::UiText> _adTimeTxt;
  engine::Ref<engine::SceneObject> _watchTipPanel;
  engine::Ref<UICardView> _uICardView;
  engine::Ref<UIFireFlyView> _uIFireFlyView;
  engine::Ref<engine::RectTransform> _startTranfore;
  engine::Ref<engine::RectTransform> _endTranfore;
  engine::Ref<engine::Tween> _coinTweener;
  engine::Ref<Datas::SPurchaseCommodityResult> _commodityResult =
      engine::MakeRef<Datas::SPurchaseCommodityResult>();
  std::int32_t _normalSpincount = 0;
  std::int32_t _superSpincount = 0;
  glm::vec2 _selfRectV2{0.0f, 0.0f};
  engine::RoutineHandle _coinRoutine;
  engine::Ref<engine::Tween> _closing;
};

}  // namespace Pelorin::Match3::Views
