// A perk or item shown as a prize: its icon from the id table and, where the screen
// allows it, a button over it that tells what the item is.
#pragma once

#include <cstdint>

#include "config/datas/config_rows.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_click_info_view.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UIPropPrizeView : public MonoBase {
 public:
  /// The tooltip button; shown only where the prize may be asked about.
  engine::Ref<engine::Button> _clickButton;
  /// The row shown; the scripts set and read it, `Init` does not write it.
  engine::Ref<Datas::IdConfig> IdConfig;

  /// Takes the parts the layout left unset: "Icon", "TipButton", "ClickInfo".
  void Awake() override;

  using MonoBase::Init;
  /// Shows the row's icon; with `isCardBtnAvailable` a tap tells what the item is.
  /// `count` is not shown here: the cells around the view show counts.
  void Init(engine::Ref<Datas::IdConfig> idConfig, std::int32_t count, bool isCardBtnAvailable);

 private:
  void TakeParts();
  engine::Ref<engine::UiImage> _roleImg;
  engine::Ref<UIClickInfoView> _UIClickInfoView;
};

}  // namespace Pelorin::Match3::Views
