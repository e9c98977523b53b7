// The perks pack: the local perks offer's popup on the gift offers' base. Its perks sit
// three to a row; a purchase counts the buy, gives each perk its new stock and flies a
// few of its icons from its cell to the counter before the popup closes, and ends the
// ten-minute local offer.
#pragma once

#include <cstdint>
#include <vector>

#include "config/datas/config_rows.h"
#include "engine/tween/sequence.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "home/offers/base_gift_view.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

/// One perk of the pack: its icon, name and count.
class UIPerksGiftItem : public MonoBase {
 public:
  engine::Ref<engine::UiText> _perkCountTxt;
  engine::Ref<engine::UiText> _perkNameTxt;
  engine::Ref<engine::UiImage> _iconImage;

  void Awake() override;
  using MonoBase::Init;
  void Init(engine::Ref<Datas::PropConfig> config, std::int32_t count);
};

class UIPerksGiftView : public BaseGiftView {
 public:
  /// A granted perk flies at most this many icons, whatever its count.
  static constexpr std::int32_t kMaxFlyingIcons = 5;

  engine::Ref<UIPerksGiftItem> _perksGiftItem;
  std::vector<engine::Ref<engine::Transform>> _contentTransforms;
  engine::Ref<engine::Transform> _flyParent;
  engine::Ref<engine::SceneObject> _prizePropObj;
  engine::Ref<engine::Transform> _endTransform;
  std::vector<engine::Ref<UIPerksGiftItem>> _perksGiftItems;
  std::vector<engine::Ref<engine::SceneObject>> _perksObjs;

  void Awake() override;
  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object> param) override;
  using BaseGiftView::Init;
  /// Hands the opening to the script ("Init" with the flag).
  void Init(bool isPositive);
  void InitGiftData(bool isPositive, Types::PopupWindowType winType,
                    engine::Ref<LuaDatas::GiftData> gift) override;
  /// Three perk cells a row, in the pack's order, while rows last.
  void AddRewardItem(engine::Ref<LuaDatas::GiftData> gift) override;
  /// Buys the pack through the shared buy action; the grant goes to this popup's own step.
  void OnClickBuy() override;
  /// The pack's grant step: new stocks, the icons' flight, then the close.
  void SendReward(engine::Ref<Datas::SPurchaseCommodityResult> result);
  /// One flying icon of `product` from `startPos` (world), its tweens put on `flySequence`.
  void SpawnPerksItem(engine::Ref<Datas::Commodity> product, glm::vec3 startPos,
                      engine::Ref<engine::Sequence> flySequence);
  void Close() override;
  /// A grant of the local perks offer's goods, to run the grant step without a purchase.
  engine::Ref<Datas::SPurchaseCommodityResult> GetTestResult();

  void OnDestroy() override;

 private:
  engine::Ref<engine::Sequence> _flight;
  bool _closing = false;
};

}  // namespace Pelorin::Match3::Views
