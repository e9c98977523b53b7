// The super sale: a timed activity that raises the shop's coin offers by a share. The
// shop page's banner shows the share and the time left while the sale runs for a
// player past the cup gate, and when the sale ends it puts the coin offers back and
// hides itself. The sale's popup is its script's.
#pragma once

#include <cstdint>
#include <vector>

#include "core/lurvik_tools.h"
#include "engine/anim/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "home/offers/ui_login_gift_items.h"
#include "records/activity_data_records.h"
#include "script_host/views/popup_window.h"

namespace Pelorin::Match3::Views {

class UIShopSuperSaleView : public engine::Component {
 public:
  engine::Ref<engine::UiText> _endTime;
  engine::Ref<engine::UiText> _saleValue;
  /// The shop's coin offers, put back when the sale ends.
  std::vector<engine::Ref<UICoinItemView>> _coinItem;
  engine::Ref<::Pelorin::Tools::LurvikTools> _lurvikTools;
  engine::RoutineHandle _ctLoopChecking;
  /// The sale's end, milliseconds since 1970 UTC.
  std::int64_t ActEndTime = 0;

  /// Best cups a player needs to see the sale.
  static constexpr std::int32_t kCupGate = 350;

  /// Takes the two texts the layout names ("EndTime", "Share/SaleValue") when unset.
  void Awake() override;
  void OnDestroy() override;
  /// Shows the banner with the sale's share and time left, or hides it.
  void Init();
  /// Starts the one-second check unless it runs.
  void StartTiming();
  ZIN_HIDDEN void TakeParts();
  /// One check: the time left; at the end the coin offers go back and the banner hides.
  ZIN_HIDDEN void Check();
};

class UISuperSaleView : public PopupWindow {
 public:
  engine::Ref<engine::ClipPlayer> _sAnim;
  engine::Ref<engine::UiText> _endTime;
  engine::Ref<engine::Button> _goShop;
  engine::Ref<engine::UiImage> _saleIcon;
  std::vector<engine::Ref<engine::Sprite>> _spIcon;

  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object> param) override;
  using PopupWindow::Init;
  void Init(bool isPositive);
};

}  // namespace Pelorin::Match3::Views
