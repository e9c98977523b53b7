/*
 * Binds the card select page's named child objects to fields and hands its entry points on to the
 * page's Lua script. `Awake` and `Init` both go through `TakeParts`, so `_movieLayer` is looked up
 * whichever runs first; the other parts are bound in `Awake` alone. Each entry point starts with a
 * `PATCHABLE` hook, and those with a script counterpart then make a `CallLua` under their own
 * name, `CheckNewCard` and `FindCard` returning the script's answer.
 */
#include "home/ui_card_select_presenter.h"

#include "engine/script/patch.h"
#include "home/home_parts.h"

namespace Pelorin::Match3::Presenters {

namespace {

/// The parts the page's script reads; the page is set up before it first shows, so
/// before it wakes, and takes them then too.
void TakeParts(UICardSelectPresenter& page) {
  // Whichever of `Awake` and `Init` comes second finds the layer held and skips the lookup; while
  // the field is still empty, the lookup is made again.
  if (page._movieLayer) return;
  page._movieLayer = Views::HomeParts::Find<Views::UISelectCardMovieLayer>(page, "FreeCardLayer");
}

}  // namespace

void UICardSelectPresenter::Awake() {
  using Views::HomeParts::Find;
  TakeParts(*this);
  _topPnl = Find<engine::RectTransform>(*this, "Top");
  _scrollRtsfm = Find<engine::RectTransform>(*this, "Cards");
  _groupRect = Find<engine::RectTransform>(*this, "Cards/Content");
  CardSelectPageTsfm = engine::RefCast<engine::RectTransform>(GetTransform());
  _coinText = Find<engine::UiText>(*this, "Top/Coins/Value");
  _diamondscardConfirmView = Find<Views::UIAddDiamondsCardView>(*this, "AddDiamondsCardView");
  _uiSelectSkinView = Find<Views::UISelectCardSkinView>(*this, "Chosen/SkinSelect");
  // The cells of every grade share one grid.
  const auto grid = Views::HomeParts::Object(*this, "Cards/Content");
  for (auto* parent : {&_greenParent, &_blueParent, &_purpleParent, &_orangeParent, &_LegendParent})
    *parent = grid;
}

void UICardSelectPresenter::Init() {
  PATCHABLE(Init);
  // Comes before the script call, so that the script's "Init" can already read the layer.
  TakeParts(*this);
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
