/*
 * Hands every call on this widget to its script under the same name; the compiled side keeps only
 * the card row and draws nothing itself.
 */
#include "home/cards/ui_card_view.h"

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

void UICardView::Init(engine::Ref<Datas::CardConfig> cardConfig, std::int32_t count, bool isCardBtnAvailable,
                      engine::Ref<engine::Sprite> cardIconSprite, engine::Ref<Datas::SkinConfig> skinConfig) {
  PATCHABLE(Init, cardConfig, count, isCardBtnAvailable, cardIconSprite, skinConfig);
  // Stored before the script call, so a script that reads the field during its `Init` finds the
  // new row.
  CardConfig = cardConfig;
  // A widget copied just now has not bound its script yet; five values need it bound.
  if (auto view = LuaView()) view->InitBinder();
  // The card fan passes null for both the sprite and the skin row, so the script has to accept
  // that.
  CallLua("Init", cardConfig, count, isCardBtnAvailable, cardIconSprite, skinConfig);
}

void UICardView::showCount(std::int32_t count) {
  PATCHABLE(showCount, count);
  CallLua("showCount", count);
}

void UICardView::SetRoleImg(const std::string& cardrole) {
  PATCHABLE(SetRoleImg, cardrole);
  CallLua("SetRoleImg", cardrole);
}

void UICardView::SetMat(engine::Ref<engine::Material> mat) {
  PATCHABLE(SetMat, mat);
  CallLua("SetMat", mat);
}

void UICardView::PlayChoose() {
  PATCHABLE(PlayChoose);
  CallLua("PlayChoose");
}

void UICardView::PlayIdle() {
  PATCHABLE(PlayIdle);
  CallLua("PlayIdle");
}

void UICardView::PlayCancle() {
  PATCHABLE(PlayCancle);
  CallLua("PlayCancle");
}

}  // namespace Pelorin::Match3::Views
