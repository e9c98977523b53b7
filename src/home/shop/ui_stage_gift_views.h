// The stage gift: an offer of several stages taken in order, each with its own rewards
// and buys. The popup lists one cell a stage: the stage after those taken can be
// bought (a free stage is claimed), later stages show locked, taken ones go. The goods
// of a stage fly home before the cells are laid out again. The popup's script hands it
// the offer and runs its countdown.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/widgets/button.h"
#include "net/http_service.h"
#include "records/lua_datas/gift_records.h"
#include "records/purchase_records.h"
#include "script_host/views/popup_window.h"
#include "ui/rewards/prize_item_views.h"

namespace Pelorin::Match3::Views {

/// The plus signs between a stage's rewards.
class UIstageGiftAddImageView : public MonoBase {
 public:
  std::vector<engine::Ref<engine::UiImage>> image;
  engine::Ref<engine::HorizontalLayoutGroup> AddImgGroup;
  /// The last reward count given.
  std::int32_t a = 0;

  void Awake() override;
  void ShowAddImage(std::int32_t Count);

 private:
  void TakeParts();
  /// Hidden, so not copied with the component: each copy takes its own signs.
  ZIN_HIDDEN bool _partsTaken = false;
};

/// Rows of key icons, locked and unlocked; the scripts use them.
class UIstageGiftKeyView : public MonoBase {
 public:
  std::vector<engine::Ref<engine::UiImage>> _uIKeyLock;
  std::vector<engine::Ref<engine::UiImage>> _uIKeyunlock;

  void showKey(std::int32_t Keynumber, std::int32_t UnlockNumber);
};

/// One stage of the offer: its title, price, buys left and rewards, in the look of its
/// state (open, taken or later).
class UIStageGiftItemview : public MonoBase {
 public:
  using StageAction = std::function<void(engine::Ref<LuaDatas::GiftDataItem>, std::int32_t)>;

  /// Seconds a taken stage takes to fade out.
  static constexpr float kFadeSeconds = 0.2f;

  engine::Ref<StageGiftPrizeItemView> _stageGiftPrizeItemView;
  engine::Ref<engine::Transform> _stageGiftPrizeItemViewParent;
  engine::Ref<engine::SceneObject> _maskObj;
  engine::Ref<engine::SceneObject> _uIUnLockTitle;
  engine::Ref<engine::SceneObject> _uIUnPricebutton;
  engine::Ref<engine::SceneObject> _stageLockObj;
  engine::Ref<engine::SceneObject> _stageUnLockObj;
  engine::Ref<engine::SceneObject> UnlockMask;
  engine::Ref<UIstageGiftAddImageView> uIstageGiftAddImageView;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::UiText> _uILockPriceText;
  engine::Ref<engine::UiText> _uIUnLockPricelText;
  engine::Ref<engine::UiText> _uItitleText;
  engine::Ref<engine::UiText> _uItitlelockText;
  engine::Ref<engine::UiText> _limitText;
  engine::Ref<engine::HorizontalLayoutGroup> prizeGroup;
  engine::Ref<engine::Button> _buyBtn;
  engine::Ref<engine::UiImage> _imgUnlockBackground;
  engine::Ref<engine::UiImage> _imgLockBackground;
  engine::Ref<LuaDatas::GiftDataItem> _giftList;
  engine::Ref<LuaDatas::GiftDataItem> ThisGiftList;
  StageAction OnBuyIstage;
  StageAction OnFinishIteam;
  /// The stage's place, from 1.
  std::int32_t _IteamIndex = 0;
  engine::Ref<engine::Tween> _groupTween;
  /// The gift type the offer is looked up by again.
  std::int32_t triggerType = 0;

  /// Takes the parts the layout names (see the .cpp). The popup fills its cells before
  /// it shows, so before they wake: a cell takes its parts at its fill too.
  void Awake() override;
  void OnDestroy() override;
  void Showitem(engine::Ref<LuaDatas::GiftDataItem> giftList, std::int32_t iteamindex, std::int32_t tType);
  /// Lays the cell out again after a stage was taken; the stage taken fades out.
  void Resetitem();
  void UpdateIteamData();
  void Unlockiteam();

  /// Whether a stage is claimed rather than bought.
  static bool IsFree(const LuaDatas::GiftDataItem& stage);

 private:
  enum class StageState { Open, Taken, Later };
  /// What a stage shows in a state; an unset part is left as it is.
  struct Look {
    bool title = false, lock = false, takenMask = false;
    std::optional<bool> laterMask, priceButton;
    bool buyable = true;
  };
  static Look LookOf(StageState state, bool relaid);
  void TakeParts();
  void ApplyLook(const Look& look);
  StageState StateNow() const;
  /// The offer's stages taken, as the gift manager holds it now.
  std::int32_t ReceivedStages() const;
  void FetchStage();
  void ShowLimit();
  void FadeOut();
  /// Hidden, so not copied with the component: each copy takes its own parts.
  ZIN_HIDDEN bool _partsTaken = false;
};

class UIStageGiftview : public PopupWindow {
 public:
  /// Seconds the popup shrinks before it goes.
  static constexpr float kCloseSeconds = 0.2f;
  /// The gift type every cell looks the offer up by.
  static constexpr std::int32_t kStageGiftType = 1;

  engine::Ref<engine::Button> _CloseBtn;
  engine::Ref<UIStageGiftItemview> _uIStageGiftItemview;
  engine::Ref<engine::Transform> _uIStageGiftItemviewParent;
  engine::Ref<engine::UiText> _uIStageGiftTimeText;
  engine::Ref<engine::UiText> _uIStageGiftValueText;
  engine::Ref<engine::Tween> _stGiftTimeDown;
  engine::Ref<LuaDatas::GiftData> _stageGiftActivity;
  std::vector<engine::Ref<UIStageGiftItemview>> PrizeList;
  engine::Ref<Services::HttpService> _httpServer;
  engine::Ref<engine::UiImage> _imgTitleBackground;
  bool _haveSpin = false;

  /// Takes the parts the layout names (see the .cpp).
  void Awake() override;
  void OnDestroy() override;
  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object> param) override;
  using PopupWindow::Init;
  using PopupWindow::Open;
  /// The script's "Init" with the flag and the offer.
  void Init(engine::Ref<LuaDatas::GiftData> data, bool isPositive);
  void ShowStageGift(bool isPositive);
  void Open(bool isPositive) override;
  void GetStagrGift(std::int32_t giftId);
  /// The grant step: the stage's buy is counted and its goods fly home.
  void HandlePrize(engine::Ref<Datas::SPurchaseCommodityResult> result, std::string orderId);
  void FinishFly();
  void UpdataStage();
  void FinishItem(engine::Ref<LuaDatas::GiftDataItem> giftList, std::int32_t index);
  void Close() override;
  bool MobileBackDismiss() override;

 private:
  /// The cells' buy action: a free stage is claimed, any other bought for coins.
  void BuyStage(engine::Ref<LuaDatas::GiftDataItem> stage, std::int32_t index);
  /// Counts a buy of the open stage; a stage sold out is taken.
  void CountBuy();
  /// The open stage's buy button takes taps again (after a refused or failed claim).
  void ReleaseBuyButtons();
  bool _closing = false;
};

}  // namespace Pelorin::Match3::Views
