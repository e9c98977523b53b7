/*
 * Fills the goods cells of the gift popups and wires their taps. Each fill finds the cell's parts,
 * reads the good's row from the config loader, sets pictures and count, and connects the button to
 * the item tip found higher up in the scene. Pictures loaded by name arrive later through a
 * callback, while texts, stars and visibility change at once. A cell may be filled again: parts
 * already found are kept and the tap handler is replaced.
 */
#include "home/offers/ui_login_gift_items.h"

#include "config/config_resource_loader.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "home/offers/offer_popup_kit.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using Services::AssetType;
using Services::ConfigResourceLoader;

/// Loads the sprite `name` of `type` into `image` while the image lives.
void LoadInto(const Ref<engine::UiImage>& image, AssetType type, const std::string& name) {
  // An empty name starts no load and leaves the image with its present sprite.
  if (!image || name.empty()) return;
  // The load can finish after the cell is gone, so the callback holds the image weakly and checks
  // it before writing. A load that brings no sprite changes nothing.
  engine::Weak<engine::UiImage> weak(image);
  ConfigResourceLoader::Instance()->LoadAssetAsync(Ref<engine::SceneObject>(&image->Owner()), type, name,
                                                   [weak](Ref<engine::Sprite> sprite) {
                                                     if (auto target = weak.Lock(); target && sprite)
                                                       target->sprite = sprite;
                                                   });
}

/// The one tap of a cell: the click sound, then the tip for the good.
void WireTip(const Ref<engine::Button>& button, const Ref<UIClickInfoView>& tip, std::int32_t id,
             std::int32_t count, const char* logLine) {
  if (!button) return;
  // Held weakly, so the button does not keep the tip alive; without a tip the tap still plays its
  // sound.
  engine::Weak<UIClickInfoView> weak(tip);
  // Clearing first keeps a refilled cell at one handler; otherwise a tap would also show the goods
  // of earlier fills.
  button->onClick.Clear();
  // The handler keeps `logLine` as a bare pointer, so callers must pass a string literal or null.
  button->onClick.Add([weak, id, count, logLine] {
    OfferPopupKit::PlayAudio("AL_Normal_Click");
    if (logLine) ::Pelorin::Tools::PLDebug::Log(std::string(logLine));
    if (auto view = weak.Lock()) view->showClickInfo(id, count, 1.0f);
  });
}

/// The tip of the screen the cell sits in: cells are copied from templates, so they
/// share the one tip the popup carries.
Ref<UIClickInfoView> ScreenTip(const engine::Component& cell) {
  // Climbs from the cell itself to the root and takes the first tip met, so the nearest one wins.
  // A "ClickInfo" object without the tip component does not stop the climb.
  for (auto t = cell.Owner().GetTransform(); t; t = t->Parent())
    if (auto found = t->Find("ClickInfo"))
      if (auto tip = found->Owner().GetComponent<UIClickInfoView>()) return tip;
  return nullptr;
}

}  // namespace

// The parts are looked up again when a cell is filled: a copy made under a hidden
// popup is filled before it ever wakes.
void UILoginGiftPrizeItemView::Awake() {
  // Only empty fields are looked up, so parts set beforehand stay and calling this again is
  // harmless.
  if (!_uiPrizebgImage) _uiPrizebgImage = HomeParts::Find<engine::UiImage>(*this, "Icon");
  if (!_uiPropPrize) _uiPropPrize = HomeParts::Find<UIPropPrizeView>(*this, "Prize");
  if (!_uiPrizeCountText) _uiPrizeCountText = HomeParts::Find<engine::UiText>(*this, "Count");
  if (!_uiPrizeClick) _uiPrizeClick = Owner().GetComponent<engine::Button>();
}

void UILoginGiftPrizeItemView::ShowItem(Ref<LuaDatas::BaseCommodity> commodity) {
  PATCHABLE(ShowItem, commodity);
  if (commodity) Show(commodity->id(), commodity->count(), true);
}

void UILoginGiftPrizeItemView::ShowItemByReward(Ref<LuaDatas::RewardListItem> item) {
  PATCHABLE(ShowItemByReward, item);
  if (item) Show(item->id(), item->count(), false);
}

