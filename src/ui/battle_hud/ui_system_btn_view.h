// The battle's settings button and its exit button with the confirmation panel
// (leave or cancel). Leaving gives the battle up. The view's script binds the
// buttons to the handlers here; closing a panel or window gives the player's input
// back only when the battle waits for the player's move and the clock still runs.
#pragma once

#include "battle/net_service.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "script_host/lua_script_instance_behaviour.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Controllers {
class Match3Controller;
}

namespace Pelorin::Match3::Views {

class UISystemBtnView : public MonoBase {
 public:
  ZIN_SERIALIZED engine::Ref<engine::Button> _exitBtn;
  ZIN_SERIALIZED engine::Ref<engine::Button> _leaveBtn;
  ZIN_SERIALIZED engine::Ref<engine::Button> _cancelBtn;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _exitConfirmPnl;
  ZIN_SERIALIZED engine::Ref<engine::Button> _settingBtn;
  engine::Ref<Services::NetService> _netService;
  /// The settings window's template, and the window once made.
  engine::Ref<engine::SceneObject> _settingWinPre;
  engine::Ref<OrlamEngine::Lua::LuaScriptInstanceBehaviour> _settingWin;
  engine::Ref<Controllers::Match3Controller> _match3Controller;

  void Init() override;
  /// Exit button: shows the confirmation panel.
  void ShowExitPnl();
  /// Hides an open confirmation panel and gives the input back.
  void HideExitPnl();
  /// Leave button: gives the battle up, once.
  void ShureExit();
  /// Cancel button: hides the panel, gives the input back and drops the back-key record.
  void OnCancelClick();
  /// Settings button: opens the settings window, made on first use.
  void OnSettingClick();
  /// The settings window calls it when it closes.
  void SettingCloseHandler();
  void CloseWindows();
  bool MobileBackDismiss() override;
  void OnDestroy() override;

 private:
  void GiveInputBack();
};

}  // namespace Pelorin::Match3::Views
