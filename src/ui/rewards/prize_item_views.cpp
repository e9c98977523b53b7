/*
 * Fills reward cells with pictures, counts and click handlers, and forwards one popup's setup to
 * its script. Pictures arrive asynchronously, and each load callback checks that its image still
 * exists and that a sprite came before it draws. The stage gift cell finds its parts once, then
 * shows exactly one of its card, prize and prop views according to the kind of id. The milestone
 * cell is driven through SetData, which sets up the claim button, adds the reward and finally
 * applies the claim state.
 */
#include "ui/rewards/prize_item_views.h"

#include <utility>

#include <string>

#include "config/config_resource_loader.h"
#include "core/match3_util.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/cards/ui_card_display_view.h"
#include "home/home_parts.h"

namespace Pelorin::Match3::Views {

void UIFireFlyView::Awake() {
  // Keeps an icon that is already set, which is what makes the repeated call from Init harmless. A
  // piece without an "Icon" child leaves the field empty.
  if (_fireImg) return;
  if (auto icon = Owner().GetTransform()->Find("Icon"))
    _fireImg = icon->Owner().GetComponent<engine::UiImage>();
}

void UIFireFlyView::Init(engine::Ref<Datas::IdConfig> IdConfig) {
  PATCHABLE(Init, IdConfig);
  Awake();  // a piece filled before it wakes takes its icon now; taking it twice does nothing
  if (!IdConfig || !IdConfig->icon || IdConfig->icon->empty()) return;
  // If no image was found, this reference is empty and the loaded sprite is simply not used.
  engine::Weak<engine::UiImage> image(_fireImg);
  Services::ConfigResourceLoader::Instance()->LoadAssetAsync(
      engine::Ref<engine::SceneObject>(&Owner()), Services::AssetType::ConfigImage, *IdConfig->icon,
      [image](engine::Ref<engine::Sprite> sprite) {
        if (auto target = image.Lock(); target && sprite) target->sprite = sprite;
      });
}

// The script's method is spelled "initView", unlike the method here, so renaming one side alone
// breaks the call.
void CommonRewardView::Init(bool isPositive) {
  PATCHABLE(Init, isPositive);
  CallLua("initView", isPositive);
}

void CommonRewardView::Init(Types::PopupWindowType winType, bool isPositive) {
  // The base class takes the window type and flag first, so they are set by the time the script's
  // setup runs.
  PopupWindow::Init(winType, isPositive);
  Init(isPositive);
}

void CommonRewardView::SetItem() { PATCHABLE(SetItem); }

void CommonRewardView::CollectReward() { PATCHABLE(CollectReward); }

void CommonRewardView::Open(bool isPositive) { PATCHABLE(Open, isPositive); }

void CommonRewardView::Close() { PATCHABLE(Close); }

void CommonRewardView::FinishFly() { PATCHABLE(FinishFly); }

namespace {

using Services::AssetType;
using Services::ConfigResourceLoader;

// Parts missing from the layout are skipped. When `shown` itself is missing, the others are still
// hidden and the cell shows none of the views.
void ShowOnly(const engine::Ref<engine::SceneObject>& shown,
              std::initializer_list<engine::Ref<engine::SceneObject>> all) {
  for (const auto& part : all)
    if (part) part->SetActive(part == shown);
}

/// Loads the good's icon into `image` while the image lives; `fit` sizes it to the picture.
void LoadIcon(const engine::Ref<engine::UiImage>& image, const engine::Ref<Datas::IdConfig>& row, bool fit) {
  if (!image || !row || !row->icon) return;
  engine::Weak<engine::UiImage> weak(image);
  ConfigResourceLoader::Instance()->LoadAssetAsync(engine::Ref<engine::SceneObject>(&image->Owner()),
                                                   AssetType::ConfigImage, *row->icon,
                                                   [weak, fit](engine::Ref<engine::Sprite> sprite) {
                                                     auto target = weak.Lock();
                                                     if (!target || !sprite) return;
                                                     target->sprite = sprite;
                                                     // The native size is taken from the sprite, so this
                                                     // has to follow the assignment.
                                                     if (fit) target->SetNativeSize();
                                                   });
}

}  // namespace

void StageGiftPrizeItemView::Awake() { TakeParts(); }

void StageGiftPrizeItemView::TakeParts() {
  // The flag is raised on the first call whatever the searches find, so a missing part is not
  // looked for again. The tests below keep parts that were already assigned.
  if (std::exchange(_partsTaken, true)) return;
  using HomeParts::Find;
  using HomeParts::Object;
  if (!_uiCardview) _uiCardview = Object(*this, "Card");
  if (!_uiPrizeview) _uiPrizeview = Object(*this, "Prize");
  if (!_uiPropView) _uiPropView = Object(*this, "Prop");
  // The star row is optional: a cell without one shows no stars.
  if (auto stars = Owner().GetTransform()->Find("Card/Stars"); stars && !_cardStar)
    _cardStar = stars->Owner().GetComponent<UICardStarView>();
  if (!_uicardbgImg) _uicardbgImg = Find<engine::UiImage>(*this, "Card");
  if (!_uicardPersonImg) _uicardPersonImg = Find<engine::UiImage>(*this, "Card/Person");
  if (!_uiCardCountText) _uiCardCountText = Find<engine::UiText>(*this, "Card/Count");
  if (!_uiPrizeImg) _uiPrizeImg = Find<engine::UiImage>(*this, "Prize/Icon");
  if (!_uiPrizeCountText) _uiPrizeCountText = Find<engine::UiText>(*this, "Prize/Count");
  if (!_uiPropImg) _uiPropImg = Find<engine::UiImage>(*this, "Prop/Icon");
  if (!_uiPropCountText) _uiPropCountText = Find<engine::UiText>(*this, "Prop/Count");
  if (!ClickItem) ClickItem = Find<engine::Button>(*this, "");
}

void StageGiftPrizeItemView::ShowItem(engine::Ref<LuaDatas::BaseCommodity> commodity) {
  PATCHABLE(ShowItem, commodity);
  // A cell can be filled before it wakes, so the parts are fetched here too; a second fetch
  // returns at once.
  TakeParts();
  if (!commodity) return;
  if (_UIClickInfoView) _UIClickInfoView->Cleaninfo();
  // The star row starts hidden on each fill and only ShowCard turns it on again, so a cell that
  // changes from a card to a prize keeps no stars.
  if (_cardStar) _cardStar->Owner().SetActive(false);
  const std::int32_t id = commodity->id(), count = commodity->count();
  if (ClickItem) {
    // The handler is stored in the cell's own button, so it holds the cell weakly to avoid keeping
    // it alive. It carries copies of the id and count, not the commodity.
    engine::Weak<StageGiftPrizeItemView> weak(this);
    // One handler, however often the cell is filled.
    ClickItem->onClick.Remove(engine::HandlerKey::Of(this));
    ClickItem->onClick.Add(engine::HandlerKey::Of(this), [weak, id, count] {
      if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("AL_Normal_Click");
      auto self = weak.Lock();
      if (self && self->_UIClickInfoView) self->_UIClickInfoView->showClickInfo(id, count, 1.0f);
    });
  }
  auto loader = ConfigResourceLoader::Instance();
  const auto row = loader->GetIdConfig(id);
  // Perks and prizes show "x3" for a count of 3; ShowCard writes the bare "3".
  const std::string times = "x" + std::to_string(count);
  switch (Utilities::Match3Util::GetIdType(id)) {
    case Datas::IdType::Card: return ShowCard(loader->GetCardConfig(id), count);
    case Datas::IdType::Perks:
      ShowOnly(_uiPropView, {_uiCardview, _uiPrizeview, _uiPropView});
      LoadIcon(_uiPropImg, row, false);
      if (_uiPropCountText) _uiPropCountText->SetText(times);
      return;
    default:
      ShowOnly(_uiPrizeview, {_uiCardview, _uiPrizeview, _uiPropView});
      // Only this kind of box takes its picture's own size; other prizes, like the perks, keep the
      // size given by the layout.
      LoadIcon(_uiPrizeImg, row, Utilities::Match3Util::GetBoxType(id) == Datas::BoxType::CardBlind);
      if (_uiPrizeCountText) _uiPrizeCountText->SetText(times);
  }
}

// An unknown card still switches to the card view and shows its count, while frame, portrait and
// stars are left alone.
void StageGiftPrizeItemView::ShowCard(const engine::Ref<Datas::CardConfig>& card, std::int32_t count) {
  ShowOnly(_uiCardview, {_uiCardview, _uiPrizeview, _uiPropView});
  if (_uiCardCountText) _uiCardCountText->SetText(std::to_string(count));
  if (!card) return;
  auto loader = ConfigResourceLoader::Instance();
  // A grade without a picture keeps the layout's frame rather than drawing a white block.
  if (auto grade = _uicardbgImg ? loader->GetGradeImage(card->grade, card->star) : nullptr)
    _uicardbgImg->sprite = grade;
  if (_uicardPersonImg && card->icon) {
    engine::Weak<engine::UiImage> weak(_uicardPersonImg);
    loader->LoadAssetAsync(engine::Ref<engine::SceneObject>(&_uicardPersonImg->Owner()), AssetType::CardImage,
                           *card->icon, [weak](engine::Ref<engine::Sprite> sprite) {
                             if (auto target = weak.Lock(); target && sprite) target->sprite = sprite;
                           });
  }
  if (!_cardStar) return;
  // The row shows only what it is told to draw: a legend card past its second star has
  // neither a crown nor a mark, and keeps the row hidden rather than an earlier card's stars.
  const bool legend = card->grade == static_cast<std::int32_t>(Types::CardGradeType::Legend);
  // Worked cases: a legend card with star 1 gets a crown, with star 2 the mark drawn by SetUR, and
  // with star 3 it returns here with the row hidden. A card of another grade with star 3 goes on
  // to SetStar(3).
  if (legend && card->star != 1 && card->star != 2) return;
  _cardStar->Owner().SetActive(true);
  if (!legend) return _cardStar->SetStar(card->star);
  if (card->star == 1) return _cardStar->SetCrown(1);
  _cardStar->SetUR(2);
}

}  // namespace Pelorin::Match3::Views

