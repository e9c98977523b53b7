#include "ui/rewards/prize_item_views.h"

#include <string>

#include "config/config_resource_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

void UIFireFlyView::Awake() {
  if (_fireImg) return;
  if (auto icon = Owner().GetTransform()->Find("Icon"))
    _fireImg = icon->Owner().GetComponent<engine::UiImage>();
}

void UIFireFlyView::Init(engine::Ref<Datas::IdConfig> IdConfig) {
  PATCHABLE(Init, IdConfig);
  if (!IdConfig || !IdConfig->icon || IdConfig->icon->empty()) return;
  engine::Weak<engine::UiImage> image(_fireImg);
  Services::ConfigResourceLoader::Instance()->LoadAssetAsync(
      engine::Ref<engine::SceneObject>(&Owner()), Services::AssetType::ConfigImage, *IdConfig->icon,
      [image](engine::Ref<engine::Sprite> sprite) {
        if (auto target = image.Lock(); target && sprite) target->sprite = sprite;
      });
}

void CommonRewardView::Init(bool isPositive) {
  PATCHABLE(Init, isPositive);
  CallLua("initView", isPositive);
}

void CommonRewardView::Init(Types::PopupWindowType winType, bool isPositive) {
  PopupWindow::Init(winType, isPositive);
  Init(isPositive);
}

void CommonRewardView::SetItem() { PATCHABLE(SetItem); }

void CommonRewardView::CollectReward() { PATCHABLE(CollectReward); }

void CommonRewardView::Open(bool isPositive) { PATCHABLE(Open, isPositive); }

void CommonRewardView::Close() { PATCHABLE(Close); }

void CommonRewardView::FinishFly() { PATCHABLE(FinishFly); }

}  // namespace Pelorin::Match3::Views

void GrandTotalPointItem::SetData(engine::Ref<Pelorin::Match3::LuaDatas::ActivityProgressRewardList> info,
                                  std::int32_t idx, bool isProgress, bool re) {
  PATCHABLE(SetData, info, idx, isProgress, re);
  index = idx;
  if (!_btnClaim || !info) return;
  if (_ticket) _ticket->SetText(std::to_string(info->value()));
  _btnClaim->onClick.Clear();
  const bool claimable = info->status() == 1;
  _btnClaim->Owner().SetActive(claimable);
  if (claimable) {
    engine::Weak<GrandTotalPointItem> weak(this);
    _btnClaim->onClick.Add([weak] {
      if (auto self = weak.Lock(); self && self->OnClickClaim) self->OnClickClaim(self->index);
    });
  }
  // A milestone always lists its reward; an empty list is the server's fault and shows none.
  if (!re)
    if (auto rewards = info->rewards(); rewards && rewards->Count() > 0) SetReward(rewards->Item(0));
  SetClaimed(info->status(), isProgress);
}

void GrandTotalPointItem::SetReward(engine::Ref<Pelorin::Match3::LuaDatas::BaseCommodity> item) {
  PATCHABLE(SetReward, item);
  if (!rewardItemPre || !_parent || !item) return;
  auto cell = engine::SceneObject::Instantiate(rewardItemPre, _parent, false);
  cell->SetActive(true);
  Item = cell->GetComponent<RewardItemView>();
  if (Item) Item->SetData(item, nullptr, 0.5f, true, false, false, nullptr);
  if (_uiCount) _uiCount->SetText("x" + std::to_string(item->count()));
}

void GrandTotalPointItem::SetClaimed(std::int32_t status, bool isPlay) {
  PATCHABLE(SetClaimed, status, isPlay);
  if (!_collectPoint || !_sAnim) return;
  if (status == 0) {
    _sAnim->Play("Hide");
  } else if (status == 2) {
    if (_btnClaim) _btnClaim->Owner().SetActive(false);
    _sAnim->Play("Default");
  } else if (isPlay) {
    _sAnim->Play("Default");
  }
}

void GrandTotalPointItem::PlayClaimAnim() {
  PATCHABLE(PlayClaimAnim);
  if (_sAnim) _sAnim->Play("Play");
}
