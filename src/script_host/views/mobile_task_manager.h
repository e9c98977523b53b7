// The back-key stack: open views register a record in opening order, and the back
// key asks the topmost visible one to go away before the game may offer to quit.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "script_host/views/popup_wrapper.h"

namespace Pelorin::Match3::Managers {

class MobileTaskManager : public engine::Object {
 public:
  /// The one stack of the application.
  static MobileTaskManager& Instance();

  /// Off while a flow must not be interrupted: the back key is then used up doing nothing.
  void SetEnable(bool enable);
  /// False for a missing or known record, a taken name or an already recorded view.
  bool AddRecordWrapper(const engine::Ref<PopupWrapper>& wrapper);
  /// The back key; true when it was used up (the home page then opens no quit dialog).
  bool CloseTopViewWrapper();
  void Remove(const engine::Ref<PopupWrapper>& wrapper);
  /// Drops every record without closing any view.
  void Clear();

  ZIN_HIDDEN const std::vector<engine::Ref<PopupWrapper>>& Records() const noexcept {
    return _popupRecordWrappers;
  }

 private:
  std::vector<engine::Ref<PopupWrapper>> _popupRecordWrappers;
  bool _popupTaskEnable = true;
};

}  // namespace Pelorin::Match3::Managers