void GrandTotalPointItem::SetData(engine::Ref<Pelorin::Match3::LuaDatas::ActivityProgressRewardList> info,
                                  std::int32_t idx, bool isProgress, bool re) {
  PATCHABLE(SetData, info, idx, isProgress, re);
  // Stored ahead of the checks, so the index is current even when the rest of the setup is
  // skipped.
  index = idx;
  if (!_btnClaim || !info) return;
  if (_ticket) _ticket->SetText(std::to_string(info->value()));
  // Clears each handler on the button, so refilling the cell does not make one click claim twice,
  // and a milestone that can't be claimed has no handler left.
  _btnClaim->onClick.Clear();
  const bool claimable = info->status() == 1;
  _btnClaim->Owner().SetActive(claimable);
  if (claimable) {
    engine::Weak<GrandTotalPointItem> weak(this);
    // The index is read at the moment of the click, so the listener is told the cell's latest
    // position. Weak capture keeps the button from holding its own cell.
    _btnClaim->onClick.Add([weak] {
      if (auto self = weak.Lock(); self && self->OnClickClaim) self->OnClickClaim(self->index);
    });
  }
  // A milestone always lists its reward; an empty list is the server's fault and shows none.
  if (!re)
    if (auto rewards = info->rewards(); rewards && rewards->Count() > 0) SetReward(rewards->Item(0));
  // Comes last because it settles the look from the status, after the button has been shown or
  // hidden above.
  SetClaimed(info->status(), isProgress);
}

