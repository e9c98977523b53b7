// The shop's perks box: a fixed offer of three perks of a random kind for 500 coins.
// Unlike the other cells it sends its own purchase; the box it buys is opened by the
// home page's box view, which shows and grants what was inside.
#pragma once

#include <cstdint>

#include "engine/ui/widgets/button.h"
#include "records/purchase_records.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UIShopPreksBoxView : public MonoBase {
 public:
  engine::Ref<engine::Button> _BuyPerksBoxbtn;
  /// Covers the button while a purchase runs.
  engine::Ref<engine::SceneObject> _disEnableBtn;

  static constexpr std::int32_t kPrice = 500;
  static constexpr std::int32_t kBoxId = 20032;

  void Awake() override;
  void Start() override;
  void OnClickBuy();
  void BuyerksBox();
  void ShowTipView();
  void OnBuySuccess(engine::Ref<Datas::SPurchaseCommodityResult> result);
  void OnBuyFailed();
};

}  // namespace Pelorin::Match3::Views
