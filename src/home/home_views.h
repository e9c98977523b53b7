// The home tab pages and the small home views whose behaviour lives mostly in their
// scripts: each class gives its script a typed set of parts and a few entry points
// that forward to script functions by name, and keeps what little stays compiled
// (the start mask, the animation callbacks, the wait overlay's spinner and prompt).
#pragma once

#include <functional>
#include <string>

#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_ref.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

/// The on-fire counter of the home tab; its script plays the counter's animation and
/// runs the callback it is handed when the animation has ended.
class UIMainPageOnfireView : public MonoBase {
 public:
  /// Hands `onComplete` to the script ("SetOnAnimationComplete").
  void OnAnimationComplete(std::function<void()> onComplete);
};

/// The cup-progress widget of the home tab (its script counts the ladder prizes).
class UICupProgressView : public MonoBase {};

/// The flight of crowns, coins and ladder points after a battle; the script sets the
/// amounts, flies them and runs the callback handed to `OnComplete` when done.
class UIMainPageCrownFly : public MonoBase {
 public:
  void Init() override;
  void OnComplete(std::function<void()> onComplete);
  void DesObj(engine::Ref<engine::SceneObject> flyCeown);
  void FinishFlyCrown();
};

/// The player bar at the top of the home page: avatar, cups, coins, settings.
class UIHomeUserView : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _userImg;
  engine::Ref<engine::UiText> _userCrown;
  engine::Ref<engine::UiText> _userCoin;
  engine::Ref<engine::Button> _settingBtn;
  engine::Ref<engine::SceneObject> _SettingRedPoint;

  void Awake() override;
  /// The script's "Init" fills the bar from the login.
  void Init() override;
};

/// The wait overlay: a dark screen with a turning spinner while a request runs, or a
/// prompt text for two seconds. One `CloseWait` ends any number of `OpenWait`s.
class UILoadingView : public MonoBase {
 public:
  static inline engine::Weak<UILoadingView> instance;

  engine::Ref<engine::SceneObject> LoadingBGImg;
  engine::Ref<engine::SceneObject> LoadingImg;
  engine::Ref<engine::SceneObject> PrompImg;
  engine::Ref<engine::UiText> Prompttext;
  engine::RoutineHandle IEwaitloading;

  /// The registered overlay of the home scene, or none.
  static engine::Ref<UILoadingView> Instance() { return instance.Lock(); }

  void Awake() override;
  /// Registers the overlay and closes it.
  void Init() override;
  void OpenWait();
  void CloseWait();
  void OpenPromp(std::string proText);
  /// Stops the spinner, then closes.
  void Close() override;

 private:
  engine::Routine IESpin();
  engine::Routine IEPrompt(std::string proText);
};

}  // namespace Pelorin::Match3::Views

namespace Pelorin::Match3::Presenters {

/// The home tab: play, the on-fire counter, the cup progress and the start mask.
class UIHomePagePresenter : public Views::MonoBase {
 public:
  engine::Ref<engine::Button> _playBtn;
  engine::Ref<Views::UIMainPageOnfireView> UIOnfire;
  engine::Ref<Views::UICupProgressView> _uICupProgressView;
  /// Covers the page until start-up is over.
  engine::Ref<engine::SceneObject> _initMask;

  void Awake() override;
  /// The script's "Init".
  void Init() override;
  void CloseInitMask();
  /// Hands the home controller's join callback to the on-fire widget.
  void OnFireAnimationComplete(std::function<void()> onComplete);
  /// The cup-progress widget's script table, or none.
  engine::Ref<engine::LuaTable> GetCupProgressView();
};

/// The tab pages whose every step is the script's ("Init" and "GetIE").
class UIShopPagePresenter : public Views::MonoBase {
 public:
  void Init() override;
};
class UITeamPagePresenter : public Views::MonoBase {
 public:
  void Init() override;
};
class UITournamentPagePresenter : public Views::MonoBase {};
class UIBooksPagePresenter : public Views::MonoBase {
 public:
  void Init() override;
};

}  // namespace Pelorin::Match3::Presenters
