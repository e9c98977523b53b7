// The smaller prize views: the fire icon that flies in the spin popup, the stage gift's
// reward cell, one milestone
// of the total-points activity, a ladder prize the scripts drive, and the common
// reward popup, whose list, collecting and closing its script does.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "config/datas/config_rows.h"
#include "engine/anim/clip_player.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_star_view.h"
#include "home/cards/ui_card_view.h"
#include "home/cards/ui_click_info_view.h"
#include "records/lua_datas/gift_records.h"
#include "records/lua_datas/shop_records.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/popup_window.h"
#include "ui/rewards/reward_item_view.h"
#include "ui/rewards/ui_prop_prize_view.h"

namespace Pelorin::Match3::Views {

/// The fire icon of the spin popup's fire flight.
class UIFireFlyView : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _fireImg;
  /// Takes the "Icon" part when the layout left it unset.
  void Awake() override;
  using MonoBase::Init;
  void Init(engine::Ref<Datas::IdConfig> IdConfig);
};

/// A ladder prize; its behaviour lies with its script.
class PrizeItemHighLadder : public MonoBase {
 public:
  engine::Ref<engine::Transform> _prizeParents;
  std::function<void(std::int32_t)> OnCLickPrize;
  std::int32_t Cup = 0;

  engine::Ref<engine::SceneObject> _maskLock;
  engine::Ref<engine::SceneObject> _maskReward;
  engine::Ref<engine::CanvasGroup> _prizeCanvas;
  engine::Ref<engine::Button> _getReewardBtn;
  engine::Ref<engine::Button> _getAnimBtn;
  engine::Ref<engine::Button> _clickinfoBtn;
  engine::Ref<UICardView> _cardPrize;
  engine::Ref<engine::SceneObject> _propParent;
  engine::Ref<UIPropPrizeView> _propPrize;
  engine::Ref<engine::UiImage> _prizeImage;
  engine::Ref<engine::UiImage> _prizeBGImg;
  engine::Ref<engine::UiText> _prizeIText;
  engine::Ref<engine::SceneObject> uISeasonPassItemGetAnim;
  std::vector<engine::Ref<engine::SceneObject>> _effectObjs;
  engine::Ref<engine::ClipPlayer> _effectSimAnimator;
  engine::Ref<engine::SceneObject> _effectNewBgObj;
  engine::Ref<UIClickInfoView> _uIClickInfoView;
  bool _isSmall = false;
};

/// The common reward popup (popup type CommonReward); its script lists and collects.
class CommonRewardView : public PopupWindow {
 public:
  engine::Ref<engine::UiText> _titleTxt;
  engine::Ref<engine::Button> _btnCollect;
  engine::Ref<engine::Transform> _panel;
  engine::Ref<RewardItemView> _rewardItem;
  std::vector<engine::Ref<LuaDatas::CommonRewardItemData>> rewardItemDatas;

  using PopupWindow::Init;
  using PopupWindow::Open;
  /// Hands the player-opened flag to the script's "initView".
  void Init(bool isPositive);
  void Init(Types::PopupWindowType winType, bool isPositive) override;
  /// These four do what the script installed for them, and nothing without one.
  void SetItem();
  void CollectReward();
  void Open(bool isPositive) override;
  void Close() override;
  void FinishFly();
};

/// One reward of a stage gift's stage: a hero card with its grade and stars, a perk,
/// or any other good's icon, each with its count; a tap shows the good's tooltip.
class StageGiftPrizeItemView : public MonoBase {
 public:
  engine::Ref<engine::SceneObject> _uiCardview;
  engine::Ref<engine::SceneObject> _uiPrizeview;
  engine::Ref<engine::SceneObject> _uiPropView;
  engine::Ref<UICardStarView> _cardStar;
  engine::Ref<UIClickInfoView> _UIClickInfoView;
  engine::Ref<engine::UiImage> _uicardbgImg;
  engine::Ref<engine::UiImage> _uicardPersonImg;
  engine::Ref<engine::UiText> _uiCardCountText;
  engine::Ref<engine::UiImage> _uiPrizeImg;
  engine::Ref<engine::UiText> _uiPrizeCountText;
  engine::Ref<engine::UiImage> _uiPropImg;
  engine::Ref<engine::UiText> _uiPropCountText;
  engine::Ref<engine::Button> ClickItem;

  /// Takes the parts the layout names (see the .cpp); a cell filled before it first
  /// wakes (a copy under a popup not yet shown) takes them at its fill.
  void Awake() override;
  void ShowItem(engine::Ref<LuaDatas::BaseCommodity> commodity);

 private:
  void TakeParts();
  void ShowCard(const engine::Ref<Datas::CardConfig>& card, std::int32_t count);
  /// Hidden, so not copied with the component: each copy takes its own parts.
  ZIN_HIDDEN bool _partsTaken = false;
};

}  // namespace Pelorin::Match3::Views

/// One milestone of the total-points activity: its points, its first reward and, once
/// reached, a claim button.
class GrandTotalPointItem : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> _collectPoint;
  engine::Ref<engine::UiText> _ticket;
  engine::Ref<engine::Transform> _parent;
  engine::Ref<engine::SceneObject> rewardItemPre;
  engine::Ref<engine::Button> _btnClaim;
  engine::Ref<engine::ClipPlayer> _sAnim;
  engine::Ref<engine::UiText> _uiCount;
  std::int32_t index = -1;
  std::function<void(std::int32_t)> OnClickClaim;
  engine::Ref<RewardItemView> Item;

  void SetData(engine::Ref<Pelorin::Match3::LuaDatas::ActivityProgressRewardList> info, std::int32_t idx,
               bool isProgress, bool re);
  void SetReward(engine::Ref<Pelorin::Match3::LuaDatas::BaseCommodity> item);
  void SetClaimed(std::int32_t status, bool isPlay);
  void PlayClaimAnim();
};
