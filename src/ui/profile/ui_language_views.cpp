/*
 * Binds the language screens and the community popup to their parts by fixed paths in the layout.
 * The language views do nothing else here, so their buttons get no click handlers in this code.
 * The community popup also wires its close button, and its `Close` runs the base popup's closing
 * before it destroys the scene object.
 */
#include "ui/profile/ui_language_views.h"

#include <string>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"

namespace Pelorin::Match3::Views {

void UILanguageView::Awake() {
  _selectView = HomeParts::Find<OrlamEngine::Lua::LuaObjectBehaviour>(*this, "Select");
  _confirmView = HomeParts::Find<OrlamEngine::Lua::LuaObjectBehaviour>(*this, "Confirm");
}

void UILanguageSelectView::Awake() {
  const std::string buttons = "Window/Body/Buttons/";
  _lightImgRtsfm = HomeParts::Find<engine::RectTransform>(*this, "Window/Body/Light");
  _closeBtn = HomeParts::Find<engine::Button>(*this, "Window/Body/CloseButton");
  // The buttons in the layout's order, by their parts' names.
  const std::pair<engine::Ref<engine::Button>*, const char*> parts[] = {
      {&_enBtn, "EnButton"},         {&_jaBtn, "JaButton"},           {&_koBtn, "KoButton"},
      {&_zhcnBtn, "ZhcnButton"},     {&_porBraBtn, "PorBraButton"},   {&_pycBraBtn, "PycButton"},
      {&_frenchBtn, "FrenchButton"}, {&_italianBtn, "ItalianButton"}, {&_germanBtn, "GermanButton"},
      {&_polishBtn, "PolishButton"},
  };
  // Each entry points at a field, so the lookup is written through it: "EnButton" gives `_enBtn`
  // the part at "Window/Body/Buttons/EnButton".
  for (auto [field, name] : parts) *field = HomeParts::Find<engine::Button>(*this, buttons + name);
}

void UILanguageConfirmView::Awake() {
  _confirmBtn = HomeParts::Find<engine::Button>(*this, "Window/Body/ConfirmButton");
  _cancelBtn = HomeParts::Find<engine::Button>(*this, "Window/Body/CancelButton");
}

void UIOfficailCommunityView::Awake() {
  _closeBtn = HomeParts::Find<engine::Button>(*this, "Window/Body/CloseButton");
}

void UIOfficailCommunityView::Init() {
  PATCHABLE(Init);
  PopupWindow::Init();
  if (!_closeBtn) return;
  // Clearing first keeps a repeated `Init` from stacking handlers; it also drops handlers others
  // have put on this button.
  _closeBtn->onClick.Clear();
  engine::Weak<UIOfficailCommunityView> weak(this);
  _closeBtn->onClick.Add([weak] {
    if (auto self = weak.Lock()) self->Close();
  });
}

void UIOfficailCommunityView::Close() {
  PATCHABLE(Close);
  // The base closing comes first, while the popup's object still exists.
  PopupWindow::Close();
  Owner().DestroyLater();
}

}  // namespace Pelorin::Match3::Views