void UILoginGiftPrizeItemView::Show(std::int32_t id, std::int32_t count, bool skinAware) {
  Awake();
  if (!uIClickInfoView) uIClickInfoView = ScreenTip(*this);
  if (uIClickInfoView) uIClickInfoView->Cleaninfo();
  auto row = ConfigResourceLoader::Instance()->GetIdConfig(id);
  // The type comes from the id alone, so the choice of view does not depend on a config row being
  // found. A skin id coming from `ShowItemByReward` still counts as a plain good.
  const bool skin = skinAware && Utilities::Match3Util::GetIdType(id) == Datas::IdType::CardSkin;
  if (_uiPropPrize) _uiPropPrize->Owner().SetActive(skin);
  if (_uiPrizebgImage) _uiPrizebgImage->Owner().SetActive(!skin);
  if (skin && _uiPropPrize) _uiPropPrize->Init(row, 0, false);
  // Without a row the icon keeps its sprite, but the count and the tap are still set below.
  if (!skin && row) LoadInto(_uiPrizebgImage, AssetType::ConfigImage, row->icon.value_or(""));
  if (_uiPrizeCountText) _uiPrizeCountText->SetText("x" + std::to_string(count));
  WireTip(_uiPrizeClick, uIClickInfoView, id, count, nullptr);
}

void UILoginGiftCardItemView::Awake() {
  if (!_uiCardbgImage) _uiCardbgImage = HomeParts::Find<engine::UiImage>(*this, "Back");
  if (!_uiCardPersonImage) _uiCardPersonImage = HomeParts::Find<engine::UiImage>(*this, "Role");
  if (!_uiCountObj) _uiCountObj = HomeParts::Find<engine::UiImage>(*this, "CountBadge");
  if (!_uiCountText) _uiCountText = HomeParts::Find<engine::UiText>(*this, "CountBadge/Value");
  // Inside this class the plain name `UICardStarView` means the field, so the type has to be
  // written with its namespace.
  if (!UICardStarView) UICardStarView = HomeParts::Find<Views::UICardStarView>(*this, "Stars");
  if (!_uiPrizeClick) _uiPrizeClick = Owner().GetComponent<engine::Button>();
}

void UILoginGiftCardItemView::ShowItem(Ref<LuaDatas::RewardListItem> rewardList) {
  PATCHABLE(ShowItem, rewardList);
  if (!rewardList) return;
  Awake();
  auto loader = ConfigResourceLoader::Instance();
  const auto id = rewardList->id();
  const auto count = rewardList->count();
  auto card = loader->GetCardConfig(id);
  // Leaves before the cell is touched, so an unknown card id keeps the earlier picture, count and
  // tap.
  if (!card)
    return ::Pelorin::Tools::PLDebug::LogWarning("UILoginGiftCardItemView: no card " + std::to_string(id));
  if (_uiCardbgImage)
    if (auto back = loader->GetGradeImage(card->grade, 0)) _uiCardbgImage->sprite = back;
  LoadInto(_uiCardPersonImage, AssetType::CardImage, card->icon.value_or(""));
  if (UICardStarView) {
    // Legend cards wear a crown for one star and the UR mark for two.
    if (card->Gete_grade() != Datas::CardGradeType::Legend)
      UICardStarView->SetStar(card->star);
    else if (card->star == 1)
      UICardStarView->SetCrown(1);
    else if (card->star == 2)
      UICardStarView->SetUR(2);
  }
  if (!uIClickInfoView) uIClickInfoView = ScreenTip(*this);
  WireTip(_uiPrizeClick, uIClickInfoView, id, count, "点击");
  // The badge shows only for more than one copy: a count of 3 shows "3", while a count of 1 hides
  // the badge though its text is still written.
  if (_uiCountObj) _uiCountObj->Owner().SetActive(count > 1);
  if (_uiCountText) _uiCountText->SetText(std::to_string(count));
}

void UICoinItemView::ResetCoinsData() {
  PATCHABLE(ResetCoinsData);
  CallLua("ResetCoinsData");
}

}  // namespace Pelorin::Match3::Views
