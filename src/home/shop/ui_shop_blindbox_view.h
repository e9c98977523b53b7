// The shop cell of a blind box: a mystery good bought for coins, opened on purchase.
// The class only names the cell's parts; the shop page's script draws it and runs
// its purchase (see Game/Home/Shop/BlindBoxCell).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine/routine_scheduler.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "home/cards/ui_click_info_view.h"
#include "home/shop/ui_shop_product_base_view.h"
#include "ui/rewards/reward_item_view.h"

namespace Pelorin::Match3::Views {

class UIShopBlindboxView : public UIShopProductBaseView {
 public:
  engine::Ref<engine::Button> _buyTimesBtn;
  engine::Ref<engine::UiText> _priceText2;
  engine::Ref<engine::UiText> _priceCount;
  engine::Ref<UIClickInfoView> _uIClickInfoView;
  engine::Ref<engine::SceneObject> _spinRedPoit;
  engine::Ref<engine::Button> _btnMovie;
  engine::Ref<engine::UiText> _movieTxt;
  engine::Ref<engine::SceneObject> _btnInCdTime;
  engine::Ref<engine::SceneObject> _movieRedPoint;
  engine::Ref<engine::Button> _btnBuyProduct;
  engine::Ref<engine::UiText> _buyPrice;
  engine::Ref<RewardItemView> rewardItem;
  engine::Ref<engine::SceneObject> _gRewardPnl;
  engine::Ref<engine::SceneObject> _gLockPnl;
  engine::Ref<engine::UiText> _lockCupTxt;
  engine::Ref<engine::UiText> _lockTitle;
  engine::Ref<engine::UiText> _lockAtTxt;
  engine::Ref<engine::Transform> _startTransform;
  engine::Ref<engine::SceneObject> _prizeImgObj;
  engine::Ref<engine::Transform> FlyTransform;
  engine::Ref<Datas::CardConfig> _flyCardConfig;
  engine::Ref<engine::Sequence> FlyCardSequence;
  bool _isFreeSpin = false;
  engine::Ref<engine::Tween> MovieTimeTweener;
  engine::Ref<engine::Transform> _flyTransform;
  engine::Ref<engine::Sequence> _SQFlySpin;
  std::vector<engine::Ref<engine::SceneObject>> _uIFlyCardList;
  bool _hasSpin = false;
  engine::RoutineHandle WatchAdTime;
};

}  // namespace Pelorin::Match3::Views
