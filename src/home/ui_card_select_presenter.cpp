#include "home/ui_card_select_presenter.h"

#include "engine/script/patch.h"
#include "home/home_parts.h"

namespace Pelorin::Match3::Presenters {

void UICardSelectPresenter::Awake() {
  _scrollRtsfm = Views::HomeParts::Find<engine::RectTransform>(*this, "Cards");
  CardSelectPageTsfm = engine::RefCast<engine::RectTransform>(GetTransform());
  _coinText = Views::HomeParts::Find<engine::UiText>(*this, "Top/Coins/Value");
}

void UICardSelectPresenter::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UICardSelectPresenter::Open(Managers::BattleType type) {
  PATCHABLE(Open, type);
  CallLua("Open", type);
}

bool UICardSelectPresenter::CheckNewCard() {
  PATCHABLE(CheckNewCard);
  return CallLua<bool>("CheckNewCard");
}

engine::Ref<engine::LuaTable> UICardSelectPresenter::FindCard(std::int32_t cardId) {
  PATCHABLE(FindCard, cardId);
  return CallLua<engine::Ref<engine::LuaTable>>("FindCard", cardId);
}

void UICardSelectPresenter::UpdateCardEnableLayout() {
  PATCHABLE(UpdateCardEnableLayout);
  CallLua("UpdateCardEnableLayout");
}

void UICardSelectPresenter::RefreshCardDisplayViews() { PATCHABLE(RefreshCardDisplayViews); }

void UICardSelectPresenter::Close() {
  PATCHABLE(Close);
  CallLua("Close");
}

void UICardSelectPresenter::Des() {
  PATCHABLE(Des);
  CallLua("Des");
}

}  // namespace Pelorin::Match3::Presenters
