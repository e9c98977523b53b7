// The small skin views: the skill panel beside the carousel, the skin info popup
// (its behaviour is its script's) and the announcement of a newly unlocked skin.
#pragma once

#include <cstdint>
#include <functional>

#include "config/datas/config_rows.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "home/skins/ui_skin_btn_controller.h"
#include "script_host/views/popup_window.h"

namespace Pelorin::Match3::Services {
class ConfigResourceLoader;
}

namespace Pelorin::Match3::Views {

/// The skill line of the selected skin; its look is given by a script patch.
class UISkinSkillView : public MonoBase {
 public:
  void ShowSkill(engine::Ref<Datas::SkinConfig> skin);
};

/// The skin info popup; the popup queue makes it from the layout "UISkinInfoView".
class UISkinInfoView : public PopupWindow {
 public:
  engine::Ref<engine::UiText> _uiSkinName;
  engine::Ref<engine::UiText> _uiSkinDoc;
  engine::Ref<engine::UiImage> _uiRoleImg;
  engine::Ref<UISkinBtnController> _uiSkinBtnController;
  engine::Ref<engine::Button> _uiCloseBtn;
  engine::Ref<engine::Button> _uiSelectBtn;
  engine::Ref<engine::Button> _uiBtnBuy;
  engine::Ref<engine::UiText> _uiBuyBtnText;
  engine::Ref<Datas::SkinConfig> skinConfig;
  engine::Ref<Services::ConfigResourceLoader> configLoader;

  using PopupWindow::Init;
  void Init(Types::PopupWindowType type, bool isPositive) override;
  void OnRefreshSkinUI(engine::Ref<Datas::SkinConfig> infodata);
  using PopupWindow::Open;
  void Open(bool isPositive) override;
  void Close() override;
  void OnClickBuySkin();
};

/// The announcement of a skin the player has just got: its portrait and name.
class UINewSkinUnlock : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _personImage;
  engine::Ref<engine::UiText> _personNameText;
  engine::Ref<engine::Button> _CloseButton;
  std::int32_t _newCardCount = 0;
  std::function<void()> OnClosed;
  engine::Ref<Services::ConfigResourceLoader> _configResourceLoader;

  void Awake() override;
  void Init() override;
  void Open() override;
  void CloseView();
  void ShowNewPerson(std::int32_t skinId);
};

}  // namespace Pelorin::Match3::Views
