/*
 * Holds the parts, pictures and timings of the invitation screens, while scripts decide what is
 * shown. Where a method starts with `PATCHABLE`, a script's patch takes the call if there is one;
 * otherwise the compiled body runs, and the `Init` bodies pass their arguments on to the script. A
 * prize row also owns the picture it downloads: `ShowUserInfo` requests it, `OnAvatarArrived`
 * accepts or destroys it, and `DropDownloadedAvatar` frees it when the row changes user or is
 * destroyed.
 */
#include "ui/social/invite_views.h"

#include <utility>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Views {

namespace {

// How long the prize animations run before their callbacks, in seconds.
constexpr float kJoinedSeconds = 1.09f;
constexpr float kRewardDoneSeconds = 0.4f;

// Frees the texture before the sprite, because the texture is reached through the sprite. Pass
// downloaded pictures only: the default icon comes from the resource loader that other rows use
// too.
void DestroyPicture(const engine::Ref<engine::Sprite>& sprite) {
  if (!sprite) return;
  if (auto texture = sprite->GetTexture()) texture->Destroy();
  sprite->Destroy();
}

/// Runs `onComplete` `seconds` from now while `animation` still exists.
void AfterAnimation(const engine::Ref<engine::ClipPlayer>& animation, float seconds,
                    std::function<void()> onComplete) {
  // Held weakly so that the wait does not keep the player alive. If the row goes during the wait,
  // `onComplete` is dropped instead of running for a row that no longer exists.
  engine::Weak<engine::ClipPlayer> weak(animation.Get());
  ::Pelorin::Tools::LurvikTools::Instance()->DOLateExec(seconds, [weak, onComplete = std::move(onComplete)] {
    if (weak.Lock() && onComplete) onComplete();
  });
}

}  // namespace

// ---- The home page's invitation button: every method is its script's.

void UIHomeInviteFriendsButton::Awake() {
  PATCHABLE(Awake);
  _redPointObj = HomeParts::Object(*this, "RedPoint");
  _clickButton = GetSceneObject()->GetComponent<engine::Button>();
}

void UIHomeInviteFriendsButton::Start() { PATCHABLE(Start); }

void UIHomeInviteFriendsButton::OnInviteFriendsInviteDataChanged() {
  PATCHABLE(OnInviteFriendsInviteDataChanged);
}

void UIHomeInviteFriendsButton::OnDestroy() {
  PATCHABLE(OnDestroy);
  MonoBase::OnDestroy();
}

// ---- The prizes for entering a code.

void UIInviteFriendsInviteCodeRewardItemView::Awake() {
  _giftContent = HomeParts::Find<engine::RectTransform>(*this, "Gifts");
  _claimStateObj = HomeParts::Object(*this, "Claim");
  _claimDoneObj = HomeParts::Object(*this, "ClaimDone");
}

// Passes the list on as unparsed text; splitting it into prizes and cells is left to the script.
void UIInviteFriendsInviteCodeRewardItemView::Init(const std::string& reward) {
  PATCHABLE(Init, reward);
  CallLua("Init", reward);
}

engine::Ref<engine::Transform> UIInviteFriendsInviteCodeRewardItemView::GetCurrentRewardItem(
    std::int32_t id) {
  PATCHABLE(GetCurrentRewardItem, id);
  return CallLua<engine::Ref<engine::Transform>>("GetCurrentRewardItem", id);
}

void UIInviteFriendsInviteCodeRewardItemView::SetClaimEnable(bool enable) {
  PATCHABLE(SetClaimEnable, enable);
  CallLua("SetClaimEnable", enable);
}

void UIInviteFriendsInviteCodeRewardItemView::SetClaimDone(bool isDone) {
  PATCHABLE(SetClaimDone, isDone);
  CallLua("SetClaimDone", isDone);
}

// ---- A row of the friends' ranking.