// Each call creates another cell under the parent and does not remove an earlier one. SetData
// therefore leaves this call out when `re` is true, which suits refreshing a milestone that
// already has its reward.
void GrandTotalPointItem::SetReward(engine::Ref<Pelorin::Match3::LuaDatas::BaseCommodity> item) {
  PATCHABLE(SetReward, item);
  if (!rewardItemPre || !_parent || !item) return;
  auto cell = engine::SceneObject::Instantiate(rewardItemPre, _parent, false);
  cell->SetActive(true);
  // The prefab may lack this component; the cell is then left as the prefab has it, but the count
  // beside it is still written.
  Item = cell->GetComponent<RewardItemView>();
  if (Item) Item->SetData(item, nullptr, 0.5f, true, false, false, nullptr);
  if (_uiCount) _uiCount->SetText("x" + std::to_string(item->count()));
}

// Status 0 plays "Hide", and 2 hides the button and plays "Default". Any other status, such as the
// claimable 1, plays "Default" only when `isPlay` is true and otherwise leaves the animation as it
// is.
void GrandTotalPointItem::SetClaimed(std::int32_t status, bool isPlay) {
  PATCHABLE(SetClaimed, status, isPlay);
  // Without a collect point nothing below runs, not even the hiding of the button.
  if (!_collectPoint) return;
  // A milestone without an animation player still hides the claim of a claimed reward.
  auto play = [this](const char* state) {
    if (_sAnim) _sAnim->Play(state);
  };
  if (status == 0) {
    play("Hide");
  } else if (status == 2) {
    if (_btnClaim) _btnClaim->Owner().SetActive(false);
    play("Default");
  } else if (isPlay) {
    play("Default");
  }
}

// The "Play" state is reached only through this method; SetClaimed just sets resting states, so
// refreshing a cell does not replay the claim.
void GrandTotalPointItem::PlayClaimAnim() {
  PATCHABLE(PlayClaimAnim);
  if (_sAnim) _sAnim->Play("Play");
}
