/*
 * Keeps records in a vector whose back is the topmost view. Adding a record gives it a dismiss
 * listener that leads back to Remove, so a view closing by itself and one closed by the back key
 * leave the stack the same way.
 */
#include "script_host/views/mobile_task_manager.h"

#include <algorithm>

#include "engine/script/patch.h"
#include "script_host/lua_binder_behaviour.h"

namespace Pelorin::Match3::Managers {

MobileTaskManager& MobileTaskManager::Instance() {
  static engine::Ref<MobileTaskManager> instance = engine::MakeRef<MobileTaskManager>();
  return *instance;
}

void MobileTaskManager::SetEnable(bool enable) {
  PATCHABLE(SetEnable, enable);
  _popupTaskEnable = enable;
}

bool MobileTaskManager::AddRecordWrapper(const engine::Ref<PopupWrapper>& wrapper) {
  PATCHABLE(AddRecordWrapper, wrapper);
  if (wrapper.IsEmpty()) return false;
  const auto& records = _popupRecordWrappers;
  const auto clashes = [&wrapper](const engine::Ref<PopupWrapper>& r) {
    if (r.IsEmpty()) return false;
    if (r == wrapper) return true;
    if (!wrapper->Name.empty() && r->Name == wrapper->Name) return true;
    // A wrapper with a Popup is compared by that alone; LuaPopup is compared only when Popup is
    // empty.
    if (!wrapper->Popup.IsEmpty()) return r->Popup == wrapper->Popup;
    return wrapper->LuaPopup && r->LuaPopup == wrapper->LuaPopup;
  };
  if (std::any_of(records.begin(), records.end(), clashes)) return false;
  // Both captures are weak: the wrapper holds this listener, so a strong reference to itself would
  // keep it alive for good.
  engine::Weak<MobileTaskManager> self(this);
  engine::Weak<PopupWrapper> record(wrapper.Get());
  wrapper->SetDismissListener([self, record] {
    if (auto manager = self.Lock()) manager->Remove(record.Lock());
  });
  wrapper->Show();
  _popupRecordWrappers.push_back(wrapper);
  return true;
}

bool MobileTaskManager::CloseTopViewWrapper() {
  PATCHABLE(CloseTopViewWrapper);
  if (!_popupTaskEnable) return true;
  if (_popupRecordWrappers.empty()) return false;
  for (auto it = _popupRecordWrappers.rbegin(); it != _popupRecordWrappers.rend(); ++it) {
    engine::Ref<PopupWrapper> record = *it;  // the dismiss may shrink the list
    if (record.IsEmpty() || !record->IsShowing() || !record->CheckIsMonoShowing()) continue;
    // A view that refuses to go keeps its record, yet the key still counts as used and no lower
    // view is asked.
    if (record->Dismiss()) Remove(record);
    return true;
  }
  return false;
}

// Pass a reference held outside the list, because erasing changes the list's own elements before
// the wrapper is used again. Destroy runs even when the record was not listed.
void MobileTaskManager::Remove(const engine::Ref<PopupWrapper>& wrapper) {
  PATCHABLE(Remove, wrapper);
  if (wrapper.IsEmpty()) return;
  auto it = std::find(_popupRecordWrappers.begin(), _popupRecordWrappers.end(), wrapper);
  if (it != _popupRecordWrappers.end()) _popupRecordWrappers.erase(it);
  wrapper->Destroy();
}

void MobileTaskManager::Clear() {
  PATCHABLE(Clear);
  // The list is emptied first, so a Remove triggered by a Destroy cannot disturb this loop.
  auto records = std::move(_popupRecordWrappers);
  _popupRecordWrappers.clear();
  for (auto& r : records)
    if (!r.IsEmpty()) r->Destroy();
}

}  // namespace Pelorin::Match3::Managers