void UIInviteFriendsListItemView::Awake() {
  _indexText = HomeParts::Find<engine::UiText>(*this, "Index");
  _nickNameTxt = HomeParts::Find<engine::UiText>(*this, "Name");
  _teamNameText = HomeParts::Find<engine::UiText>(*this, "TeamName");
  _cupText = HomeParts::Find<engine::UiText>(*this, "Cups/Value");
  _iconImage = HomeParts::Find<engine::UiImage>(*this, "Icon");
  _selectBtn = GetSceneObject()->GetComponent<engine::Button>();
  _otherBg = HomeParts::Object(*this, "OtherBg");
  _selfBg = HomeParts::Object(*this, "SelfBg");
  _rankNumberView = HomeParts::Find<UiRankNumber>(*this, "RankNumber");
}

// `_rankData` is set before the script runs, so the script already finds this row's record there.
// Without a script view the row just keeps the record.
void UIInviteFriendsListItemView::Init(engine::Ref<Datas::InviteFriendsRankMember> data, std::int32_t idx) {
  PATCHABLE(Init, data, idx);
  _rankData = data;
  if (auto view = LuaView()) view->CallAction("Init", data, idx);
}

void UIInviteFriendsListItemView::RefreshCellView() {
  PATCHABLE(RefreshCellView);
  RecyclingScrollerCell::RefreshCellView();
  if (auto view = LuaView()) view->CallAction("UpdateNickNameAndAvatar");
}

// ---- A row of the inviter's prizes.

void UIInviteFriendsRewardItemView::Awake() {
  _noRewardObj = HomeParts::Object(*this, "NoReward");
  _rewardObj = HomeParts::Object(*this, "Reward");
  _nickNameTxt = HomeParts::Find<engine::UiText>(*this, "Reward/Name");
  _invitePlayerCountTxt = HomeParts::Find<engine::UiText>(*this, "Count");
  _avatarImg = HomeParts::Find<engine::UiImage>(*this, "Reward/Avatar");
  _contentRect = HomeParts::Find<engine::RectTransform>(*this, "Gifts");
  _rewardItemBg = HomeParts::Object(*this, "Background");
  _animation = GetSceneObject()->GetComponent<engine::ClipPlayer>();
}

// The picture is freed before the base clean-up, while `_avatarImg` can still be used to reach it.
void UIInviteFriendsRewardItemView::OnDestroy() {
  DropDownloadedAvatar();
  RecyclingScrollerCell::OnDestroy();
}

// The script's entry point here is "InitBase", not "Init" as in the ranking row. The call goes by
// name, so both sides have to be renamed together.
void UIInviteFriendsRewardItemView::Init(engine::Ref<Datas::InviteFriendsConfigData> data,
                                         engine::Ref<Datas::InviteFriendsInvitedUser> user,
                                         std::int32_t idx) {
  PATCHABLE(Init, data, user, idx);
  _configData = data;
  if (auto view = LuaView()) view->CallAction("InitBase", data, user, idx);
}

// A null user leaves the row exactly as it was, including any picture still on its way for the
// earlier user.
void UIInviteFriendsRewardItemView::ShowUserInfo(engine::Ref<Datas::InviteFriendsInvitedUser> user) {
  PATCHABLE(ShowUserInfo, user);
  if (!user) return;
  // Names are drawn as plain text: markup, quotes and emoji appear as typed.
  if (_nickNameTxt)
    _nickNameTxt->SetText(user->nickname.empty() ? Utilities::Match3Util::GetDefaultNickName(user->uid)
                                                 : user->nickname);
  // Set before the request goes out, because `OnAvatarArrived` compares the arriving address with
  // `_userData->icon`.
  _userData = user;
  // Must come before the default icon is assigned: with the flag still set, the drop would destroy
  // the default icon instead of the old download.
  DropDownloadedAvatar();
  if (_avatarImg) _avatarImg->sprite = Services::ConfigResourceLoader::Instance()->GetDefaultUserIconImage();
  if (user->icon.empty()) return;
  // The request can outlast the row, so it holds the row weakly and does not keep it alive.
  engine::Weak<UIInviteFriendsRewardItemView> weak(this);
  Services::HttpService::Instance()->RequestUserIcon(
      user->icon,
      [weak](engine::Ref<engine::Sprite> sprite, std::string url) {
        if (auto self = weak.Lock()) return self->OnAvatarArrived(std::move(sprite), url);
        DestroyPicture(sprite);  // the row went first: nobody else frees it
      },
      {});
}

