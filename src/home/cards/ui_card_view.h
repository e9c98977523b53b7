// The card widget shown wherever the client shows a card (rewards, gifts, the shop,
// the card pages): its look is drawn by its script from the card row, the copy count
// and, for a skin, the skin row; the owner hears taps through `OnClickCard`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/datas/config_rows.h"
#include "engine/anim/clip_player.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_art_card_star_view.h"
#include "home/cards/ui_card_star_view.h"
#include "home/cards/ui_click_info_view.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UICardView : public MonoBase {
 public:
  engine::Ref<UICardStarView> _cardStar;
  engine::Ref<engine::UiImage> _backImg;
  engine::Ref<engine::UiImage> _roleImg;
  engine::Ref<UIClickInfoView> _UIClickInfoView;
  engine::Ref<engine::Button> _cardButton;
  engine::Ref<engine::SceneObject> _mokeyRotParent;
  engine::Ref<engine::SceneObject> _uiMokeyEffect;
  engine::Ref<engine::SceneObject> _effectParent;
  engine::Ref<engine::SceneObject> _uIGoldEffect;
  engine::Ref<engine::SceneObject> _uILegendEffect;
  engine::Ref<engine::SceneObject> _uIDiamEffect;
  engine::Ref<UIArtCardStarView> _uIArtCardStarView;
  engine::Ref<engine::UiText> _uINumberText;
  engine::Ref<engine::ClipPlayer> cardAnim;
  engine::Ref<engine::SceneObject> _uiSkinMask;
  engine::Ref<engine::UiImage> _uiSkinIcon;
  engine::Ref<engine::SceneObject> _uISkinGoldEffect;
  engine::Ref<engine::SceneObject> _uISkinLegendEffect;
  engine::Ref<engine::SceneObject> _uISkinDiamEffect;
  engine::Ref<engine::SceneObject> _uiSkinEffParent;

  bool isSkin = false;
  engine::Ref<Datas::CardConfig> CardConfig;
  std::vector<engine::Ref<engine::SceneObject>> _effObjs;
  std::function<void(std::int32_t, std::int32_t)> OnClickCard;

  using MonoBase::Init;
  void Init(engine::Ref<Datas::CardConfig> cardConfig, std::int32_t count, bool isCardBtnAvailable,
            engine::Ref<engine::Sprite> cardIconSprite, engine::Ref<Datas::SkinConfig> skinConfig);
  void showCount(std::int32_t count);
  void SetRoleImg(const std::string& cardrole);
  void SetMat(engine::Ref<engine::Material> mat);
  void PlayChoose();
  void PlayIdle();
  void PlayCancle();
};

}  // namespace Pelorin::Match3::Views
