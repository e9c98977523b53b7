// The card views whose behaviour is wholly their scripts': the new-card announcement,
// the box openings (the host, a card box, one turned card, a perk box) and the
// rewarded-advert card tip. The compiled classes hold only the parts and state the
// scripts fill and read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/datas/config_rows.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/skeletal_player.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_art_card_star_view.h"
#include "home/cards/ui_card_view.h"
#include "records/lua_datas/goods_records.h"
#include "records/lua_datas/lua_enums.h"
#include "script_host/lua_binder_behaviour.h"
#include "script_host/views/popup_window.h"

namespace Pelorin::Match3::Types {
enum class OpenPrizeType : std::int32_t { None = 0, Box = 1, Card = 2, Stickers = 3, PropBox = 4 };
}

namespace Pelorin::Match3::Views {

/// The announcement of a newly unlocked card on the card select page.
class UINewCardUnlockView : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _personImage;
  engine::Ref<engine::UiText> _personNameText;
  engine::Ref<engine::Button> _CloseButton;
  engine::Ref<engine::UiText> _unlocakTxt;
  std::int32_t _newCardCount = 0;
};

/// One card turned over in a box.
class UIOpenCard : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _cardBg;
  engine::Ref<engine::SceneObject> _cardOut;
  engine::Ref<engine::UiImage> _cardperson;
  engine::Ref<engine::ClipPlayer> _cardAnim;
  engine::Ref<engine::ClipPlayer> _Anim;
  engine::Ref<Datas::CardConfig> _cardConfig;
  std::function<void()> OnOpenBlindCard;
  engine::Ref<engine::SceneObject> _mokeyRotParent;
  engine::Ref<engine::SceneObject> _uiMokeyEffect;
  engine::Ref<engine::SceneObject> _effectParent;
  engine::Ref<engine::SceneObject> _uIGoldEffect;
  engine::Ref<engine::SceneObject> _uILegendEffect;
  engine::Ref<engine::SceneObject> _uIDiamEffect;
  engine::Ref<UIArtCardStarView> _uIArtCardStarView;
  std::vector<engine::Ref<engine::SceneObject>> _effectObjs;
};

/// The host of the box-opening flows.
class UIOpenBoxView : public MonoBase {
 public:
  engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> _openCardBoxView;
  engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> _openStrickBoxView;
  engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> _openPropBoxView;
  engine::Ref<engine::UiImage> _MaskBtnImage;
  std::vector<engine::Ref<LuaDatas::Commodity>> _boxList;
  std::vector<engine::Ref<LuaDatas::Commodity>> _prizeList;
  LuaDatas::CommodityType _openType = LuaDatas::CommodityType::None;
  Types::OpenPrizeType _openPrizeType = Types::OpenPrizeType::None;
  bool _isCompensate = false;
  std::string OpenBoxReceiveId;

  /// Tells whoever granted the box of `openType` (the reward distributor) that its
  /// opening is over, so that what came out of it can fly.
  void FinishOpen(std::int32_t openType);
};

/// The opening of a card box.
class UIOpenCardView : public engine::Component {
 public:
  std::string _boxIdleSpin;
  std::string _boxOpenSpin;
  std::vector<engine::Ref<LuaDatas::Commodity>> _bigBoxPrizeList;
  engine::Ref<engine::Tween> _cardFly;
  engine::Ref<engine::Tween> _cardListFly;
  engine::Ref<engine::Button> _openBoxBtn;
  engine::Ref<engine::Button> _collectBtn;
  engine::Ref<engine::Button> _watchBtn;
  engine::Ref<engine::SkeletalPlayer> _boxAnim;
  engine::Ref<engine::SceneObject> _boxObject;
  engine::Ref<engine::SceneObject> CardParent;
  engine::Ref<engine::SceneObject> _cardTemplate;
  engine::Ref<engine::SceneObject> _cardListTemplate;
  engine::Ref<engine::UiImage> _MaskBtnImage;
  engine::Ref<UIOpenCard> uIOpenCard;
  engine::Ref<UICardView> uiOneCard;
  engine::Ref<engine::SceneObject> CollectParticle;
  engine::Ref<engine::UiText> _watchCountText;
  std::int32_t _watchCount = 0;
  std::vector<engine::Ref<UICardView>> _uiCardList;
  std::vector<engine::Ref<engine::UiImage>> _flyImageList;
  Types::OpenPrizeType _openPrizeType = Types::OpenPrizeType::None;
  std::function<void()> OnOpendCardBox;
  std::function<void()> OnCardClickCollect;
  std::int32_t _nowBoxId = 0;
  LuaDatas::CommodityType _openType = LuaDatas::CommodityType::None;
  engine::Ref<engine::Transform> _endTrans;
  engine::Ref<LuaDatas::Commodity> nowBox;
  std::int32_t _boxCount = 0;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  std::string _receiveId;
};

/// The opening of a perk box.
class UIOpenPorpBoxView : public MonoBase {
 public:
  std::vector<engine::Ref<LuaDatas::Commodity>> _requestPrizeList;
  engine::Ref<engine::Button> _clickBtn;
  engine::Ref<engine::ClipPlayer> _uIPropBoxAnim;
  engine::Ref<engine::Button> _collectBtn;
  engine::Ref<engine::Button> _replaceBtn;
  engine::Ref<engine::SceneObject> _propItemTemplate;
  engine::Ref<engine::SceneObject> _cardListParent;
  engine::Ref<engine::UiImage> _MaskBtnImage;
  engine::Ref<engine::UiText> _watchCountText;
  std::vector<engine::Ref<engine::SceneObject>> UIPropsItemList;
  LuaDatas::CommodityType _openType = LuaDatas::CommodityType::None;
  engine::Ref<engine::Tween> _cardListFly;
  std::function<void()> OnPropClickCollect;
  std::function<void()> OnCollectSuccess;
  std::int32_t _watchCount = 0;
};

/// The rewarded-advert card tip, a popup of the queue (layout "UIAdCardTipView").
class UIAdCardView : public PopupWindow {
 public:
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Button> _okBtn;

  using PopupWindow::Init;
  void Init(bool isPositive);
};

}  // namespace Pelorin::Match3::Views
