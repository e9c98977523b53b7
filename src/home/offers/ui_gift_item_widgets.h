// The two small goods widgets of the gift screens: a hero card item and a common item
// (an icon and its count). Their scripts fill them; the compiled widgets forward each
// call by name and switch their item tip's hiding on a drag.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "config/datas/config_rows.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_star_view.h"
#include "home/cards/ui_click_info_view.h"
#include "records/lua_datas/goods_records.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

/// What a widget's tap hands its screen: the item tip that shows the good.
using ClickInfoAction = std::function<void(engine::Ref<UIClickInfoView>)>;

class UIGiftCardView : public MonoBase {
 public:
  engine::Ref<engine::UiText> _countText;
  engine::Ref<UICardStarView> _cardStar;
  engine::Ref<engine::UiImage> _backImg;
  engine::Ref<engine::UiImage> _roleImg;
  engine::Ref<UIClickInfoView> _UIClickInfoView;
  engine::Ref<engine::Button> _cardButton;
  engine::Ref<engine::SceneObject> _cardContainer;
  engine::Ref<UIClickInfoView> _uiClickInfoView;

  using MonoBase::Init;
  /// A hero card from its table row ("InitWithCardConfig").
  void Init(engine::Ref<Datas::CardConfig> cardConfig, std::int32_t count, bool isCardBtnAvailable,
            ClickInfoAction onClickInfo);
  /// A good of an offer ("InitWithCommodity"); `preStr` goes before the count.
  virtual void Init(engine::Ref<LuaDatas::BaseCommodity> item, std::string preStr,
                    ClickInfoAction onClickInfo);
  void SetItemScale(glm::vec3 scale);
  /// Whether the item tip hides when the screen is dragged; nothing without a tip.
  void SetClickViewDragHide(bool state);
};

class UIGiftCommon : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _icon;
  engine::Ref<engine::UiText> _text;
  engine::Ref<UIClickInfoView> _clickInfoView;
  engine::Ref<engine::Button> _infoClickBtn;
  engine::Ref<engine::SceneObject> _perksBg;
  engine::Ref<engine::SceneObject> _itemContainer;
  engine::Ref<UIClickInfoView> _uiClickInfoView;

  using MonoBase::Init;
  /// A good of an offer ("Init"); `preStr` goes before the count.
  virtual void Init(engine::Ref<LuaDatas::BaseCommodity> item, std::string preStr,
                    ClickInfoAction onClickInfo);
  virtual void SetItemScale(glm::vec3 scale);
  void HideClickTipView();
  /// Whether the item tip hides when the screen is dragged; nothing without a tip.
  void SetClickViewDragHide(bool state);
};

}  // namespace Pelorin::Match3::Views
