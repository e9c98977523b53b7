/*
 * Forwards the start of the advert tip to its script and announces a finished box opening on the
 * signal bus.
 */
#include "home/cards/ui_card_script_views.h"

#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "records/purchase_records.h"

namespace Pelorin::Match3::Views {

void UIAdCardView::Init(bool isPositive) {
  PATCHABLE(Init, isPositive);
  CallLua("Init");
}

void UIOpenBoxView::FinishOpen(std::int32_t openType) {
  PATCHABLE(FinishOpen, openType);
  // Without a listener nothing is sent; a listener gets the type and an empty list.
  if (Tools::SignalBus::OnGiftBoxOpenFinished)
    Tools::SignalBus::OnGiftBoxOpenFinished(static_cast<Types::CommodityType>(openType),
                                            engine::List<engine::Ref<Datas::Commodity>>::New());
}

}  // namespace Pelorin::Match3::Views
