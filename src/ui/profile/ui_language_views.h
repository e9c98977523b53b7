// The language screen (a choice, then a confirmation) and the community popup. The
// language views keep only their parts; their scripts offer the languages the
// content has and apply the choice. The community popup's one compiled rule is
// closing: it never survives a close.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "script_host/lua_binder_behaviour.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/popup_window.h"

namespace Pelorin::Match3::Views {

class UILanguageView : public MonoBase {
 public:
  engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> _selectView;
  engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> _confirmView;
  /// The language picked and not yet confirmed.
  std::string _tempCode;

  void Awake() override;
};

class UILanguageSelectView : public MonoBase {
 public:
  engine::Ref<engine::RectTransform> _lightImgRtsfm;
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Button> _enBtn;
  engine::Ref<engine::Button> _jaBtn;
  engine::Ref<engine::Button> _koBtn;
  engine::Ref<engine::Button> _zhcnBtn;
  engine::Ref<engine::Button> _porBraBtn;
  engine::Ref<engine::Button> _pycBraBtn;
  engine::Ref<engine::Button> _frenchBtn;
  engine::Ref<engine::Button> _italianBtn;
  engine::Ref<engine::Button> _germanBtn;
  engine::Ref<engine::Button> _polishBtn;
  std::string _selectedCode;
  std::function<void(const std::string&)> OnChangeLanguage;
  std::function<void()> OnClosed;

  void Awake() override;
};

class UILanguageConfirmView : public MonoBase {
 public:
  engine::Ref<engine::Button> _confirmBtn;
  engine::Ref<engine::Button> _cancelBtn;
  std::function<void()> OnConfirm;
  std::function<void()> OnCancel;

  void Awake() override;
};

class UIOfficailCommunityView : public PopupWindow {
 public:
  engine::Ref<engine::Button> _closeBtn;

  using PopupWindow::Init;
  /// Its close button closes it (one handler, however often it runs).
  void Init() override;
  /// Closes as every popup does, then goes for good.
  void Close() override;

  void Awake() override;
};

}  // namespace Pelorin::Match3::Views
