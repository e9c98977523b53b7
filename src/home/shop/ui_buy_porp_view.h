// The panel that sells one perk in two packs for coins: the small pack and the big
// pack of the perk's table row. It shows the coins with a rolling counter, checks each
// pack's price, buys through the server, writes the new perk totals and closes; the
// back key closes it too. Whoever opens it sets its callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "config/datas/config_rows.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "home/perks/ui_prop_item_views.h"
#include "records/purchase_records.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

/// One pack of the panel: a row of five perk icons, the pack's size, name and price.
class UIBuyPropsItem : public MonoBase {
 public:
  engine::Ref<UIPropsItem> _UIPropsItem;
  engine::Ref<engine::SceneObject> _propTopLeft;
  engine::Ref<engine::UiText> _propName;
  engine::Ref<engine::UiText> _propPrice;
  engine::Ref<engine::Button> _BuyButton;
  engine::Ref<engine::RectTransform> _countTextPanel;
  engine::Ref<engine::UiText> _countText;
  glm::vec3 _pos{0.0f};
  engine::Ref<engine::Transform> Transforma;
  float _maxDegree = 30.0f;
  float _minDegree = 7.0f;
  float _distance = 1.2f;
  std::int32_t _maxCount = 8;
  glm::vec2 _cardCountPos{50.0f, 61.0f};
  std::int32_t CardCount = 0;
  LuaDatas::CommodityType CommodityType = LuaDatas::CommodityType::Five_item;
  std::int32_t _selfPrize = 0;
  std::function<void(std::int32_t, std::int32_t)> OnbuyProp;
  std::function<void()> OnNoCoin;

  void Awake() override;
  /// Pack `index` (0 the small pack, 1 the big one) of `propConfig`, shown as `cardCount` icons.
  void GetData(engine::Ref<Datas::PropConfig> propConfig, std::int32_t cardCount, std::int32_t index);
  using MonoBase::Init;
  /// Lays the icon row out on the card fan's circle, only the x of each place kept.
  void Init(engine::Ref<Datas::PropConfig> propConfig, std::int32_t cardCount);
  engine::Ref<UIPropsItem> GenerateCard(glm::vec3 position, glm::vec3 rotation);
  void OnClickBuy();

 private:
  engine::Ref<Datas::PropConfig> _config;
  std::vector<engine::Ref<UIPropsItem>> _icons;
};

class UIBuyPorpView : public MonoBase {
 public:
  engine::Ref<UIBuyPropsItem> _uIBuyPropsItem;
  engine::Ref<engine::Transform> _propbuyParent;
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Button> _addCoinBtn;
  engine::Ref<engine::UiText> _coinText;
  engine::Ref<engine::Tween> _coinTweener;
  std::vector<engine::Ref<UIBuyPropsItem>> uIBuyPropsItems;
  std::function<void()> OnBuySuccess;
  std::function<void()> OnCloseBuyProp;
  /// True: a pack was too expensive; false: the player asked for coins.
  std::function<void(bool)> OnCoinPay;

  /// Icons each pack shows, whatever its size.
  static constexpr std::int32_t kPackIcons = 5;

  void Awake() override;
  void OnDestroy() override;
  void Init() override;
  void ShowIten(engine::Ref<Datas::PropConfig> propConfig);
  void Open() override;
  void NoCoin();
  void buyprop(std::int32_t cardid, std::int32_t commodityType);
  void FadeChangeCoin();
  void Close() override;
  bool MobileBackDismiss() override;
  void OnBuyDone(engine::Ref<Datas::SPurchaseCommodityResult> result);
};

}  // namespace Pelorin::Match3::Views
