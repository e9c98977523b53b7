/*
 * Backs three small skin views. The info popup keeps the data it is given and leaves the drawing
 * to its script through CallLua, while the skill view has no behaviour of its own beyond its patch
 * point. The unlock announcement runs in a fixed order: Init hides it and wires the close button,
 * ShowNewPerson fills and opens it, and CloseView ends it and tells OnClosed.
 */
#include "home/skins/ui_skin_views.h"

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/card_pictures.h"
#include "home/home_parts.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Views {

void UISkinSkillView::ShowSkill(engine::Ref<Datas::SkinConfig> skin) { PATCHABLE(ShowSkill, skin); }

void UISkinInfoView::Init(Types::PopupWindowType type, bool isPositive) {
  PATCHABLE(Init, type, isPositive);
  PopupWindow::Init(type, isPositive);
  // Set before initView, so the script finds both the base popup and the loader ready.
  configLoader = Services::ConfigResourceLoader::Instance();
  CallLua("initView", isPositive);
}

void UISkinInfoView::OnRefreshSkinUI(engine::Ref<Datas::SkinConfig> infodata) {
  PATCHABLE(OnRefreshSkinUI, infodata);
  skinConfig = infodata;
  CallLua("onRefreshSkinUI", infodata);
}

// The popup's script opens and closes it through the base versions.
void UISkinInfoView::Open(bool isPositive) { PATCHABLE(Open, isPositive); }
void UISkinInfoView::Close() { PATCHABLE(Close); }
void UISkinInfoView::OnClickBuySkin() { PATCHABLE(OnClickBuySkin); }

void UINewSkinUnlock::Awake() {
  _personImage = HomeParts::Find<engine::UiImage>(*this, "Panel/Portrait");
  _personNameText = HomeParts::Find<engine::UiText>(*this, "Panel/Name");
  _CloseButton = HomeParts::Find<engine::Button>(*this, "Panel/CloseButton");
}

void UINewSkinUnlock::Init() {
  PATCHABLE(Init);
  // Covers an Init that comes before Awake; the close button tells whether the parts were found.
  if (!_CloseButton) Awake();
  _configResourceLoader = Services::ConfigResourceLoader::Instance();
  // The base Close and not CloseView: hiding the view at the start must not clear UnlockNewCards
  // or call OnClosed.
  MonoBase::Close();
  if (!_CloseButton) return;
  engine::Weak<UINewSkinUnlock> weak(this);
  _CloseButton->onClick.Add([weak] {
    if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("AL_Normal_Click");
    if (auto self = weak.Lock()) self->CloseView();
  });
}

void UINewSkinUnlock::ShowNewPerson(std::int32_t skinId) {
  PATCHABLE(ShowNewPerson, skinId);
  auto loader = Services::ConfigResourceLoader::Instance();
  // Despite its name, skinId is a goods id here; the goods row's goods_id is the key into the skin
  // table.
  const auto goods = loader->GetIdConfig(skinId);
  const auto skin = goods ? loader->GetSkinConfig(goods->goods_id) : nullptr;
  if (skin) {
    if (_personNameText)
      _personNameText->SetText(
          Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(skin->name_id.value_or("")));
    if (_personImage)
      if (auto sprite = Tools::CardPictures::CardImage(skin->skin_portrait.value_or("")))
        _personImage->sprite = sprite;
  }
  Open();
}

void UINewSkinUnlock::Open() {
  PATCHABLE(Open);
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("AL_switch");
  MonoBase::Open();
}

void UINewSkinUnlock::CloseView() {
  PATCHABLE(CloseView);
  MonoBase::Close();
  // Cleared before the callback, so OnClosed already sees an empty list.
  Services::HttpService::Instance()->UnlockNewCards.clear();
  if (OnClosed) OnClosed();
}

}  // namespace Pelorin::Match3::Views
