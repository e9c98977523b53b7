// The card detail view that the card select page opens over a cell: the hero's
// portrait, name, grade and charge, a fan of copies, the coin prices of one and of
// five copies (or the card's two offers, with a sale countdown), and a carousel of the
// card's skins with the button that wears the selected skin or gets it. Bought copies
// fly into the card's cell and the view closes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/fwd.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "config/datas/config_rows.h"
#include "core/lurvik_tools.h"
#include "engine/anim/clip_player.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_display_view.h"
#include "home/cards/ui_card_view.h"
#include "home/skins/scroll_view.h"
#include "home/skins/ui_skin_btn_controller.h"
#include "home/skins/ui_skin_views.h"
#include "records/goods_request_records.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UIAddDiamondsCardView : public MonoBase {
 public:
  // Portrait and texts.
  engine::Ref<engine::UiImage> _personImage;
  std::vector<float> _personPosY = std::vector<float>(26, 89.0f);
  engine::Ref<engine::UiText> _cardNameText;
  engine::Ref<engine::UiText> _cardDesText;
  engine::Ref<engine::UiText> _uiSkinName;
  engine::Ref<engine::UiText> _uiSkillText;
  engine::Ref<engine::UiImage> _rarityImage;
  engine::Ref<engine::UiImage> _chargingImage;
  engine::Ref<engine::UiText> _rarityText;
  engine::Ref<engine::UiText> _chargingText;
  std::vector<engine::Ref<engine::UiText>> _ColorTexts;
  engine::Ref<engine::RectTransform> _background;
  // Lights: one player and one object per grade.
  engine::Ref<engine::ClipPlayer> _lightParticle0, _lightParticle1, _lightParticle2, _lightParticle3,
      _lightParticle4;
  engine::Ref<engine::SceneObject> _lightParticle01, _lightParticle21, _lighParticle22, _lightParticle23,
      _lightParticle24;
  engine::Ref<engine::SceneObject> _showBuyLight;
  engine::Ref<engine::SceneObject> _showBuyOneLight;
  engine::Ref<engine::SceneObject> _lightObj;
  std::vector<engine::Ref<engine::SceneObject>> _lightBg;
  engine::Ref<engine::ClipPlayer> _bgview;
  std::vector<engine::Ref<engine::SceneObject>> _particles;
  // Cards.
  engine::Ref<engine::SceneObject> insParent;
  engine::Ref<engine::SceneObject> _oneCardNode;
  engine::Ref<engine::SceneObject> _defPos;
  engine::Ref<engine::SceneObject> _content;
  engine::Ref<engine::SceneObject> _cardTemplate;
  engine::Ref<engine::RectTransform> _countTextPanel;
  engine::Ref<engine::UiText> _countText;
  engine::Ref<engine::UiImage> _rightCardGradle;
  std::vector<engine::Ref<engine::Sprite>> _rightCardGradleSprite;
  // Buying with coins.
  engine::Ref<engine::SceneObject> _clickMask;
  engine::Ref<engine::UiText> _coinText;
  engine::Ref<engine::UiText> _buyConfigCoins;
  engine::Ref<engine::UiText> _onCardMoney;
  engine::Ref<engine::Button> _buyBtn;
  engine::Ref<engine::Button> _buyOneBtn;
  engine::Ref<engine::SceneObject> _onePnl, _fivePnl, _adCardPnl;
  engine::Ref<engine::SceneObject> _oneCardNoBuy, _FiveCardNoBuy;
  engine::Ref<engine::UiText> _FiveCardNoText;
  // The card's offers.
  engine::Ref<engine::Button> _moneyBuyOneBtn, _moneyBuyFiveBtn;
  engine::Ref<engine::SceneObject> _moneyBuyOneText, _moneyBuyFiveText;
  engine::Ref<engine::SceneObject> _moneyBuyOne, _moneyBuyFive;
  engine::Ref<engine::UiText> _oneText, _saleOneText, _fiveText, _saleFiveText;
  engine::Ref<engine::SceneObject> _saleparticalPnl;
  engine::Ref<engine::SceneObject> _timedownPnl;
  engine::Ref<engine::UiText> _timedownText;
  // Skins.
  engine::Ref<ScrollView> scrollView;
  engine::Ref<engine::Button> _leftSkinBtn, _rightSkinBtn, _uiSelectSkinBtn, _uiSkinInfoBtn;
  engine::Ref<engine::UiText> _uiGetSkinBtnText;
  engine::Ref<UISkinBtnController> _uISkinBtnController;
  engine::Ref<UISkinSkillView> _uISkinSkillView;
  engine::Ref<engine::SceneObject> _uiIsSelectNode, _uiLockNode, _skinMask;
  engine::Ref<engine::SceneObject> _buyCardView, _selectSkinView;
  engine::Ref<engine::Button> _closeBtn;

  // State.
  engine::Ref<UICardDisplayView> _uICardDisplayView;
  engine::Ref<Datas::CardConfig> _cardConfig;
  std::int32_t CardCount = 0;
  glm::vec3 _pos{0.0f};
  float _maxDegree = 30.0f;
  float _minDegree = 7.0f;
  float _distance = 1.2f;
  std::int32_t _maxCount = 8;
  float _instantiateScale = 0.8f;
  glm::vec2 _cardCountPos{95.0f, 110.0f};
  std::vector<engine::Ref<engine::RectTransform>> _uICardViews;
  std::vector<engine::Ref<engine::RectTransform>> _oneCardViews;
  /// 1: the fan's copies are bought; 2: one copy.
  std::int32_t BuyIndex = 1;
  engine::Ref<Datas::SaleCardConfig> _buyOne, _buyFive;
  engine::Ref<engine::Tween> _saleTimeDown;
  std::vector<engine::Ref<Datas::SkinConfig>> _skinList;
  std::int32_t Index = 0;
  engine::Ref<Datas::SkinConfig> selectSkiinConfig;
  std::int32_t _selectSkinID = 0;
  bool _selectskin = false;
  engine::Ref<engine::Sprite> _personSprite;
  glm::vec3 saveV3{0.0f};
  engine::Ref<engine::Transform> Transforma;
  engine::Ref<engine::SceneObject> _uiCanvas;
  std::int32_t _useSkinIndex = 0;

  // Set by the page script.
  std::function<void(engine::Ref<Datas::CardConfig>)> OnBuyCard;
  /// The page answers by calling the callback with the card's cell.
  std::function<void(std::function<void(engine::Ref<UICardDisplayView>)>)> OnMoneyBuy;
  std::function<void()> OnChangeSkinSuccess;
  std::function<void()> OnWindowsClose;

  void Awake() override;
  void Init() override;
  using MonoBase::Open;
  void Open(engine::Ref<UICardDisplayView> cardDisplayView, std::int32_t cardCount,
            engine::Ref<Datas::SaleCardConfig> buyOne, engine::Ref<Datas::SaleCardConfig> buyFive,
            bool IsSale);
  void Close() override;
  bool MobileBackDismiss() override;
  void AnimatedClose();
  void FlyCard(engine::Ref<UICardDisplayView> cell);
  void SetBuyMask(bool state);
  engine::Ref<UICardView> GenerateCard(glm::vec3 position, glm::quat rotation, bool scene);
  void AddCardToCardView(engine::Ref<Datas::CardConfig> card, std::int32_t cardCount);
  void CleanCard();
  void ResetBuyCardView(engine::Ref<Datas::SaleCardConfig> buyOne,
                        engine::Ref<Datas::SaleCardConfig> buyFive);
  void ResetRoleImage(engine::Ref<UICardDisplayView> cell);
  void ResetLight();
  void ResetSkinView(engine::Ref<Datas::CardConfig> card);
  void SelectSkin(std::int32_t index);
  void OnSelectionChanged(std::int32_t index);
  void ChangeSkinBtnState();
  void OnClickSelect(std::int32_t cardId);
  void UseSkin(std::int32_t cardId, std::int32_t skinId);
  void OnTweenBack();
  void OnDestroy() override;

  /// The y of the portrait for the card's `person` ("80003_f" reads 3); 89 outside the table.
  float PortraitY(const std::string& person) const;
  /// One second of the sale countdown: the time left, and at the end the regular offers.
  void SaleTick();
  /// The sale countdown's text for `remainingMs`: "{0}H {1}M {2}S" under a day, else "{0}D {1}H".
  static std::string SaleTimeText(std::int64_t remainingMs);

 private:
  void FindParts();
  void WireButtons();
  void Subscribe(bool on);
  void ShowGradeLook(std::int32_t grade);
  void ShowNoBuy();
  void BuyOffer(const engine::Ref<engine::Button>& button, std::int32_t index);
  void OnOfferGranted(const engine::Ref<engine::Button>& button,
                      const engine::Ref<Datas::SPurchaseCommodityResult>& result);
  void GetSelectedSkin();
  void OnSkinGranted(const engine::Ref<Datas::SPurchaseCommodityResult>& result);
  void OnUseSkinAnswered(const engine::Ref<Datas::CardCommodity>& card);
  void ShowPortrait(const std::string& name);
  void SetOpacity(const engine::Ref<engine::SceneObject>& part, float alpha);
  bool _subscribed = false;
};

}  // namespace Pelorin::Match3::Views
