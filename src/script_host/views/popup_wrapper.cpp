#include "script_host/views/popup_wrapper.h"

#include "engine/scene/scene_object.h"
#include "engine/script/lua_bridge.h"
#include "engine/script/patch.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Managers {

PopupWrapper::Builder& PopupWrapper::Builder::SetName(std::string popupName) {
  _name = std::move(popupName);
  return *this;
}

PopupWrapper::Builder& PopupWrapper::Builder::SetPopup(engine::Ref<engine::Object> popup) {
  if (dynamic_cast<Views::IPopupBase*>(popup.Get())) _popup = std::move(popup);
  return *this;
}

engine::Ref<PopupWrapper> PopupWrapper::Builder::Build() const {
  auto wrapper = engine::MakeRef<PopupWrapper>();
  wrapper->Name = _name;
  wrapper->Popup = _popup;
  return wrapper;
}

Views::IPopupBase* PopupWrapper::View() const { return dynamic_cast<Views::IPopupBase*>(Popup.Get()); }

engine::Ref<Views::MonoBase> PopupWrapper::MonoBase() const {
  PATCHABLE(MonoBase);
  return engine::RefCast<Views::MonoBase>(Popup);
}

bool PopupWrapper::CheckIsMonoShowing() const {
  PATCHABLE(CheckIsMonoShowing);
  auto view = MonoBase();
  if (!view) return false;
  auto owner = view->GetSceneObject();
  return owner && owner->ActiveInHierarchy();
}

void PopupWrapper::SetDismissListener(std::function<void()> onDismiss) {
  PATCHABLE(SetDismissListener, onDismiss);
  if (auto view = MonoBase()) view->SetDismissListener(std::move(onDismiss));
}

void PopupWrapper::Show() {
  PATCHABLE(Show);
  if (!Popup.IsEmpty()) _isShowing = true;
}

bool PopupWrapper::Dismiss() {
  PATCHABLE(Dismiss);
  auto* view = View();
  if (!view || !view->MobileBackDismiss()) return false;
  _isShowing = false;
  return true;
}

void PopupWrapper::Destroy() {
  PATCHABLE(Destroy);
  if (auto* view = View()) view->OnRecordDestroy();
  Popup.Reset();
  _isShowing = false;
  IsValid = false;
}

}  // namespace Pelorin::Match3::Managers
