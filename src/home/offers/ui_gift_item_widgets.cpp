/*
 * Hands the filling of two small goods widgets over to their scripts and does no layout of its
 * own. Apart from the drag switch, which acts directly on the item tip, each method goes through
 * its patch hook and then calls one script function by name, passing its arguments on in the same
 * order.
 */
#include "home/offers/ui_gift_item_widgets.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

void UIGiftCardView::Init(engine::Ref<Datas::CardConfig> cardConfig, std::int32_t count,
                          bool isCardBtnAvailable, ClickInfoAction onClickInfo) {
  PATCHABLE(Init, cardConfig, count, isCardBtnAvailable, onClickInfo);
  CallLua("InitWithCardConfig", cardConfig, count, isCardBtnAvailable, onClickInfo);
}

void UIGiftCardView::Init(engine::Ref<LuaDatas::BaseCommodity> item, std::string preStr,
                          ClickInfoAction onClickInfo) {
  PATCHABLE(Init, item, preStr, onClickInfo);
  // The two `Init` overloads need different script names, because the script function is found by
  // its name and not by its argument types.
  CallLua("InitWithCommodity", item, preStr, onClickInfo);
}

void UIGiftCardView::SetItemScale(glm::vec3 scale) {
  PATCHABLE(SetItemScale, scale);
  CallLua("SetItemScale", scale);
}

void UIGiftCardView::SetClickViewDragHide(bool state) {
  PATCHABLE(SetClickViewDragHide, state);
  // Works on `_uiClickInfoView`, not on `_UIClickInfoView`, whose name differs only in case.
  if (_uiClickInfoView) _uiClickInfoView->SetCheckDragHideSelfState(state);
}

void UIGiftCommon::Init(engine::Ref<LuaDatas::BaseCommodity> item, std::string preStr,
                        ClickInfoAction onClickInfo) {
  PATCHABLE(Init, item, preStr, onClickInfo);
  CallLua("Init", item, preStr, onClickInfo);
}

void UIGiftCommon::SetItemScale(glm::vec3 scale) {
  PATCHABLE(SetItemScale, scale);
  CallLua("SetItemScale", scale);
}

void UIGiftCommon::HideClickTipView() {
  PATCHABLE(HideClickTipView);
  CallLua("HideClickTipView");
}

void UIGiftCommon::SetClickViewDragHide(bool state) {
  PATCHABLE(SetClickViewDragHide, state);
  if (_uiClickInfoView) _uiClickInfoView->SetCheckDragHideSelfState(state);
}

}  // namespace Pelorin::Match3::Views