void UIInviteFriendsRewardItemView::OnAvatarArrived(engine::Ref<engine::Sprite> sprite,
                                                    const std::string& url) {
  PATCHABLE(OnAvatarArrived, sprite, url);
  if (!sprite) return;
  // Example: the row asks for A's picture, is reused for B, and then A's picture arrives.
  // `_userData->icon` is now B's address, so the picture is destroyed and B's row stays unchanged.
  if (!_userData || _userData->icon != url || !_avatarImg) return DestroyPicture(sprite);
  // Two requests for the same address can both pass the test above, for example when one user is
  // shown twice in a row. The first picture is freed here before the second replaces it.
  DropDownloadedAvatar();
  _avatarImg->sprite = sprite;
  _avatarIsDownloaded = true;
}

// Acts only when the flag says the sprite was downloaded, so the default icon is never destroyed
// here. The flag is cleared as well, which makes a repeated call do nothing.
void UIInviteFriendsRewardItemView::DropDownloadedAvatar() {
  if (!_avatarIsDownloaded || !_avatarImg) return;
  _avatarIsDownloaded = false;
  // The image lets go of the sprite before it is destroyed, so it is not left pointing at a freed
  // picture.
  DestroyPicture(std::exchange(_avatarImg->sprite, nullptr));
}

void UIInviteFriendsRewardItemView::PlayUserJoinedAnimation(std::function<void()> onComplete) {
  PATCHABLE(PlayUserJoinedAnimation, onComplete);
  if (!_animation) return;
  _animation->Play("Claim");
  AfterAnimation(_animation, kJoinedSeconds, std::move(onComplete));
}

void UIInviteFriendsRewardItemView::PlayRewardDoneAnimation(std::function<void()> onComplete) {
  PATCHABLE(PlayRewardDoneAnimation, onComplete);
  // This test comes before the clearing, so without an animation player the prize cells stay and
  // `onComplete` is not called.
  if (!_animation) return;
  if (_contentRect) ::Pelorin::Tools::LurvikTools::Instance()->DestroyChildrenImmediate(_contentRect);
  _animation->Play("ClaimDone");
  AfterAnimation(_animation, kRewardDoneSeconds, std::move(onComplete));
}

glm::vec3 UIInviteFriendsRewardItemView::GetRewardContentCenter(std::int32_t rewardId) {
  PATCHABLE(GetRewardContentCenter, rewardId);
  // An id may be missing from the map or have an empty cell reference; both fall through to the
  // container's middle.
  if (const auto* cell = GiftDict.Find(rewardId); cell && *cell) {
    (*cell)->Owner().SetActive(false);
    return (*cell)->Owner().GetTransform()->Position();
  }
  if (!_contentRect) return glm::vec3(0.0f);
  // Example: with pivot x 0 and width 300, the middle lies (0.5 - 0) * 300 * 0.01 = 1.5 units to
  // the right of the pivot. With pivot x 0.5 nothing is added. Only x is corrected; y stays at the
  // pivot.
  auto centre = _contentRect->Position();
  // The container's middle, from its pivot, in world units of a hundredth of a pixel.
  centre.x += (0.5f - _contentRect->Pivot().x) * _contentRect->Size().x * 0.01f;
  return centre;
}

}  // namespace Pelorin::Match3::Views
