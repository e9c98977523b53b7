// The advert stage ladder: six stages, each granting its goods for one watched rewarded
// advert, taken in order, each after a cool-down, the whole ladder reset at a time the
// server gives. The popup shows the six stages and the time to the reset; a stage's
// item watches its advert, claims the stage from the server and hands the goods to the
// home page's reward flight. The popup's script fills `rewardData` and opens it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "platform/ads/pl_ad_manager.h"
#include "records/lua_datas/shop_records.h"
#include "records/purchase_records.h"
#include "script_host/views/popup_window.h"
#include "ui/rewards/reward_item_view.h"

namespace Pelorin::Match3::Views {

/// One stage of the ladder: its prize, its number, and locked, cooling down, ready or
/// taken.
class UIAdStageRewardItem : public MonoBase {
 public:
  /// `_frame`'s sprites, by role.
  enum ZIN_HIDDEN Frame : std::size_t { BigActive = 0, BigIdle = 1, TitleActive = 2, TitleIdle = 3 };

  engine::Ref<RewardItemView> _rewardItem;
  engine::Ref<engine::SceneObject> _uiLock;
  engine::Ref<engine::UiText> _itemCount;
  engine::Ref<engine::Button> _uiWatchAdBtn;
  engine::Ref<engine::UiText> _uiBtnTxt;
  engine::Ref<engine::SceneObject> _uiClaimed;
  engine::Ref<engine::UiImage> _uiTitleBgImg;
  engine::Ref<engine::UiImage> _uiBigBgImg;
  engine::Ref<engine::UiText> _uiTitleIndex;
  /// The stage number, 1 to 6 (set in the layout).
  std::int32_t _itemIndex = 1;
  engine::Ref<engine::ClipPlayer> _sAnim;
  /// Big background active and idle, title background active and idle.
  std::vector<engine::Ref<engine::Sprite>> _frame;
  engine::Ref<engine::ClipPlayer> _suoAnim;
  engine::Ref<engine::SceneObject> _lightAnimPanel;
  engine::Ref<::Pelorin::Tools::PLADManager> adManager;
  engine::Ref<engine::Tween> BtnUpdateTime;
  /// Receives the goods of a claimed stage.
  std::function<void(engine::Ref<Datas::SPurchaseCommodityResult>)> SendReward;
  engine::Ref<LuaDatas::AdStageRewardData> rewardData;

  /// The advertising manager, the button's handler and the parts the layout names.
  void Awake() override;
  void OnDestroy() override;

  /// Shows `item` as this stage's prize and the stage's state in `data`.
  void SetItemData(engine::Ref<LuaDatas::BaseCommodity> item, engine::Ref<LuaDatas::AdStageRewardData> data);
  /// Locked (a later stage), cooling down or ready (the next one), or taken.
  void SetState(std::int32_t nowIndex, std::int64_t cdTime);
  /// Counts the cool-down down on the button, then makes the stage ready.
  void UpdateTime();
  void PlayAnimation();
  void PlayUnlockAnim();
  /// Watches the stage's advert and claims the stage; without an advert, says so.
  void OnClickWatchAd();

 private:
  void ShowReady();
  void ShowIdle();
  void SetFrames(Frame big, Frame title);
  void SetButton(const char* key, bool interactable);
  void StopCountdown();
  void Claim();
};

class UIAdStageReward : public PopupWindow {
 public:
  /// Seconds before a ladder that came back with its reset time already passed is
  /// asked for again.
  static constexpr float kRefetchDelaySeconds = 5.0f;

  engine::Ref<engine::Button> _uiCloseBtn;
  std::vector<engine::Ref<UIAdStageRewardItem>> itemList;
  engine::Ref<engine::UiText> _endTimeTxt;
  engine::Ref<LuaDatas::AdStageRewardData> rewardData;
  engine::Ref<engine::Tween> _giftTimeDown;

  void Awake() override;
  void OnDestroy() override;
  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object> param) override;

  using PopupWindow::Init;
  /// Hands the opening to the script ("Init" with the flag).
  void Init(int winType, bool isPositive) override;
  using PopupWindow::Open;
  /// Fills the six stages from `rewardData` and opens, counting down to the reset.
  void Open(bool isPositive) override;
  /// Restarts the countdown to the reset; when it is over the ladder is fetched again.
  void StartRefreshData();
  /// Flies a claimed stage's goods home; the flight ends in `FinishBox`.
  void SendReward(engine::Ref<Datas::SPurchaseCommodityResult> result);
  void FinishBox();
  /// After the flight: input back, the next stage shown, the home button told.
  void FinishFly();
  void Close() override;
  bool MobileBackDismiss() override;

 private:
  void CountdownStep();
  void Refetch();
  void FillItems();
  void ShowResetText(bool shown);
  bool _closed = false;
  engine::Ref<engine::Tween> _retry;
};

}  // namespace Pelorin::Match3::Views
