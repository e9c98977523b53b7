// The season pass's animation hooks: a row's unlock and claim, a level badge's light,
// and the exits of the info and premium panels. The clips call the finish hooks at
// their marked moments; the rest set the animator's parameters by name.
#pragma once

#include <functional>

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UISeasonPassItemGetAnim : public MonoBase {
 public:
  engine::Ref<engine::Animator> mAnim;

  /// Takes its own animator when none is set, and hides itself until unlocked.
  void Init() override;
  void PlayunLock();
  void PlayJump();
};

class UISeasonPassItemIndexAnim : public engine::Component {
 public:
  engine::Ref<engine::Animator> _indexAnim;
  engine::Ref<engine::SceneObject> indexLight;

  void UnlockShow();
  void finishAinm();
  void closeMashAinm();
};

class UISeasonPassinfopnlAnim : public engine::Component {
 public:
  engine::Ref<engine::Animator> _InfoAnim;

  void closeView();
  void finishExit();
};

class UISeasonPassBuypnlAnim : public engine::Component {
 public:
  engine::Ref<engine::Animator> _buyAnim;
  std::function<void()> OnCloseBuy;

  void closeView();
  void finishExit();
};

}  // namespace Pelorin::Match3::Views
