// The card-select gift: copies of one hero card on sale while the card-select activity
// runs. The popup shows the card's unlock background and name art, its purchase text,
// the copies offered with the card's name and the buys left, and the copies themselves
// as a fan of cards; when the copies are granted the cards fly off and the popup
// closes. Its script opens it from the entry button of the gift column; the popup is
// kept for the next showing.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "config/config_resource_loader.h"
#include "config/datas/config_rows.h"
#include "engine/anim/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_view.h"
#include "home/cards/ui_click_info_view.h"
#include "records/lua_datas/gift_records.h"
#include "records/lua_datas/season_records.h"
#include "records/purchase_records.h"
#include "script_host/views/popup_window.h"
#include "ui/season/ui_select_card_movie_layer.h"

namespace Pelorin::Match3::Views {

class UICardSelecctGiftView : public PopupWindow {
 public:
  /// One card of the fan: where it sits and how it leans.
  struct ZIN_HIDDEN FanCard {
    glm::vec3 position;
    float degrees;
  };

  /// Seconds from the close's start to the popup's hiding.
  static constexpr float kCloseSeconds = 0.5f;

  engine::Ref<UICardView> _cardViewTemplate;
  engine::Ref<UIClickInfoView> uIClickInfoView;
  engine::Ref<engine::UiImage> _cardSelecctGiftBGImage;
  engine::Ref<engine::UiImage> _cardSelecctGiftTitleImage;
  engine::Ref<engine::UiText> _cardSelecctGiftDesText;
  engine::Ref<engine::UiText> _cardSelecctGiftCadNameText;
  engine::Ref<engine::UiText> _cardSelecctGiftLimiitText;
  engine::Ref<engine::Button> _CloseBtn;
  engine::Ref<engine::Button> _BuyBtn;
  engine::Ref<engine::Transform> _InsTrans;
  std::vector<engine::Ref<engine::RectTransform>> _uICardViews;
  engine::Ref<LuaDatas::RewardActivityResult> _GiftActivity;
  engine::Ref<engine::UiImage> _clickMask;
  engine::Ref<engine::RectTransform> _countTextPanel;
  engine::Ref<engine::ClipPlayer> _sAnim;
  engine::Ref<engine::UiText> _countText;
  /// The fan's anchor, in the card container's space.
  glm::vec3 _pos{0.0f};
  float _maxDegree = 30.0f;
  float _minDegree = 7.0f;
  float _distance = 1.2f;
  std::int32_t _maxCount = 10;
  glm::vec2 _cardCountPos{100.0f, 150.0f};
  std::int32_t CardCount = 0;
  engine::Ref<Datas::CardConfig> _cardConfig;
  std::int32_t GoodsId = 0;
  engine::Ref<Services::ConfigResourceLoader> _configResourceLoader;
  engine::Ref<engine::Sprite> _roleBackSprite;

  /// The parts the layout names.
  void Awake() override;
  void OnDestroy() override;

  using PopupWindow::Init;
  /// Kind 11, the loader, and the close and buy buttons.
  void Init() override;
  /// Fills the popup from the activity and opens it; before `Init` only the buys left show.
  void OpenView(engine::Ref<LuaDatas::RewardActivityResult> result, bool isPositive);
  /// One card of the fan at `pos` leaning by `rotation`.
  engine::Ref<UICardView> GenerateCard(glm::vec3 pos, glm::quat rotation);
  using PopupWindow::Open;
  void Open(bool isPositive) override;
  bool MobileBackDismiss() override;
  /// The grant step: the activity counts the buy, each card reaches the player's
  /// cards, and the fan flies off.
  void SendReward(engine::Ref<Datas::SPurchaseCommodityResult> result);
  /// The fan's flight to the cards button, used by the grant step.
  void FlyCardNew();
  /// The older flight of a fan of at least five cards.
  void FlyCard();
  /// The end of either flight: the back key again, the last buy reported, the close.
  void OnTweenBack();
  void CleanCard();
  void SetBuyMask(bool state);
  void Close() override;

  /// Where each card of a fan of `count` copies sits (at most `maxCount` cards; none
  /// below two copies), first leaning furthest one way.
  ZIN_HIDDEN static std::vector<FanCard> Fan(std::int32_t count, glm::vec3 anchor, float distance,
                                             float maxDegree, float minDegree, std::int32_t maxCount);

 private:
  void OnClickBuy();
  void ShowFan();
  engine::Ref<engine::Sequence> _flight;
  engine::Ref<engine::Tween> _closeTween;
};

/// The card-select gift's entry button; its script does everything.
class UICardSelecctGiftButton : public MonoBase {
 public:
  engine::Ref<UICardView> _cardview;
  engine::Ref<engine::Button> _CardSelectBtn;
  engine::Ref<engine::UiText> _cardSelecctGiftDownTimebtText;
  engine::Ref<engine::UiText> _cardSelecctGiftDownTimeviewText;
  engine::Ref<engine::UiText> _cardSelecctGiftCardNameText;
  std::vector<std::int32_t> ingha;
  engine::Ref<LuaDatas::GiftData> SelectCardGift;
  engine::Ref<UICardSelecctGiftView> _uICardSelecctGiftView;
  engine::Ref<UISelectCardMovieLayer> _uiSelectCardMovieLayer;
  engine::Ref<engine::Tween> _csGiftTimeDown;

  /// Nothing: the script keeps the button's state.
  void UpdateState();
  /// Nothing: the script shows the button.
  void ShowGiftButton();
  void OnDestroy() override;
};

}  // namespace Pelorin::Match3::Views
