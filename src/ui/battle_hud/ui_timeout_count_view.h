// The panel that counts down, as MM:SS, how long a disconnected player has before
// the battle is decided; one count for the own disconnection and one for the
// opponent's. The big digits of a turn clock's last seconds are here too.
#pragma once

#include <cstdint>

#include "engine/core/list.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

/// The digit effect of a turn clock's last three seconds. Unset, it takes its renderer
/// from the child "Digit" and its three pictures from the renderers under "Counts"
/// ("3", "2", "1"), as the effect's layout holds them.
class TimedownFxView : public engine::Component {
 public:
  ZIN_SERIALIZED engine::Ref<engine::SpriteRenderer> _sr;
  engine::Ref<engine::Sprite> _countSprite3;
  engine::Ref<engine::Sprite> _countSprite2;
  engine::Ref<engine::Sprite> _countSprite1;

  /// 3 and 2 show their digit; any other value shows 1.
  void SetSprite(std::int32_t countdown);

 private:
  void FindParts();
};

/// The disconnection count. Parts a layout leaves unset are found by their names:
/// "Panel/Clock/MinuteTens" (and "MinuteUnits", "SecondTens", "SecondUnits"), the texts
/// "Panel/Tip" and "Panel/State", the backgrounds "Panel/UserBack" and "Panel/OpBack",
/// and the digit pictures "Digits/0" to "Digits/9".
class UITimeoutCountView : public MonoBase {
 public:
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _minuteTensImg;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _minuteUnitsImg;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _secondTensImg;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _secondUnitsImg;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _tipText;
  /// Element d shows digit d.
  engine::List<engine::Ref<engine::Sprite>> _numSprites = engine::List<engine::Ref<engine::Sprite>>::New();
  /// 0: the own disconnection's background; 1: the opponent's.
  engine::List<engine::Ref<engine::SceneObject>> _timeBg =
      engine::List<engine::Ref<engine::SceneObject>>::New();
  ZIN_SERIALIZED engine::Ref<engine::UiText> _tipsTextState;

  void Init() override;
  void ShowOtherTimeoutCount(std::int32_t timeLeft);
  void ShowUserTimeoutCount(std::int32_t timeLeft);
  void HideOtherTimeoutCount();
  void HideUserTimeoutCount();
  void StopOtherCount();
  void StopUserCount();
  /// Shows whole seconds as MM:SS (minutes past 99 show 9 tens).
  void ShowCount(std::int32_t timeLeft);

  void OnDestroy() override;

 private:
  void FindParts();
  void ShowCountFor(bool isUser, std::int32_t timeLeft);
  /// Whether the own turn's state lets the player act: the move state, or a skill or
  /// perk of the player's that may still be cancelled.
  static bool IsInputState();
  void CountStep(bool isUser, std::int64_t endMs);
  void StopCount(engine::Ref<engine::Tween>& loop);
  void SetDigit(const engine::Ref<engine::UiImage>& image, std::int32_t digit);

  engine::Ref<engine::Tween> _userCountTweener;
  engine::Ref<engine::Tween> _otherCountTweener;
  bool _inited = false;
};

}  // namespace Pelorin::Match3::Views
