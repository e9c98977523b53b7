// The compiled side of the invitation screens, whose layouts and behaviour are their
// scripts': the home page's invitation button, the panel of the prizes for entering
// a friend's code, the rows of the friends' ranking and of the inviter's prizes. The
// views hold the parts the scripts read, forward their entry points by name, and do
// what must be exact: a recycled row drops a picture that arrives for the user it
// showed before, the prize animations keep their timings, and a prize has its place.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "config/datas/meta_config_rows.h"
#include "engine/anim/clip_player.h"
#include "engine/assets/layout_asset.h"
#include "engine/core/list.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_click_info_view.h"
#include "records/social_result_records.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/recycling_scroller.h"
#include "ui/rank/ui_rank_number.h"

namespace Pelorin::Match3::Views {

/// The home page's invitation button; its script supplies all four methods.
class UIHomeInviteFriendsButton : public MonoBase {
 public:
  engine::Ref<engine::SceneObject> _redPointObj;
  engine::Ref<engine::Button> _clickButton;

  void Awake() override;
  void Start() override;
  void OnInviteFriendsInviteDataChanged();
  void OnDestroy() override;
};

/// The prizes for entering a friend's code, with the two claim states.
class UIInviteFriendsInviteCodeRewardItemView : public MonoBase {
 public:
  engine::Ref<engine::RectTransform> _giftContent;
  engine::Ref<engine::LayoutAsset> _plusPrefab;
  engine::Ref<engine::LayoutAsset> _giftCommonPrefab;
  engine::Ref<engine::LayoutAsset> _giftCardPrefab;
  engine::Ref<engine::SceneObject> _claimStateObj;
  engine::Ref<engine::SceneObject> _claimDoneObj;
  engine::Ref<UIClickInfoView> _clickView;
  /// The gift cell shown for each prize id; the script fills it.
  engine::Map<std::int32_t, engine::Ref<engine::Component>> GiftDict =
      engine::Map<std::int32_t, engine::Ref<engine::Component>>::New();

  using MonoBase::Init;
  /// `reward`: the prize list text ("id,count;...").
  void Init(const std::string& reward);
  engine::Ref<engine::Transform> GetCurrentRewardItem(std::int32_t id);
  virtual void SetClaimEnable(bool enable);
  virtual void SetClaimDone(bool isDone);

  void Awake() override;
};

/// One row of the friends' invitation ranking.
class UIInviteFriendsListItemView : public RecyclingScrollerCell {
 public:
  engine::Ref<engine::UiText> _indexText;
  engine::Ref<engine::UiText> _nickNameTxt;
  engine::Ref<engine::UiText> _teamNameText;
  engine::Ref<engine::UiText> _cupText;
  engine::Ref<engine::UiImage> _iconImage;
  engine::Ref<engine::Button> _selectBtn;
  engine::Ref<engine::SceneObject> _otherBg;
  engine::Ref<engine::SceneObject> _selfBg;
  engine::Ref<UiRankNumber> _rankNumberView;
  std::string Uid;
  std::string imgUrl;
  engine::Ref<Datas::InviteFriendsRankMember> _rankData;

  using MonoBase::Init;
  void Init(engine::Ref<Datas::InviteFriendsRankMember> data, std::int32_t idx);
  void RefreshCellView() override;

  void Awake() override;
};

/// One row of the inviter's prizes: a slot for each invitee, with its prize.
class UIInviteFriendsRewardItemView : public RecyclingScrollerCell {
 public:
  engine::Ref<engine::SceneObject> _noRewardObj;
  engine::Ref<engine::SceneObject> _rewardObj;
  engine::Ref<engine::UiText> _nickNameTxt;
  engine::Ref<engine::UiText> _invitePlayerCountTxt;
  engine::Ref<engine::UiImage> _avatarImg;
  engine::Ref<engine::SceneObject> _cardViewGift;
  engine::Ref<engine::SceneObject> _commonGift;
  engine::Ref<engine::RectTransform> _contentRect;
  engine::Ref<engine::SceneObject> _rewardItemBg;
  engine::Ref<engine::ClipPlayer> _animation;
  engine::Ref<Datas::InviteFriendsConfigData> _configData;
  engine::Ref<Datas::InviteFriendsInvitedUser> _userData;
  std::function<void(engine::Ref<UIClickInfoView>)> OnClickInfo;
  engine::Map<std::int32_t, engine::Ref<engine::Component>> GiftDict =
      engine::Map<std::int32_t, engine::Ref<engine::Component>>::New();

  using MonoBase::Init;
  void Init(engine::Ref<Datas::InviteFriendsConfigData> data,
            engine::Ref<Datas::InviteFriendsInvitedUser> user, std::int32_t idx);
  /// The invitee's name (or the default one) and picture; a picture that arrives for
  /// another user than the one shown is destroyed.
  void ShowUserInfo(engine::Ref<Datas::InviteFriendsInvitedUser> user);
  /// "Claim", then `onComplete` 1.09 s later; nothing at all without an animation player.
  void PlayUserJoinedAnimation(std::function<void()> onComplete);
  /// Clears the prize cells, "ClaimDone", then `onComplete` 0.4 s later.
  void PlayRewardDoneAnimation(std::function<void()> onComplete);
  /// Where the prize `rewardId` flies from: its cell (hidden now), or the middle of
  /// the prize container.
  glm::vec3 GetRewardContentCenter(std::int32_t rewardId);
  /// Shows a downloaded picture if it is for the user shown now; destroys it otherwise.
  void OnAvatarArrived(engine::Ref<engine::Sprite> sprite, const std::string& url);

  void Awake() override;
  void OnDestroy() override;

 private:
  void DropDownloadedAvatar();
  bool _avatarIsDownloaded = false;
};

}  // namespace Pelorin::Match3::Views
